#pragma once

// The spectrum handed from the analysis to the lighting engine: one element
// per transform bin with its frequency, its amplitude scaled to 0 .. 1, the
// phase (not computed) and whether the amplitude was clipped to 1.
// Header-only on QtCore, so that the lighting engine can take spectra
// without linking the analysis.

#include <QMetaType>
#include <QVector>

class FrequencySpectrum
{
public:
    struct Element
    {
        double frequency = 0.0; // Hz
        double amplitude = 0.0; // 0 .. 1
        double phase = 0.0;     // not computed
        bool clipped = false;
    };

    explicit FrequencySpectrum(int numPoints = 0) : m_elements(qMax(0, numPoints)) {}

    // Every element back to frequency 0, amplitude 0, not clipped.
    void reset()
    {
        for (Element &e : m_elements)
            e = Element();
    }
    int count() const { return m_elements.count(); }

    Element &operator[](int index) { return m_elements[index]; }
    const Element &operator[](int index) const { return m_elements[index]; }

    using iterator = QVector<Element>::iterator;
    using const_iterator = QVector<Element>::const_iterator;
    iterator begin() { return m_elements.begin(); }
    iterator end() { return m_elements.end(); }
    const_iterator begin() const { return m_elements.constBegin(); }
    const_iterator end() const { return m_elements.constEnd(); }

private:
    QVector<Element> m_elements;
};

// The analysis window: 0 none, 1 Hann.
enum WindowFunction { NoWindow = 0, HannWindow = 1 };

Q_DECLARE_METATYPE(FrequencySpectrum)
Q_DECLARE_METATYPE(WindowFunction)

// Registers "FrequencySpectrum" and "WindowFunction" for queued signals.
// Cheap to call again.
inline void registerMusicMetaTypes()
{
    qRegisterMetaType<FrequencySpectrum>("FrequencySpectrum");
    qRegisterMetaType<WindowFunction>("WindowFunction");
}
