/*
 * Keeps a fixed count of spectrum elements (negative counts become zero) and registers the music
 * types for queued signals.
 */
#include "FrequencySpectrum.h"

FrequencySpectrum::FrequencySpectrum(int numPoints)
    : m_elements(qMax(0, numPoints))
{
}

void FrequencySpectrum::reset()
{
    for (Element &e : m_elements)
        e = Element();
}

void registerMusicMetaTypes()
{
    qRegisterMetaType<FrequencySpectrum>("FrequencySpectrum");
    qRegisterMetaType<WindowFunction>("WindowFunction");
}
