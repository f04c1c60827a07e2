/*
 * Turns a key binding's stored fields into the captions shown for it, translated at run time in
 * the DDevicePage context. The macro mode, mouse and multimedia names index fixed tables with the
 * integer keyFunctionFrame::leadingInt reads from the binding. A combination's text comes from
 * DKeyCombinationPage::combinationText with the caller's key captions.
 */
#include "ui/mainwidget/devicePage/keyFunctionNames.h"

#include "ui/mainwidget/devicePage/keyFunction/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionFrame.h"

#include <QCoreApplication>

namespace keyFunctionNames {

namespace {

// QT_TRANSLATE_NOOP below only marks the literals for extraction under DDevicePage; the lookup
// happens here, so a literal shows translated only when passed through this with the same context.
QString pageText(const char *text)
{
    return QCoreApplication::translate("DDevicePage", text);
}

} // namespace

QString macroMode(const keyFunctionInfo &info)
{
    // Modes 1 to 4 have names; 0, negatives and anything above 4 give an empty string, so the
    // caller shows no mode text.
    switch (keyFunctionFrame::leadingInt(info.mode)) {
    case 1: return pageText(QT_TRANSLATE_NOOP("DDevicePage", "Play once"));
    case 2: return pageText(QT_TRANSLATE_NOOP("DDevicePage", "Play multiple times"));
    case 3: return pageText(QT_TRANSLATE_NOOP("DDevicePage", "Continuous playback on/off"));
    case 4: return pageText(QT_TRANSLATE_NOOP("DDevicePage", "Play while assigned key is pressed"));
    default: return QString();
    }
}

QString keyCombination(const keyFunctionInfo &info, const QMap<int, QString> &captions)
{
    return DKeyCombinationPage::combinationText(QByteArray(info.Value), captions);
}

QString mouseFunction(const keyFunctionInfo &info)
{
    static const char *const names[8] = {
        QT_TRANSLATE_NOOP("DDevicePage", "Mouse Left"),  QT_TRANSLATE_NOOP("DDevicePage", "Mouse Center"),
        QT_TRANSLATE_NOOP("DDevicePage", "Mouse Right"), QT_TRANSLATE_NOOP("DDevicePage", "Scroll Up"),
        QT_TRANSLATE_NOOP("DDevicePage", "Scroll Down"), QT_TRANSLATE_NOOP("DDevicePage", "Forward"),
        QT_TRANSLATE_NOOP("DDevicePage", "Backward"),    QT_TRANSLATE_NOOP("DDevicePage", "Sniper Key")};
    // Code 0 gives "Mouse Left" and 7 gives "Sniper Key"; 8 or a negative code falls to "Unknow".
    const int code = keyFunctionFrame::leadingInt(info.Value);
    return code >= 0 && code < 8 ? pageText(names[code]) : pageText(QT_TRANSLATE_NOOP("DDevicePage", "Unknow"));
}

QString multimedia(const keyFunctionInfo &info)
{
    static const char *const names[13] = {
        QT_TRANSLATE_NOOP("DDevicePage", "Volume Up"),  QT_TRANSLATE_NOOP("DDevicePage", "Volume Down"),
        QT_TRANSLATE_NOOP("DDevicePage", "Mute"),       QT_TRANSLATE_NOOP("DDevicePage", "Play/Pause"),
        QT_TRANSLATE_NOOP("DDevicePage", "Next track"), QT_TRANSLATE_NOOP("DDevicePage", "Prev track"),
        QT_TRANSLATE_NOOP("DDevicePage", "Stop"),       nullptr,
        QT_TRANSLATE_NOOP("DDevicePage", "Player"),     QT_TRANSLATE_NOOP("DDevicePage", "Calculator"),
        QT_TRANSLATE_NOOP("DDevicePage", "Computer"),   QT_TRANSLATE_NOOP("DDevicePage", "Browser"),
        QT_TRANSLATE_NOOP("DDevicePage", "Email")};
    // Slot 7 is null, so code 7 shows "Unknow" just as an out-of-range code does; code 12 gives
    // "Email".
    const int code = keyFunctionFrame::leadingInt(info.Value);
    return code >= 0 && code < 13 && names[code] ? pageText(names[code])
                                                 : pageText(QT_TRANSLATE_NOOP("DDevicePage", "Unknow"));
}

} // namespace keyFunctionNames
