# Per-thread CPU reader (/proc/<pid>/task/*/stat) and its command-line tool.
add_library(threadcpu STATIC
    ${CMAKE_CURRENT_LIST_DIR}/threadCpu.cpp ${CMAKE_CURRENT_LIST_DIR}/threadCpu.h)
target_include_directories(threadcpu PUBLIC ${CMAKE_BINARY_DIR}/include/tools)
set_target_properties(threadcpu PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

add_executable(zelvik-threadcpu ${CMAKE_CURRENT_LIST_DIR}/threadCpuMain.cpp)
target_link_libraries(zelvik-threadcpu PRIVATE threadcpu)
set_target_properties(zelvik-threadcpu PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

# A tray for a virtual screen, so the program can be measured hidden to the
# tray (bench/lightStream/stream-cpu-program.sh).
find_package(X11 QUIET)
if(X11_FOUND)
    add_executable(zelvik-tray-stand-in ${CMAKE_CURRENT_LIST_DIR}/trayStandIn.c)
    target_link_libraries(zelvik-tray-stand-in PRIVATE ${X11_LIBRARIES})
    target_include_directories(zelvik-tray-stand-in PRIVATE ${X11_INCLUDE_DIR})
    set_target_properties(zelvik-tray-stand-in PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endif()
