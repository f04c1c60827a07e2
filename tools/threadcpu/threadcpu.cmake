# Per-thread CPU reader (/proc/<pid>/task/*/stat) and its command-line tool.
add_library(threadcpu STATIC
    ${CMAKE_CURRENT_LIST_DIR}/threadCpu.cpp ${CMAKE_CURRENT_LIST_DIR}/threadCpu.h)
target_include_directories(threadcpu PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_options(threadcpu PRIVATE -Wall -Wextra)
set_target_properties(threadcpu PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

add_executable(zelvik-threadcpu ${CMAKE_CURRENT_LIST_DIR}/threadCpuMain.cpp)
target_link_libraries(zelvik-threadcpu PRIVATE threadcpu)
target_compile_options(zelvik-threadcpu PRIVATE -Wall -Wextra)
set_target_properties(zelvik-threadcpu PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
