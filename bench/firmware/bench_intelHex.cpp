// The firmware image reader on a valid 64 KiB image in records of four bytes
// (about 344 KB of text), as the upgrade check reads it on the GUI thread for
// each device; target: median under 20 ms. Built with the tree, not run by
// ctest:
//
//   build/bin/bench_intelHex --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "device/firmwareImage.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string record(int type, int address, const uint8_t *data, int count)
{
    char head[16];
    std::snprintf(head, sizeof head, ":%02X%04X%02X", count, address, type);
    std::string text = head;
    unsigned sum = unsigned(count) + unsigned(address >> 8) + unsigned(address & 0xFF) + unsigned(type);
    char b[4];
    for (int i = 0; i < count; ++i) {
        std::snprintf(b, sizeof b, "%02X", data[i]);
        text += b;
        sum += data[i];
    }
    std::snprintf(b, sizeof b, "%02X", (0x100 - (sum & 0xFF)) & 0xFF);
    return text + b + "\r\n";
}

std::string imageText(std::vector<uint8_t> *image, int perRecord)
{
    image->resize(0x10000);
    for (size_t i = 0; i < image->size(); ++i)
        (*image)[i] = uint8_t(i * 2654435761u >> 24);
    std::string text;
    text.reserve(360000);
    for (int at = 0; at < 0x10000; at += perRecord)
        text += record(0, at, image->data() + at, perRecord);
    return text + ":00000001FF\r\n";
}

void BM_readIntelHex64KiB4ByteRecords(benchmark::State &state)
{
    std::vector<uint8_t> expected;
    const std::string text = imageText(&expected, 4);
    std::vector<uint8_t> image(firmwareImage::kBufferSize);
    for (auto _ : state) {
        const firmwareImage::hexReadResult r = firmwareImage::readIntelHex(text.data(), text.size(), image.data(), 0x10000);
        if (!r.ok)
            state.SkipWithError(r.reason.c_str());
        benchmark::DoNotOptimize(image.data());
    }
    if (image != expected)
        state.SkipWithError("the image read differs");
    state.counters["text_kB"] = double(text.size()) / 1000.0;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_readIntelHex64KiB4ByteRecords)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
