#pragma once

// The realistic profile file the benchmarks work on: 10 profiles, each with
// every light effect stored, five custom lights of 132 keys, 100 key bindings
// and 20 bound macros of 40 events (about 2 MB).

constexpr int kRealisticProfileCount = 10;

// Writes the file directly with TinyXML (building it through the store would
// save it thousands of times).
void writeRealisticProfile(const char *path);
