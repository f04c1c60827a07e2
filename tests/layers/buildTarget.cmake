# Builds one target of a configured tree and checks how that went:
#   cmake -DBINARY_DIR=<build> -DTARGET=<target> -DEXPECT=built -P buildTarget.cmake
#   cmake -DBINARY_DIR=<build> -DTARGET=<target> -DEXPECT=missing:<header> -P buildTarget.cmake
# "missing:<header>" passes only when the build fails because the compiler
# does not find <header>; any other failure fails the test.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} --target ${TARGET}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(EXPECT STREQUAL "built")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${TARGET} did not build:\n${output}")
    endif()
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
