#pragma once

#include <QtGlobal>

// One signed 16-bit PCM sample as a real number in [-1, 1).
inline double pcmToReal(qint16 sample)
{
    return double(sample) / 32768.0;
}
