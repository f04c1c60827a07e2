# Runs at install time: writes the menu entry with the installed program's
# absolute path, so that the entry starts the program under any prefix (one
# with blanks included) and whatever is on PATH.
#   ZELVIK_DESKTOP_TEMPLATE  the zelvik.desktop.in template
#   ZELVIK_BINDIR            bin folder, relative to the prefix
#   ZELVIK_APPLICATIONS_DIR  applications folder, relative to the prefix

set(exe "${CMAKE_INSTALL_PREFIX}/${ZELVIK_BINDIR}/zelvik")

# Desktop entry strings escape backslashes; an Exec argument holding a blank or
# a reserved character is quoted, and inside the quotes ", `, $ and \ take a
# backslash. A literal percent sign is written twice.
string(REPLACE "\\" "\\\\" tryexec "${exe}")
set(execArg "${exe}")
if(execArg MATCHES "[ \t\"'\\\\><~|&;$*?#()`]")
    string(REPLACE "\\" "\\\\" execArg "${execArg}")
    string(REPLACE "\"" "\\\"" execArg "${execArg}")
    string(REPLACE "`" "\\`" execArg "${execArg}")
    string(REPLACE "$" "\\$" execArg "${execArg}")
    set(execArg "\"${execArg}\"")
    string(REPLACE "\\" "\\\\" execArg "${execArg}")
endif()
string(REPLACE "%" "%%" execArg "${execArg}")
set(ZELVIK_DESKTOP_EXEC "${execArg}")
set(ZELVIK_DESKTOP_TRYEXEC "${tryexec}")

set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${ZELVIK_APPLICATIONS_DIR}/zelvik.desktop")
message(STATUS "Installing: ${target}")
configure_file("${ZELVIK_DESKTOP_TEMPLATE}" "${target}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${target}")
