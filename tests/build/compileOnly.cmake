# Compiles one source file with the flags and include folders given, and checks
# how that went:
#   cmake -DCOMPILER=<c++> -DFLAGS=<;-list> -DSOURCE=<file> -DEXPECT=built -P compileOnly.cmake
#   cmake ... -DEXPECT=refused:<regex> -P compileOnly.cmake
# "refused:<regex>" passes only when the compiler fails with a diagnostic
# matching <regex>; any other failure fails the test. Nothing is written.
execute_process(COMMAND ${COMPILER} ${FLAGS} -fsyntax-only ${SOURCE}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(EXPECT STREQUAL "built")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${SOURCE} did not compile:\n${output}")
    endif()
elseif(EXPECT MATCHES "^refused:(.+)$")
    set(pattern "${CMAKE_MATCH_1}")
    if(result EQUAL 0)
        message(FATAL_ERROR "${SOURCE} compiled:\n${output}")
    endif()
    if(NOT output MATCHES "${pattern}")
        message(FATAL_ERROR "${SOURCE} failed, but not with ${pattern}:\n${output}")
    endif()
    message(STATUS "${SOURCE} is refused: ${CMAKE_MATCH_0}")
else()
    message(FATAL_ERROR "EXPECT is built or refused:<regex>, not \"${EXPECT}\"")
endif()
