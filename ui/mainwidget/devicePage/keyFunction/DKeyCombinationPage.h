#pragma once

#include "device/WindowsHookInterface.h"
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionPage.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace Ui {
class DKeyCombinationPage;
}

class MainHidInterFace;
class xmlInterface;

// The key-function page "Key combination": one or two modifiers and one
// ordinary key, pressed on the computer's keyboard (captured while the entry
// has the focus) or clicked on the soft keyboard and handed over by the
// device page through inputKey. OK stores the modifier mask and the key's
// usage ("mask,usage", operateType 2); in the on-board editor (apply
// immediately) a completed combination is stored at once. Created once by
// the device page and hosted on page_CombinationKey; GUI thread only.
class DKeyCombinationPage : public keyFunctionPage
{
    Q_OBJECT
public:
    explicit DKeyCombinationPage(QWidget *parent = nullptr);
    ~DKeyCombinationPage() override;

    // The caption of a modifier bit (0 L_CTRL .. 7 R_WIN).
    static QString modifierCaption(int bit);
    // "L_CTRL+L_ALT+A" for a stored Value "5,4": the set bits 0..7 of the mask
    // in bit order, then the usage's name when the map has one. A Value
    // without a comma, or with a usage the map lacks, shows the modifiers only.
    static QString combinationText(const QByteArray &value, const QMap<int, QString> &keyNames);

    // Stores both and gives the entry the keyboard focus (which captures keys).
    void setInterfacesAndFocus(MainHidInterFace *hid, xmlInterface *xml) override;
    void setKeyNameMap(QMap<int, QString> map) override;
    // Shows the key's stored combination; the capture starts empty.
    void loadKeyFunction() override;
    void clearKeyText();
    // One pressed key (a modifier 224..231 or an ordinary key's usage).
    void inputKey(int usage) override;
    void appendKeyName(QString caption);
    // Stores a complete combination (a modifier and a key); nothing otherwise.
    void saveKeyFunction();
    void save() override;
    // A modifier and a key captured.
    bool validate(QString *error) override;
    void retranslate() override;
    void applyTheme() override;

    int modifierMask() const { return m_modifierMask; }
    int keyUsage() const { return m_keyUsage; }
    QString entryText() const;
    bool hasEntryFocus() const { return m_isFocusIn; }
    // The entry lets go of the keyboard focus (it stops capturing keys).
    void releaseEntryFocus() override;

signals:
    void sigChangKeyOrCombinationKeyFocusIn(bool isFocus);
    void sigSoftKeyboardClickedKeyReset();
    void sigResetSoftKeyStatusToDefault(int charDec);

public slots:
    // Debug traces of the capture; nothing connects them.
    void onKeyboardRecviveStreamCombinationPage(int nCode, WPARAM wParam, LPARAM lParam);
    void onMouseRecviveStreamCombinationPage(int nCode, WPARAM wParam, LPARAM lParam);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The capture is emptied and the soft keyboard's marks cleared as well.
    void cancel() override;
    storedBinding binding() const override;
    void bindingSaved() override;

private:
    void emptyCapture();
    void showText(const QString &text);

    Ui::DKeyCombinationPage *ui;
    QMap<int, QString> m_keyNames;
    bool m_isCaptureOpen = false;
    QStringList m_captions;
    int m_captionCount = 0;
    int m_modifierMask = 0;
    int m_keyUsage = 0;
    bool m_isFocusIn = false;
    WindowsHookInterface m_hook;
    // The entry field's focus, given when the page is shown.
    shownFocus *m_shownFocus = nullptr;
};
