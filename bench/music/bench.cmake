# The music input: one 4096-point spectrum and the capture thread's CPU while
# a tone plays into a private PulseAudio daemon. Built with the tree when
# Google Benchmark is there, never run by ctest.
pkg_check_modules(PULSE_BENCH REQUIRED IMPORTED_TARGET libpulse)
if(benchmark_FOUND)
    add_executable(bench_musicRhythm ${CMAKE_CURRENT_LIST_DIR}/bench_musicRhythm.cpp)
    target_link_libraries(bench_musicRhythm PRIVATE musicrhythm threadcpu PkgConfig::PULSE_BENCH benchmark::benchmark)
endif()
