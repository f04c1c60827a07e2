#pragma once

#include "core/commonTypes.h"
#include "ui/mainwidget/devicePage/devicePageState.h"
#include "ui/mainwidget/devicePage/shownDeviceViews.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>

#include <functional>
#include <QString>

namespace Ui {
class profileArea;
}

class deviceModel;

class DDeviceKeyboardLink;
class QLayout;
class QWidget;
class profileFiles;
class profileListItem;
class xmlBatchScope;
class ColorWheelTool;
class DCustomEventListPage;
class DPerformancePage;
class keyFunctionPanel;
class lightDealMain;
class xmlInterface;
struct hidStructInfo;

// The device page's PC profiles: the profile list and its editor (add,
// import, rename, delete, export), the switch to a profile (by a row, by a
// key of any device, after a reset) and what a keyboard profile shows on the
// page, the engine and the keyboard. Owned by the device page, which hands
// it the model and views of the device shown and the page's state it
// reads; what the page's frame and the other areas should do it asks by its
// signals. Everything runs on the GUI thread.
class profileController : public QObject
{
    Q_OBJECT
public:
    // The keyboard lighting engine is the page's; it outlives the controller.
    // The page is the parent of the profiles' dialogs.
    profileController(QWidget *page, Ui::profileArea *form, lightDealMain *keyboardEngine);
    // The device the controller works on: the page's shown model.
    void setModel(deviceModel *model) { m_model = model; }
    // The shown device's entry and views, as the page hands them to every area.
    void setShownViews(const shownDeviceViews &views) { m_views = views; }
    // The page's tab, selection and key captions, as the page hands them to the areas.
    void setPageState(const devicePageState &state) { m_pageState = state; }
    // The side panel is open on the key functions; the tool tab under the
    // keyboard shows the list of bound keys.
    void setKeyPanelOpen(bool open) { m_keyPanelOpen = open; }
    void setCustomListShown(bool shown) { m_customListShown = shown; }
    // Where the import dialog starts (empty: the desktop folder).
    void setDesktopPath(const QString &path) { m_desktopPath = path; }
    // What the page does to the shown device's profile file (given once): a
    // damaged file set aside and told (true then); the file made with
    // profile 1 and its defaults, false when it could not be written (keptAs:
    // where an unreadable file went).
    struct profileFileActions
    {
        std::function<bool(const QByteArray &file)> setAsideDamaged;
        std::function<bool(const QString &model, QString *keptAs)> create;
    };
    void setProfileFileActions(const profileFileActions &actions) { m_fileActions = actions; }
    // The key function area's pages a profile fills, and the light tab's
    // panel that shows a profile's light: given by the page once.
    struct keyFunctionViews
    {
        keyFunctionPanel *panel = nullptr;
        DPerformancePage *performance = nullptr;
        DCustomEventListPage *customEventList = nullptr;
    };
    void setViews(const keyFunctionViews &keyViews, ColorWheelTool *lightPanel);
    // Whether the light tab is shown (as the page hands it over).
    void setLightTabShown(bool shown) { m_lightTabShown = shown; }

    // The store the profile file's changes go through.
    void setXmlStore(xmlInterface *xml);

    // ---- a keyboard profile applied to the shown device -----------------------
    void applyKeyboardProfile(int profileIndex);
    // applyKeyboardProfile that also makes the profile the file's current
    // one, saved together with the profile's own writes.
    void applyKeyboardProfile(int profileIndex, bool writeProfileIndex);
    // Ends a profile switch's batch with the save in the background; a save
    // that fails (at once or later) is logged and told, and so is a switch
    // whose own writes were not all made (written false).
    void commitProfileSwitch(xmlBatchScope *batch, int profileIndex, bool written = true);
    // The key-function pages read their shown function from their profile.
    void loadKeyFunctionPages();
    // No key selected: the Default key page without a key.
    void clearKeyFunctionPanel();

    // ---- the profile list ------------------------------------------------------
    void loadProfileList(int from);
    // The profile rows in list order.
    QList<profileListItem *> profileItems() const { return m_listProfileItem; }
    // Writes the default light of a new profile to light0..light2; false
    // when they could not all be written (inside a caller's batch: made).
    // The file a profile is exported to: a folder asked for (from startFolder)
    // and the profile's name; an existing file only when it is a profile file
    // and the user agrees to replace it. Empty (with a notice where one is
    // due) when there is none.
    QString chooseExportTarget(const QString &startFolder, const QString &profileName);

signals:
    // The selection a chosen profile leaves: no key (-1), the Default page (selectPage 10).
    void keySelected(int keyDec, const QString &character);
    void selectPageChosen(int page);
    // The page's frame and the other areas: the header's caption of the
    // profile shown; the current profile's name read from the file and
    // shown; the tab of the main group (0 key functions, 1 light) shown as
    // a click shows it; the tool tab of this id checked and its page shown;
    // the side panel closes; the keyboard area's rows placed again; the
    // synchronise box ticked or not (no click); Musical Rhythm marked as the
    // effect in use; the key-function panel on Default.
    void profileCaptionWanted(const QString &name);
    void profileNameWanted();
    void mainTabWanted(int tab);
    void toolTabWanted(int id);
    void sidePanelCloseWanted();
    void keyboardAreaMarginsWanted();
    void synchronizeBoxCheckWanted(bool checked);
    void musicalRhythmMarkWanted();
    void defaultKeyFunctionWanted();
    // A toast for the page to show: at once, or after those queued before it.
    void noticeWanted(const QString &text);
    void noticeWantedAfterOthers(const QString &text);
    // What the other areas do about it (the page wires them).
    void sigLightEffectChosen(int effectButton);
    void sigLightSynchronizeShown();
    void sigCustomLightListWanted();
    void sigKeyboardLightToSend();
    void sigSideLightToSend();
    void sigSynchronizeStatusRead(int status);
    void sigKeyboardLightEffect(int ledType);
    void sigKeyUnselected();
    void sigKeyFunctionListReset();
    void sigKeyShownAgain(int keyDec, QString keyCharacter);
    void sigMouseProfileToApply(int profileIndex);
    void sigMouseButtonsChanged();

public slots:
    void onCustomEventChangProfile(int changeProfileIndex);
    void onProfileItemMouseClicked(QString strProfileIndex, QString strProfileName);
    void onExportProfileChildList(QString strProfileIndex, QString strProfileName);
    void onDeleteProfile(QString strProfileIndex, QString strProfileName);
    void onResetoreCurrentProfile();
    // Bindings of the shown device's file were changed elsewhere (a macro
    // deleted on the macro page): marks, chips and key pages read again.
    void onKeyBindingsChangedElsewhere();
    void on_pushButton_Add_clicked();
    void on_pushButton_Import_clicked();
    void on_pushButton_OK_clicked();
    void on_pushButton_CloseProfile_clicked();

private:
    void clearProfileList();
    // After a profile is chosen: no key selected, the Default key page.
    void resetKeyFunctionSelection();
    // The profile limit's toast when the file holds ten; false then.
    bool roomForAnotherProfile();
    // After a switch by key of the shown device: the open key panel, which
    // showed a function of the old profile, closes.
    void closeKeyPanelOfOldProfile();
    // The editor shows this profile's name and program; OK renames it.
    void fillProfileEditor(int profileIndex);
    int profileEditorIndex() const;
    // The list marks the current profile's row (remembered as the selected
    // row when asked) and the editor shows it.
    void followCurrentProfile(bool rememberRow);
    // The page's bound key codes and the keys' marks from the profile's bindings.
    void markBoundKeys(int profileIndex);
    // Marks, chips, key pages and the selected key's page from the file.
    void reloadKeyBindingsShown();
    deviceKind deviceType() const;
    // The name the device list shows for a device.

    QWidget *m_dialogParent;

    deviceModel *m_model = nullptr;
    shownDeviceViews m_views;
    keyFunctionViews m_keyViews;
    ColorWheelTool *m_lightPanel = nullptr;
    bool m_lightTabShown = false;
    Ui::profileArea *ui;
    lightDealMain *m_keyboardEngine = nullptr;
    profileListItem *m_pSelectProfileItem = nullptr;
    QList<profileListItem *> m_listProfileItem;
    // The profile file's changes: add, import, rename, delete, export.
    profileFiles *m_pProfileFiles = nullptr;
    QLayout *m_pProfileListLayout = nullptr;
    // A deleted current profile hands the switch to the list's first row.
    bool m_isProfileDeleted = false;
    devicePageState m_pageState;
    bool m_keyPanelOpen = false;
    bool m_customListShown = false;
    QString m_desktopPath;
    profileFileActions m_fileActions;
};
