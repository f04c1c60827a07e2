// The music effect's share of the keyboard engine: the spread of key columns
// over frequency bands, the switch of its audio input, the buffering of the
// captured packets, the reduction of a spectrum to band levels, the bars and
// their fade, and the watch that follows the default output device. The
// capture and the analysis sit behind lightMusicInput.
#include "lighting/engine/lightDealMain.h"

#include "lighting/engine/lightColorFunctions.h"
#include "lighting/engine/lightColorTable.h"
#include "lighting/engine/lightMusicInput.h"
#include "lighting/music/FrequencySpectrum.h"
#include "platform/log/logCategories.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// The key mode that initLed_MusicalRhythm hands to setKeyboardLightMode, so the key frames run
// updateLed_MusicalRhythm.
constexpr int kMusicType = 100;
// A packet is analysed only once the buffer holds more than this, and then exactly this many of
// the oldest bytes go to the analysis while the rest is dropped.
constexpr int kAnalysisBytes = 16384; // 4096 frames of 16-bit stereo
// While the buffer stays over-full, only one packet in ten triggers an analysis; the other nine
// only grow the buffer.
constexpr int kAnalysisEvery = 10;
// onAudioOutputDevListChanging runs once a second while Musical Rhythm is on, to retry a dead
// capture or follow a new default output.
constexpr int kWatchIntervalMs = 1000;

// Which over-full packet is analysed: every engine steps the same counter.
int musicBufferCounter = 0;

// Key columns of a layout, by its key count.
int musicColumnsFor(int keyCount)
{
    // For example, a 61-key layout spreads its bands over 15 columns, and any count not listed
    // here uses all 22.
    switch (keyCount) {
    case 34:
        return 7;
    case 61: case 62: case 63: case 65:
        return 15;
    case 68: case 84:
        return 16;
    case 87: case 88: case 91:
        return 18;
    case 98:
        return 19;
    default:
        return 22;
    }
}

// Level 0 .. 5 of a band amplitude.
int musicLevelFor(double amplitude)
{
    // The negated test also sends NaN to level 0; 0.3, for example, gives level 2.
    if (!(amplitude >= 0.1))
        return 0;
    if (amplitude < 0.25)
        return 1;
    if (amplitude < 0.4)
        return 2;
    if (amplitude < 0.55)
        return 3;
    if (amplitude < 0.7)
        return 4;
    return 5;
}

} // namespace

// The old input is stopped only when a different one replaces it. Passing the same input again
// leaves its capture running, and null is accepted.
void lightDealMain::setMusicInput(lightMusicInput *input)
{
    const stateHold hold(stateLock);
    if (musicInput && musicInput != input && musicInput->isCapturing())
        musicInput->stopCapture();
    musicInput = input;
}

void lightDealMain::initMusicalRhythm(int keyCount, int bands, double lowHz, double highHz)
{
    const stateHold hold(stateLock);
    // Two device names fix the band count whatever the caller asked for.
    int bandCount = bands;
    if (deviceName == QLatin1String("KBD05"))
        bandCount = 7;
    else if (deviceName == QLatin1String("KBD61"))
        bandCount = 22;
    // At least one band, so the division below never divides by zero.
    bandCount = std::max(bandCount, 1);

    layoutKeyCount = keyCount;
    bandLevels.fill(musicBandLevel(), bandCount);
    lowFrequency = lowHz;
    highFrequency = highHz;
    bandColumns.clear();
    columnBand.clear();

    const int columns = musicColumnsFor(keyCount);
    // Example: 16 columns over 5 bands gives q 3, r 1 and start 2, so the widths are 3,3,4,3,3. 22
    // columns over 4 bands gives start 1 and widths 5,6,6,5.
    const int q = columns / bandCount;
    const int r = columns % bandCount;
    // The r extra columns go to the r middle bands.
    const int start = bandCount / 2 - r / 2;
    int widened = 0;
    for (int k = 0; k < bandCount; ++k) {
        if (r != 0 && k >= start && widened < r) {
            bandColumns.append(q + 1);
            ++widened;
        } else {
            bandColumns.append(q);
        }
    }
    // Padding keeps musicBandColumns at 22 entries or more, however few bands there are.
    while (bandColumns.size() < kColumns)
        bandColumns.append(0);

    int column = 0;
    // Once column 22 is reached, later bands get no columns in columnBand.
    for (int m = 0; m < bandColumns.size() && column < kColumns; ++m)
        for (int i = 0; i < bandColumns[m] && column < kColumns; ++i)
            columnBand[column++] = m;
    // Columns a narrow layout does not use map to band 0. With 15 columns, columns 15 to 21 fall
    // in band 0.
    while (column < kColumns)
        columnBand[column++] = 0;

    qCDebug(lcMusic) << "Init [Musical Rhythm] Over";
}

bool lightDealMain::isMusicWatchActive() const
{
    // Before the first setMusicalRhythmEnabled call there is no timer, so this reads false.
    return outputDeviceTimer && outputDeviceTimer->isActive();
}

void lightDealMain::resetMusicBuffering()
{
    const stateHold hold(stateLock);
    audioBuffer.clear();
    musicBufferCounter = 0;
}

void lightDealMain::tellMusicInputUnavailable()
{
    if (musicOutageTold)
        return;
    musicOutageTold = true;
    emit sigMusicInputUnavailable();
}

void lightDealMain::setMusicalRhythmEnabled(bool on)
{
    const stateHold hold(stateLock);
    // The outage signal is re-armed only on an off-to-on switch, so repeated on calls cannot emit
    // it twice.
    if (on && !musicEnabled)
        musicOutageTold = false;
    musicEnabled = on;
    // The watch timer is created on first use and parented to the engine, which owns it.
    if (!outputDeviceTimer) {
        outputDeviceTimer = new QTimer(this);
        outputDeviceTimer->setInterval(kWatchIntervalMs);
        connect(outputDeviceTimer, &QTimer::timeout, this, &lightDealMain::onAudioOutputDevListChanging);
    }
    const bool capturing = musicInput && musicInput->isCapturing();
    if (on) {
        // Switching on while already capturing resets nothing, and the watch is not restarted.
        if (capturing)
            return;
        // An empty name makes the first watch tick record the device without counting it as a
        // change.
        outputDeviceName.clear();
        outputDeviceChanged = false;
        musicCaptureOutage = false;
        outputDeviceTimer->start();
        clearLed_WaveFullColor_TabSaveUpdateAll();
        audioBuffer.clear();
        if (musicInput) {
            musicInput->cancelCalculation();
            // A negative result counts as a failed start. The watch started above retries every
            // second.
            if (musicInput->startCapture() < 0)
                tellMusicInputUnavailable();
        }
        return;
    }
    // Off: the watch stops and the keys go blank even when the capture has
    // already ended on its own.
    outputDeviceTimer->stop();
    // This uses the capture state read before anything here changed it.
    if (capturing)
        musicInput->stopCapture();
    if (musicInput)
        musicInput->cancelCalculation();
    audioBuffer.clear();
    clearLed_WaveFullColor_TabSaveUpdateAll();
}

void lightDealMain::onSendCaptureAudioData(const QByteArray &packet)
{
    const stateHold hold(stateLock);
    // Packets are dropped while the effect is off.
    if (!musicEnabled || packet.isEmpty())
        return;
    audioBuffer.append(packet);
    // With a buffer of exactly 16384 bytes it still waits for more.
    if (audioBuffer.size() <= kAnalysisBytes)
        return;
    // Analysis happens only when the shared counter is at 0. Otherwise the buffer keeps growing,
    // and after the next nine over-full packets the oldest 16384 bytes are taken.
    if (musicBufferCounter == 0) {
        const QByteArray chunk = audioBuffer.left(kAnalysisBytes);
        audioBuffer.clear();
        if (musicInput)
            musicInput->calculate(chunk);
        qCDebug(lcMusic, "onSendCaptureAudioData [Runing Deal]");
    }
    // This step counts every over-full packet, analysed or not, and wraps to 0 after ten.
    musicBufferCounter = (musicBufferCounter + 1) % kAnalysisEvery;
}

void lightDealMain::onSendCaptureAudioData(const unsigned char *data, int dataSize)
{
    const stateHold hold(stateLock);
    // The recursive lock lets the QByteArray overload take it again.
    if (!data || dataSize <= 0)
        return;
    onSendCaptureAudioData(QByteArray(reinterpret_cast<const char *>(data), dataSize));
}

int lightDealMain::musicBandIndex(double frequency) const
{
    // There is at least one band even before initMusicalRhythm has run.
    const int bands = std::max(bandLevels.size(), 1);
    const double width = (highFrequency - lowFrequency) / bands;
    // An empty, reversed or NaN range puts everything in band 0.
    if (!(width > 0.0))
        return 0;
    // Rounding can carry the top of the range to `bands`.
    const double index = (frequency - lowFrequency) / width;
    // Example: 20 to 20000 Hz over 10 bands gives width 1998, and 5000 Hz gives 2.49, so band 2.
    // Below the range, the result is band 0.
    if (!(index > 0.0))
        return 0;
    return std::min(int(index), bands - 1);
}

void lightDealMain::onSpectrumChanged(const FrequencySpectrum &spectrum)
{
    const stateHold hold(stateLock);
    if (!musicEnabled || bandLevels.isEmpty())
        return;
    // Frames that fell due before this spectrum run first, so they cannot overwrite the new bars.
    runDueFrames();
    spectrumBusy = true;
    // A band that no element in range reaches reads amplitude 0.
    for (musicBandLevel &b : bandLevels)
        b = musicBandLevel();
    // Each band keeps the loudest element inside [lowFrequency, highFrequency), and is marked
    // clipped if any of its elements was.
    for (const FrequencySpectrum::Element &e : spectrum) {
        if (!(e.frequency >= lowFrequency && e.frequency < highFrequency))
            continue;
        musicBandLevel &b = bandLevels[musicBandIndex(e.frequency)];
        b.amplitude = std::max(b.amplitude, e.amplitude);
        b.clipped = b.clipped || e.clipped;
    }
    drawMusicBars();
    spectrumBusy = false;
}

void lightDealMain::drawMusicBars()
{
    // A band's first column is the sum of the earlier bands' widths; the sum advances even while
    // the bars are hidden.
    int first = 0;
    for (int i = 0; i < bandLevels.size(); ++i) {
        const int level = musicLevelFor(bandLevels[i].amplitude);
        const int n = bandColumns.value(i);
        // While the bars are hidden, the key state is left as it was.
        if (musicBarsShown)
            lightMusicBand(level, first, n);
        first += n;
    }
}

void lightDealMain::lightMusicBand(int level, int firstColumn, int columnCount)
{
    const int from = std::max(firstColumn, 0);
    const int to = std::min(firstColumn + columnCount, int(kColumns));
    // b counts rows from the bottom (row 5) upward. Rows above the level go dark, rows up to it
    // light fully, and the top lit row starts falling. Level 2, for example, lights rows 5, 4 and
    // 3, with row 3 falling.
    for (int b = 0; b < kRows; ++b) {
        const int row = kRows - 1 - b;
        for (int c = from; c < to; ++c) {
            keyLightStateData &s = keyState[row][c];
            if (b > level) {
                s.level = 0;
                s.ramp = 0;
                s.spare = 0;
            } else {
                s.level = 255;
                s.ramp = b == level ? 2 : 0;
                s.spare = level;
            }
        }
    }
}

// Only columns with at least one key button count as used, so the result follows which key buttons
// are set.
QVector<int> lightDealMain::rhythm21ColourIndexes() const
{
    // The 21-key table holds the colours of a 22-column matrix whose keys
    // sit in its last columns; the layout's own key columns, left to right,
    // take the table's last entries in that order.
    constexpr int tableSize = int(std::size(lightColorTable::rhythmColors21));
    QVector<int> used;
    for (int c = 0; c < kColumns; ++c) {
        bool hasKey = false;
        for (int r = 0; r < kRows && !hasKey; ++r)
            hasKey = keyButtons[r][c] != nullptr;
        if (hasKey)
            used.append(c);
    }
    QVector<int> index(kColumns, 0);
    // With no key buttons at all, column c takes entry c modulo the table size.
    if (used.isEmpty()) {
        for (int c = 0; c < kColumns; ++c)
            index[c] = c % tableSize;
        return index;
    }
    // With more used columns than entries, first is 0 and the surplus columns all take the last
    // entry.
    const int first = std::max(tableSize - int(used.size()), 0);
    for (int c = 0; c < kColumns; ++c)
        index[c] = 0;   // a column without keys: the table's first (black) entry
    for (int i = 0; i < used.size(); ++i)
        index[used[i]] = std::min(first + i, tableSize - 1);
    return index;
}

void lightDealMain::initLed_MusicalRhythm()
{
    // Layouts of 34 and 21 keys have their own tables. Only the 21-key layout colours by key
    // column rather than by band.
    const lightRgb *table = lightColorTable::rhythmColors;
    int tableSize = int(std::size(lightColorTable::rhythmColors));
    QVector<int> columnColour;   // by key column; empty: by the column's band
    if (layoutKeyCount == 34) {
        table = lightColorTable::rhythmColors34;
        tableSize = int(std::size(lightColorTable::rhythmColors34));
    } else if (layoutKeyCount == 21) {
        table = lightColorTable::rhythmColors21;
        tableSize = int(std::size(lightColorTable::rhythmColors21));
        columnColour = rhythm21ColourIndexes();
    }
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            keyLightStateData s;
            // Full colour takes each column's table colour; otherwise every key gets the
            // configured colour.
            if (keyFullColour) {
                // More bands than colours wrap round the table.
                const int entry = columnColour.isEmpty() ? columnBand.value(c) : columnColour[c];
                const lightRgb &rgb = table[entry % tableSize];
                s.red = rgb.r;
                s.green = rgb.g;
                s.blue = rgb.b;
            } else {
                s.red = keyWorkingData.red;
                s.green = keyWorkingData.green;
                s.blue = keyWorkingData.blue;
            }
            // Each key starts at level 0 with spare 0, so it shows the background until the first
            // spectrum draws bars.
            keyState[r][c] = s;
        }
    }
    setKeyboardLightMode(kMusicType);
}

void lightDealMain::updateLed_MusicalRhythm()
{
    const int darken = keyDarkenFactor();
    const bool blackBackground = backgroundIsBlack();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            keyLightStateData &s = keyState[r][c];
            // When stepLevel returns non-zero, this key's ramp stops and the key one row lower
            // starts falling, so a bar's fall passes downward row by row.
            if (stepLevel(s.level, 25, char(s.ramp)) != 0) {
                s.ramp = 0;
                if (r < kRows - 1)
                    keyState[r + 1][c].ramp = 2;
            }
            // A key with spare 0 (not reached by a bar, or in a level-0 band) shows the
            // background.
            const int level = s.spare == 0 ? 0 : s.level;
            const int red = blendChannel(s.red, keyWorkingData.bgRed, level);
            const int green = blendChannel(s.green, keyWorkingData.bgGreen, level);
            const int blue = blendChannel(s.blue, keyWorkingData.bgBlue, level);
            // Over a coloured background every key is drawn at alpha 180. Over black, black keys
            // vanish and the others follow their level, capped at 200.
            int alpha = 180;
            if (blackBackground)
                alpha = (red == 0 && green == 0 && blue == 0) ? 0 : std::min(s.level, 200);
            finishKey(r, c, keyChannels{red, green, blue}, alpha, darken);
        }
    }
}

// musicInput must be non-null; both callers check it first.
void lightDealMain::restartMusicCapture()
{
    musicInput->stopCapture();
    musicInput->cancelCalculation();
    audioBuffer.clear();
    musicInput->startCapture();
}

void lightDealMain::onAudioOutputDevListChanging()
{
    const stateHold hold(stateLock);
    if (!musicEnabled || !musicInput)
        return;
    if (!musicInput->isCapturing()) {
        // The capture ended on its own (server gone, output removed) or
        // never started: try again on every tick, saying so once.
        if (!musicCaptureOutage)
            qCWarning(lcMusic) << "Musical rhythm: the audio capture has stopped; retrying every second";
        // The flag is set after the warning, so the warning is logged once per outage while the
        // restarts go on every tick.
        musicCaptureOutage = true;
        restartMusicCapture();
        if (musicInput->isCapturing()) {
            musicCaptureOutage = false;
            // The name is cleared so the next tick records the device without restarting again.
            outputDeviceName.clear();
        } else {
            tellMusicInputUnavailable();
        }
        return;
    }
    const QString name = musicInput->outputDeviceName();
    // Empty names and names starting with the Unicode replacement character are skipped, and the
    // last good name is kept.
    if (name.isEmpty() || name.startsWith(QChar(0xFFFD)))
        return;
    // A change counts only when a name was recorded before and differs from this one. The first
    // tick after a switch-on only records the name.
    outputDeviceChanged = !outputDeviceName.isEmpty() && outputDeviceName != name;
    if (outputDeviceChanged)
        restartMusicCapture();
    outputDeviceName = name;
}
