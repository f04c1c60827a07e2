# Benchmarks of the HID worker against the emulated devices; built with the
# tree, never run by ctest (see README, "Emulated devices").
find_package(benchmark QUIET)
if(benchmark_FOUND)
    add_executable(bench_hidWorker ${CMAKE_CURRENT_LIST_DIR}/bench_hidWorker.cpp)
    target_link_libraries(bench_hidWorker PRIVATE zelvik_device zelvik-hidemu benchmark::benchmark)
    target_include_directories(bench_hidWorker PRIVATE ${CMAKE_SOURCE_DIR})
endif()
