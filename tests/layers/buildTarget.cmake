# Compiles one source file of a configured tree as the tree compiles it for its
# target, in a folder of its own, and checks how that went:
#   cmake -DBINARY_DIR=<build> -DTARGET=<target> -DEXPECT=built -P buildTarget.cmake
#   cmake -DBINARY_DIR=<build> -DTARGET=<target> -DEXPECT=missing:<header> -P buildTarget.cmake
# The command is the target's own, from <build>/compile_commands.json, with its
# object file written to a new temporary folder (removed afterwards): nothing
# is built or written in the build tree, so that two runs of the suite on one
# tree, or a run beside a build of it, do not race.
# "missing:<header>" passes only when the compile fails because the compiler
# does not find <header>; any other failure fails the test.
set(commands ${BINARY_DIR}/compile_commands.json)
if(NOT EXISTS ${commands})
    message(FATAL_ERROR "${commands} is missing (CMAKE_EXPORT_COMPILE_COMMANDS)")
endif()
file(STRINGS ${commands} lines REGEX "\"command\": .*/${TARGET}\\.dir/")
list(LENGTH lines count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "${commands} holds ${count} commands for ${TARGET}, not one")
endif()
string(REGEX REPLACE ",[ \t]*$" "" line "${lines}")
string(JSON command GET "{${line}}" command)
separate_arguments(argv UNIX_COMMAND "${command}")

string(RANDOM LENGTH 12 ALPHABET abcdefghijklmnopqrstuvwxyz0123456789 suffix)
set(tmp "$ENV{TMPDIR}")
if(NOT tmp)
    set(tmp /tmp)
endif()
set(folder ${tmp}/zelvik-layers-${TARGET}-${suffix})
file(MAKE_DIRECTORY ${folder})
set(compile)
set(outputNext FALSE)
foreach(arg IN LISTS argv)
    if(outputNext)
        set(arg ${folder}/object.o)
        set(outputNext FALSE)
    elseif(arg STREQUAL "-o")
        set(outputNext TRUE)
    endif()
    list(APPEND compile "${arg}")
endforeach()
execute_process(COMMAND ${compile} WORKING_DIRECTORY ${folder}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(REMOVE_RECURSE ${folder})

if(EXPECT STREQUAL "built")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${TARGET} did not build:\n${output}")
    endif()
    message(STATUS "${TARGET} builds")
elseif(EXPECT MATCHES "^missing:(.+)$")
    set(header ${CMAKE_MATCH_1})
    string(REPLACE "." "\\." headerPattern "${header}")
    if(result EQUAL 0)
        message(FATAL_ERROR "${TARGET} built: ${header} was found")
    endif()
    # gcc: "x.h: No such file or directory"; clang: "'x.h' file not found".
    if(NOT output MATCHES "${headerPattern}'?:? *(No such file or directory|file not found)")
        message(FATAL_ERROR "${TARGET} failed, but not for want of ${header}:\n${output}")
    endif()
    message(STATUS "${TARGET} does not build: ${header} is not found")
else()
    message(FATAL_ERROR "EXPECT is built or missing:<header>, not \"${EXPECT}\"")
endif()
