#pragma once

#include <cstddef>

// The realistic profile file the benchmarks work on: 10 profiles, each with
// every light effect stored, five custom lights of 132 keys, 100 key bindings
// and 20 bound macros of 40 events (about 2 MB).

constexpr int kRealisticProfileCount = 10;

// What the file holds per profile (the default is the 2 MB file above).
struct realisticProfileShape
{
    int profiles = kRealisticProfileCount;
    int customLights = 5;     // of 132 keys each
    int bindings = 100;       // the first fifth play macros, the rest remap
    int boundMacros = 20;     // of 40 events each
};

// Shapes of about 20 KB, 200 KB and 2 MB (bytes given as 20000, 200000,
// 2000000; any other size gets the nearest of the three below it).
realisticProfileShape realisticShapeForSize(size_t bytes);

// Writes the file directly with TinyXML (building it through the store would
// save it thousands of times).
void writeRealisticProfile(const char *path, const realisticProfileShape &shape = realisticProfileShape());

// "20K", "200K", "2M" or a number of bytes; 0 when unreadable.
size_t parseProfileSize(const char *text);
