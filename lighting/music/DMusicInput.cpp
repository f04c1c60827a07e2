/*
 * Connects the lighting engine to loopback audio capture and to spectrum analysis. The constructor
 * sets the PCM format that both use and creates the capture as its child. It forwards the
 * capture's packet batches and the analyser's spectra to the engine. The capture and calculation
 * calls only delegate, and attachTo creates an input and hands it to the engine through
 * setMusicInput.
 */
#include "lighting/music/DMusicInput.h"

#include "lighting/engine/lightDealMain.h"
#include "lighting/music/DSoundCardAudioCapture.h"

DMusicInput *DMusicInput::attachTo(lightDealMain *engine)
{
    auto *input = new DMusicInput(engine);
    engine->setMusicInput(input);
    return input;
}

DMusicInput::DMusicInput(lightDealMain *engine)
    : QObject(engine)
    , audioCapture(new DSoundCardAudioCapture(this))
{
    // Registration lets FrequencySpectrum travel through queued connections.
    registerMusicMetaTypes();
    audioFormat.setSampleRate(44100);
    audioFormat.setChannelCount(2);
    audioFormat.setSampleSize(16);
    audioFormat.setCodec(QStringLiteral("audio/pcm"));
    audioFormat.setByteOrder(QAudioFormat::LittleEndian);
    audioFormat.setSampleType(QAudioFormat::SignedInt);

    // Packets come from the capture thread, those of one read together:
    // queued onto the engine's thread, which takes them one by one.
    connect(audioCapture, &DSoundCardAudioCapture::sigSendCaptureAudioData, engine,
            [engine](const QByteArray &packets) {
                // Each batch is cut into packetBytes slices, and a tail shorter than one packet is
                // dropped. For example, 5292 bytes give slices at 0, 1764 and 3528. fromRawData
                // shares the batch's bytes without copying, so each slice is valid only during the
                // engine call.
                const int size = DSoundCardAudioCapture::packetBytes;
                for (int at = 0; at + size <= packets.size(); at += size)
                    engine->onSendCaptureAudioData(QByteArray::fromRawData(packets.constData() + at, size));
            }, Qt::QueuedConnection);
    connect(&spectrumAnalyser, &SpectrumAnalyser::spectrumChanged, engine,
            [engine](const FrequencySpectrum &s) { engine->onSpectrumChanged(s); });
}

DMusicInput::~DMusicInput()
{
    // Stopping here ends the capture thread before the capture child is destroyed along with this
    // object.
    audioCapture->stopCapture();
}

int DMusicInput::startCapture()
{
    return audioCapture->startCapture();
}

void DMusicInput::stopCapture()
{
    audioCapture->stopCapture();
}

bool DMusicInput::isCapturing() const
{
    return audioCapture->isRunning();
}

void DMusicInput::calculate(const QByteArray &buffer)
{
    // The analyser derives bytes per frame from this format, 16 × 2 / 8 = 4.
    spectrumAnalyser.calculate(buffer, audioFormat);
}

void DMusicInput::cancelCalculation()
{
    spectrumAnalyser.cancelCalculation();
}

QString DMusicInput::outputDeviceName()
{
    return audioCapture->defaultOutputName();
}
