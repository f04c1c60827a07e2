// The 4096-point transform against a plain double-precision DFT.

#include "lighting/music/FFTRealWrapper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <vector>

namespace {

constexpr int N = FFTRealWrapper::points;

std::vector<std::complex<double>> naiveDft(const std::vector<float> &in)
{
    // exp(-2 pi i m / N) for every m; k * n is reduced modulo N.
    std::vector<std::complex<double>> twiddle(N);
    for (int m = 0; m < N; ++m)
        twiddle[m] = std::polar(1.0, -2.0 * M_PI * m / N);
    std::vector<std::complex<double>> out(N / 2 + 1);
    for (int k = 0; k <= N / 2; ++k) {
        std::complex<double> sum = 0;
        for (int n = 0; n < N; ++n)
            sum += double(in[n]) * twiddle[(k * n) % N];
        out[k] = sum;
    }
    return out;
}

// Largest difference between the wrapper's layout and the reference, for the
// real parts of 0 .. N/2 and the imaginary parts of 1 .. N/2 - 1; the sign of
// the imaginary parts is free. Relative to the largest magnitude.
double layoutError(const std::vector<float> &out, const std::vector<std::complex<double>> &ref)
{
    double largest = 0;
    for (const auto &c : ref)
        largest = std::max(largest, std::abs(c));
    double errSame = 0, errFlipped = 0, errReal = 0;
    for (int k = 0; k <= N / 2; ++k)
        errReal = std::max(errReal, std::abs(out[k] - ref[k].real()));
    for (int k = 1; k < N / 2; ++k) {
        errSame = std::max(errSame, std::abs(out[N / 2 + k] - ref[k].imag()));
        errFlipped = std::max(errFlipped, std::abs(out[N / 2 + k] + ref[k].imag()));
    }
    return std::max(errReal, std::min(errSame, errFlipped)) / largest;
}

} // namespace

TEST(FFTRealWrapper, MatchesNaiveDftOnRandomInput)
{
    std::mt19937 rng(20261212);
    std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
    FFTRealWrapper fft;
    for (int round = 0; round < 3; ++round) {
        std::vector<float> in(N), out(N, -12345.0f);
        for (float &x : in)
            x = dist(rng);
        fft.calculateFFT(out.data(), in.data());
        EXPECT_LT(layoutError(out, naiveDft(in)), 1e-3) << "round " << round;
    }
}

TEST(FFTRealWrapper, ImaginaryPartsAreNotReversed)
{
    // One sine at bin 5 only: its energy must show at out[2048 + 5], not at
    // the mirrored place out[4096 - 5] of the half-complex order.
    std::vector<float> in(N), out(N);
    for (int n = 0; n < N; ++n)
        in[n] = float(std::sin(2.0 * M_PI * 5 * n / N));
    FFTRealWrapper fft;
    fft.calculateFFT(out.data(), in.data());
    EXPECT_NEAR(std::abs(out[N / 2 + 5]), N / 2.0, 0.5);
    EXPECT_NEAR(out[N - 5], 0.0, 0.05);
    EXPECT_NEAR(out[5], 0.0, 0.05);
}

TEST(FFTRealWrapper, UnalignedArraysAndInPlace)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
    std::vector<float> storage(N + 3), reference(N), out(N + 1);
    float *in = storage.data() + 1; // not 16-byte aligned
    for (int n = 0; n < N; ++n)
        in[n] = dist(rng);
    FFTRealWrapper fft;
    fft.calculateFFT(reference.data(), in);
    fft.calculateFFT(out.data() + 1, in);
    for (int k = 0; k < N; ++k)
        ASSERT_EQ(out[k + 1], reference[k]) << k;
    fft.calculateFFT(in, in); // in place
    for (int k = 0; k < N; ++k)
        ASSERT_EQ(in[k], reference[k]) << k;
}

TEST(FFTRealWrapper, NotNormalised)
{
    std::vector<float> in(N, 1.0f), out(N);
    FFTRealWrapper fft;
    fft.calculateFFT(out.data(), in.data());
    EXPECT_FLOAT_EQ(out[0], float(N));
}
