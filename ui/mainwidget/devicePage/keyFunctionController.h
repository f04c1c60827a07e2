#pragma once

#include "core/commonTypes.h"
#include "ui/mainwidget/devicePage/devicePageState.h"
#include "ui/mainwidget/devicePage/shownDeviceViews.h"
#include "device/WindowsHookInterface.h"
#include "model/onboardSelection.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>

#include <functional>
#include <QString>

#include <memory>

namespace Ui {
class keyFunctionArea;
}

class deviceModel;

class CustomButton;
class DCustomEventListPage;
class DSoftKeyboardPage;
class DOnboardPage;

class DPerformancePage;
class keyboardButCustom;
class keyFunctionPanel;

// The key functions of the device page: the eleven key-function pages and
// their selector, the performance page and the list of bound keys. A click
// on a key, a mouse button or a row of the list opens the page of its
// stored function; captured and soft-keyboard keys go to the remap or
// combination page in use; a saved or removed function marks its key (or
// names it on the mouse and on the on-board view); a macro edited in the
// macro editor refreshes the current profile's copy of it. Made and owned by
// the device page, which hands it the model and views of the device shown
// and the page's state it reads (the selected key, the tab); the selection
// it changes and what the page's frame should show it tells by its signals.
// GUI thread only.
class keyFunctionController : public QObject
{
    Q_OBJECT
public:
    // The performance page and the list of bound keys are placed in the two
    // hosts (pages of the tool tabs under the keyboard).
    keyFunctionController(QObject *parent, Ui::keyFunctionArea *form, QWidget *performanceHost,
                          QWidget *customListHost);
    // The device the controller works on: the page's shown model.
    void setModel(deviceModel *model) { m_model = model; }
    // The shown device's entry and views, as the page hands them to every area.
    void setShownViews(const shownDeviceViews &views) { m_views = views; }
    ~keyFunctionController() override;

    keyFunctionPanel *panel() const { return m_keyFunctions; }
    DPerformancePage *performancePage() const { return m_pPerformancePage; }
    DCustomEventListPage *customEventListPage() const { return m_pCustomEventListPage; }
    // The selector's eleven buttons, in button order.
    QList<CustomButton *> keyFunctionButtons() const;
    // Every button of the selector gets its caption and picture, none selected.
    void initKeyFunctionList();

    // The on-screen key shown selected (null when none).
    keyboardButCustom *selectedKeyButton() const { return m_pSelectKeyBut; }
    // The selected on-screen key loses its mark and is forgotten.
    void unselectKeyButton();
    // The selected on-screen key is forgotten (its view is going).
    void forgetKeyButton() { m_pSelectKeyBut = nullptr; }

    int selectMouseButIndex() const { return m_selectMouseButIndex; }
    void setSelectMouseButIndex(int index) { m_selectMouseButIndex = index; }
    int selectMouseButFunction() const { return m_selectMouseButFunction; }
    bool isKeyEntryFocused() const { return m_isChangKeyOrCombinationKeyFocusIn; }

    // ---- the names a key of the on-board view shows ----------------------------
    // By the binding's mode: "Play once" .. "Play while assigned key is pressed".
    static QString getMacroModeName(const keyFunctionInfo &info);
    // "L_CTRL+L_SHIFT+A": the mask's modifiers, then the usage's caption.
    static QString getKeyCombinationName(const keyFunctionInfo &info, const QMap<int, QString> &captions);
    static QString getMouseFunctionName(const keyFunctionInfo &info);
    static QString getMultimediaName(const keyFunctionInfo &info);
    // The binding of a key in a profile of a file; keyCode "-1" without one.
    std::unique_ptr<keyFunctionInfo> readBindingOf(const QByteArray &file, int profileIndex, int keyDec) const;

    // The on-board editor's selection and its view of the keys, asked when
    // an on-board key is edited (given by the page once).
    void setOnboardEditor(std::function<onboardSelection()> selection, std::function<DOnboardPage *()> keys)
    {
        m_onboardSelection = std::move(selection);
        m_onboardPage = std::move(keys);
    }
    // The key-function button of this id shown selected (0 Default .. 10 Switch profile).
    void showFunctionSelected(int id);

    // ---- the page's state the area reads, handed over by the page --------------
    // The page's tab, the selected key and key-function page, the key captions.
    void setPageState(const devicePageState &state) { m_pageState = state; }
    const devicePageState &pageState() const { return m_pageState; }
    // The side panel is open (on any tab); the tool tab under the keyboard
    // shows the list of bound keys.
    void setSidePanelOpen(bool open) { m_sidePanelOpen = open; }
    void setCustomListShown(bool shown) { m_customListShown = shown; }
    // The soft keyboard of the tool tabs (given by the page once): it shows
    // the keys the remap and combination pages capture.
    void setSoftKeyboard(DSoftKeyboardPage *keys) { m_softKeyboard = keys; }

signals:
    // A key or a mouse button was selected (its code and caption; -1 none).
    void keySelected(int keyDec, const QString &character);
    // The key-function page of this selectPage is shown.
    void selectPageChosen(int page);
    // The key-function button of this id was clicked.
    void keyFunctionButtonChosen(int id);
    // The page's frame: the tool tab of this id checked and its page shown
    // (toolTabChosen: as a click on it shows it; 0 performance, 1 bound keys,
    // 2 soft keyboard, 4 DPI); the side panel closes, or opens on the key
    // functions; the keyboard area's rows are placed again.
    void toolTabWanted(int id);
    void toolTabChosen(int id);
    void sidePanelCloseWanted();
    void sidePanelOnKeysWanted();
    void keyboardAreaMarginsWanted();
    // A toast for the page to show: at once, or after those queued before it.
    void noticeWanted(const QString &text);
    void noticeWantedAfterOthers(const QString &text);
    void sigMouseButtonToDownload(int buttonIndex, const keyFunctionInfo &binding);
    // What the other areas do about it (the page wires them). Escape: the
    // on-board help and menus close.
    void sigOnboardMenuToClose();
    void sigOnboardKeyFunctionChosen(const keyFunctionInfo &info);

public slots:
    void onCurIndexChanged_Key(int selIndex);
    void on_pushButton_CloseKeyCustom_clicked();
    void onKeyboardClicked(int keyDec, QString keyCharacter);
    void onMouseButtonClicked(int selIndex);
    void onHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag);
    void onSoftKeyboardClicked(int keyDec, QString keyCharacter);
    void onChangKeyOrCombinationKeyFocusIn(bool isFocus);
    void onSoftKeyboardClickedKeyReset();
    void onResetSoftKeyStatusToDefault(int keyDec);
    void onClickedCancel();
    void onShoudUpdateKeyboard(int keyDec);
    void onKeyboardAlreadyLoad(int keyDec);
    void onCustomKeyInfoSaveSuccessful();
    // A key-function page saved nothing: a toast says why.
    void onCustomKeyInfoSaveFailed(QString message);
    void onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);

private:
    // Connects the key-function pages' signals to the slots above.
    void connectKeyFunctionPages();
    // After a save that failed: the panel shows the selection's stored function.
    void showStoredFunctionOfSelection();
    // The page of a stored binding.
    void openPageForBinding(int operateType, bool isMouseButton);
    // The side panel on its key-function tab.
    void openKeyCustomPanel();
    // A keyboard key of the PC mode with (or without) a function: its mark,
    // the page's bound keys and, when shown, the list of bound keys.
    void markKeyBound(int keyDec, bool bound);
    // The caption of an on-board key from its binding in the layer shown.
    void showOnboardKeyCaption(int keyDec);
    // Escape: the on-board help and menus close, the remap and combination
    // entries stop capturing keys.
    void releaseKeyEntryFocus();
    bool isCurrentOpen() const;
    deviceKind deviceType() const;

    static constexpr int kEscapeUsage = 41;

    deviceModel *m_model = nullptr;
    shownDeviceViews m_views;
    Ui::keyFunctionArea *ui;
    // Constructed before the key-function pages' own hooks, as the page's was.
    WindowsHookInterface m_hookInterface;
    // The key-function pages, one per kind of function.
    keyFunctionPanel *m_keyFunctions = nullptr;
    DPerformancePage *m_pPerformancePage = nullptr;
    DCustomEventListPage *m_pCustomEventListPage = nullptr;
    keyboardButCustom *m_pSelectKeyBut = nullptr;
    bool m_isChangKeyOrCombinationKeyFocusIn = false;
    int m_selectMouseButIndex = 0;
    int m_selectMouseButFunction = 1;
    QString m_strSelectMouseButFunction;
    // A key function saved in one on-board layer could not take the key's
    // FN1 out of the other layer: the save's toast says so instead.
    bool m_onboardOtherLayerNotSaved = false;
    std::function<onboardSelection()> m_onboardSelection;
    std::function<DOnboardPage *()> m_onboardPage;
    devicePageState m_pageState;
    bool m_sidePanelOpen = false;
    bool m_customListShown = false;
    DSoftKeyboardPage *m_softKeyboard = nullptr;
};
