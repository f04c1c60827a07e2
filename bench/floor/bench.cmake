# What this machine and its display cost at the least for a thread on a
# 30 ms beat and for a window repainting a keyboard-sized rectangle on it:
# the floors under the streaming and light-tab figures.
add_executable(bench_wakeFloor ${CMAKE_CURRENT_LIST_DIR}/bench_wakeFloor.cpp)
target_link_libraries(bench_wakeFloor PRIVATE Threads::Threads)
set_target_properties(bench_wakeFloor PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
add_executable(bench_paintFloor ${CMAKE_CURRENT_LIST_DIR}/bench_paintFloor.cpp)
target_link_libraries(bench_paintFloor PRIVATE Qt5::Widgets)
set_target_properties(bench_paintFloor PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
