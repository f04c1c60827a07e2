# The lighting panel's live changes against a realistic profile file; built
# with the tree when Google Benchmark is there, never run by ctest.
if(benchmark_FOUND)
    add_executable(bench_lightPanel ${CMAKE_CURRENT_LIST_DIR}/bench_lightPanel.cpp)
    target_link_libraries(bench_lightPanel PRIVATE zelvik_ui bench_common PkgConfig::HIDAPI benchmark::benchmark)
endif()

# Pictures of the panel's form for a visual check (see panelShots.cpp).
add_executable(lightPanelShots ${CMAKE_CURRENT_LIST_DIR}/panelShots.cpp)
target_link_libraries(lightPanelShots PRIVATE zelvik_ui PkgConfig::HIDAPI)
