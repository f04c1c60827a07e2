#include "lighting/music/FFTRealWrapper.h"

#include <fftw3.h>

#include <cstring>
#include <mutex>
#include <new>

namespace {
// FFTW's planner is not thread-safe; executing a finished plan is.
std::mutex &plannerMutex()
{
    static std::mutex m;
    return m;
}
} // namespace

struct FFTRealWrapper::Plan
{
    float *in = nullptr;
    float *halfComplex = nullptr;
    fftwf_plan plan = nullptr;
};

FFTRealWrapper::FFTRealWrapper()
    : d(new Plan)
{
}

FFTRealWrapper::~FFTRealWrapper()
{
    {
        std::lock_guard<std::mutex> lock(plannerMutex());
        if (d->plan)
            fftwf_destroy_plan(d->plan);
    }
    fftwf_free(d->in);
    fftwf_free(d->halfComplex);
    delete d;
}

// The plan is made for the first transform: a program that never plays the
// music effect never loads FFTW's code or its buffers.
void FFTRealWrapper::makePlan()
{
    if (!d->in)
        d->in = fftwf_alloc_real(points);
    if (!d->halfComplex)
        d->halfComplex = fftwf_alloc_real(points);
    if (!d->in || !d->halfComplex) {
        fftwf_free(d->in);
        fftwf_free(d->halfComplex);
        d->in = d->halfComplex = nullptr;
        throw std::bad_alloc();
    }
    std::lock_guard<std::mutex> lock(plannerMutex());
    // FFTW_ESTIMATE: planning must not stall its thread with trial runs.
    d->plan = fftwf_plan_r2r_1d(points, d->in, d->halfComplex, FFTW_R2HC, FFTW_ESTIMATE);
}

void FFTRealWrapper::calculateFFT(float out[], const float in[])
{
    constexpr int half = points / 2;
    if (!d->plan)
        makePlan();
    if (!d->plan) {
        std::memset(out, 0, sizeof(float) * points);
        return;
    }
    std::memcpy(d->in, in, sizeof(float) * points);
    fftwf_execute(d->plan);
    // The half-complex order is r0, r1 .. r(N/2), i(N/2 - 1) .. i1: the real
    // parts are in place, the imaginary parts reversed.
    const float *hc = d->halfComplex;
    std::memcpy(out, hc, sizeof(float) * (half + 1));
    for (int i = 1; i < half; ++i)
        out[half + i] = hc[points - i];
}
