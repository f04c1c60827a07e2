#pragma once

#include "device/WindowsHookInterface.h"
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionPage.h"

#include <QMap>
#include <QString>
#include <QWidget>

namespace Ui {
class DChangeKeyPage;
}

class MainHidInterFace;
class xmlInterface;
class placeholderCaption;

// The key-function page "Remap key": the selected key takes the HID usage of
// another key, which the user presses (on the computer's keyboard, captured
// while the entry has the focus, or on the soft keyboard) and the device page
// hands over through inputKey. OK stores it (operateType 0), in the APP mode
// and in the on-board editor alike; with apply immediately every captured key
// is stored at once. Created
// once by the device page and hosted on page_RemapKey; GUI thread only.
class DChangeKeyPage : public keyFunctionPage
{
    Q_OBJECT
public:
    explicit DChangeKeyPage(QWidget *parent = nullptr);
    ~DChangeKeyPage() override;

    // Stores both and gives the entry the keyboard focus (which captures keys).
    void setInterfacesAndFocus(MainHidInterFace *hid, xmlInterface *xml) override;
    // HID usage to key name, from the soft keyboard's layout.
    void setKeyNameMap(QMap<int, QString> map) override;
    // Shows the key's stored target (a remap binding only) and forgets the capture.
    void loadKeyFunction() override;
    // One captured key: shown when the map names it and it differs from the last.
    void inputKey(int usage) override;
    void retranslate() override;
    void applyTheme() override;

    // The usage captured since the last load or save, -1 when none.
    int capturedUsage() const { return m_lastUsage; }
    bool hasEntryFocus() const { return m_isFocusIn; }
    // The entry lets go of the keyboard focus (it stops capturing keys).
    void releaseEntryFocus() override;
    // A key captured since the last load or save, and a key to bind it to.
    bool validate(QString *error) override;

signals:
    void sigChangKeyOrCombinationKeyFocusIn(bool isFocus);

public slots:
    // Debug traces of the capture; nothing connects them.
    void onKeyboardRecviveStreamChangeKeyPage(int nCode, WPARAM wParam, LPARAM lParam);
    void onKeyboardRecviveStreamEX(int keyCode, int flag);
    void onMouseRecviveStreamChangeKeyPage(int nCode, WPARAM wParam, LPARAM lParam);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    storedBinding binding() const override;
    void bindingSaved() override;

private:
    void showName(const QString &name);

    Ui::DChangeKeyPage *ui;
    WindowsHookInterface m_hook;
    int m_lastUsage = -1;
    QMap<int, QString> m_keyNames;
    bool m_isFocusIn = false;
    // The entry field's focus, given when the page is shown.
    shownFocus *m_shownFocus = nullptr;
    placeholderCaption *m_prompt = nullptr;
};
