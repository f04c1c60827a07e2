// The music effect's share of the keyboard engine: its audio input, the
// packets and spectra it is fed, and the type-100 seeding and frame. Until the
// music effect fills them in these do nothing; the type-100 interval and the
// bar switch live with the other parameters (lightDealMain.cpp).
#include "lightDealMain.h"

#include "lightMusicInput.h"

void lightDealMain::setMusicInput(lightMusicInput *input)
{
    musicInput = input;
}

void lightDealMain::initMusicalRhythm(int keyCount, int bands, double lowHz, double highHz)
{
    Q_UNUSED(keyCount)
    Q_UNUSED(bands)
    Q_UNUSED(lowHz)
    Q_UNUSED(highHz)
}

void lightDealMain::setMusicalRhythmEnabled(bool on)
{
    musicEnabled = on;
}

void lightDealMain::onSendCaptureAudioData(const QByteArray &packet)
{
    Q_UNUSED(packet)
}

void lightDealMain::onSendCaptureAudioData(const unsigned char *data, int dataSize)
{
    if (!data || dataSize <= 0)
        return;
    onSendCaptureAudioData(QByteArray(reinterpret_cast<const char *>(data), dataSize));
}

void lightDealMain::onSpectrumChanged(const FrequencySpectrum &spectrum)
{
    Q_UNUSED(spectrum)
}

void lightDealMain::onAudioOutputDevListChanging() {}

void lightDealMain::initLed_MusicalRhythm() {}

void lightDealMain::updateLed_MusicalRhythm() {}
