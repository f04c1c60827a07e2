# Precompiled Qt Test headers for the tests. A test includes <QtTest>, which
# is the whole of QtCore and QtTest: reading them was more than half of a
# test's compile time (tests are compiled without optimisation). The header
# is compiled once for each set of Qt modules the tests see, and each test
# reads it ready-made. Only Qt's own headers are in it: a change in one of
# our headers rebuilds what includes it and nothing more, and the include
# check between the layers sees the same includes as before.
#
# The compiler takes a precompiled header only from a compile with the same
# flags and the same definitions of the macros the header tests (qtest.h
# looks at QT_WIDGETS_LIB, QT_GUI_LIB, QT_NETWORK_LIB and the test's
# QT_TESTCASE_BUILDDIR); where they differ it warns (-Winvalid-pch) and reads
# the headers as usual. Whole-module headers of Qt Widgets or Qt Gui, or
# precompiled headers for the optimised layer libraries, made those compiles
# slower (loading a header of 200 MB costs more than it saves), so there are
# none; loading even this one takes about 5 s of CPU, against 7 to 8 s to read
# the headers. -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them.

# zelvik_test_qt_headers(<test> <library>...): the test reads the precompiled
# Qt Test header made with the Qt modules of the libraries it links (one
# object library per set of libraries, holding only that header). Tests in
# one folder of the build (tests/) share them.
function(zelvik_test_qt_headers test)
    string(MAKE_C_IDENTIFIER "zelvik_qt_test_headers_${ARGN}" _set)
    if(NOT TARGET ${_set})
        set(_empty ${CMAKE_CURRENT_BINARY_DIR}/${_set}.cpp)
        if(NOT EXISTS ${_empty})
            file(WRITE ${_empty} "// Holds the precompiled Qt Test header of the tests linking ${ARGN}.\n")
        endif()
        add_library(${_set} OBJECT EXCLUDE_FROM_ALL ${_empty})
        set_target_properties(${_set} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
        target_compile_options(${_set} PRIVATE ${APP_TEST_COMPILE_OPTIONS})
        target_link_libraries(${_set} PRIVATE ${ARGN} Qt5::Test)
        target_precompile_headers(${_set} PRIVATE <QtTest>)
    endif()
    target_precompile_headers(${test} REUSE_FROM ${_set})
    # The file moc's output is gathered in holds nothing for a test (its moc
    # output is included by the test's own file): loading the header would
    # be all of its compile, some seconds.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${test}_autogen/mocs_compilation.cpp
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
