# The lighting panel's live changes against a realistic profile file; built
# with the tree when Google Benchmark is there, never run by ctest.
add_executable(bench_lightPanel ${CMAKE_CURRENT_LIST_DIR}/bench_lightPanel.cpp)
target_link_libraries(bench_lightPanel PRIVATE appcore PkgConfig::HIDAPI benchmark::benchmark)
