#pragma once

// Real-input Fourier transform of 4096 points for the music analysis, on
// FFTW (single precision). One plan is made for the first transform and
// reused by every later one; the caller's arrays may have any alignment.
//
// Output layout of calculateFFT: out[0 .. 2048] hold the real parts of
// frequencies 0 .. 2048, out[2048 + i] the imaginary part of frequency i for
// i = 1 .. 2047. The transform is not normalised.

class FFTRealWrapper
{
public:
    static constexpr int points = 4096;

    FFTRealWrapper();
    ~FFTRealWrapper();
    FFTRealWrapper(const FFTRealWrapper &) = delete;
    FFTRealWrapper &operator=(const FFTRealWrapper &) = delete;

    // out and in each hold `points` floats; they may be the same array.
    void calculateFFT(float out[], const float in[]);

private:
    void makePlan();
    struct Plan;
    Plan *d;
};
