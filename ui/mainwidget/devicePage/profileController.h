#pragma once

#include "core/commonTypes.h"
#include "ui/mainwidget/devicePage/shownDeviceViews.h"

#include <QList>
#include <QObject>

#include <functional>
#include <QString>

namespace Ui {
class profileArea;
}

class deviceModel;

class DDevicePage;
class DDeviceKeyboardLink;
class QLayout;
class profileFiles;
class profileListItem;
class xmlBatchScope;
class ColorWheelTool;
class DCustomEventListPage;
class DPerformancePage;
class keyFunctionPanel;
class xmlInterface;
struct hidStructInfo;

// The device page's PC profiles: the profile list and its editor (add,
// import, rename, delete, export), the switch to a profile (by a row, by a
// key of any device, after a reset) and what a keyboard profile shows on the
// page, the engine and the keyboard. Owned by the device page; the current
// device, the file and the current profile stay the page's and are read
// through it. Everything runs on the GUI thread.
class profileController : public QObject
{
    Q_OBJECT
public:
    profileController(DDevicePage *page, Ui::profileArea *form);
    // The device the controller works on: the page's shown model.
    void setModel(deviceModel *model) { m_model = model; }
    // The shown device's entry and views, as the page hands them to every area.
    void setShownViews(const shownDeviceViews &views) { m_views = views; }
    // The key function area's pages a profile fills, and the light tab's
    // panel that shows a profile's light: given by the page once.
    struct keyFunctionViews
    {
        keyFunctionPanel *panel = nullptr;
        DPerformancePage *performance = nullptr;
        DCustomEventListPage *customEventList = nullptr;
    };
    void setViews(const keyFunctionViews &keyViews, ColorWheelTool *lightPanel);
    // Whether the light tab is shown (the page answers).
    void setLightTabShown(std::function<bool()> shown) { m_lightTabShown = std::move(shown); }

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

    DDevicePage *m_page;

    deviceModel *m_model = nullptr;
    shownDeviceViews m_views;
    keyFunctionViews m_keyViews;
    ColorWheelTool *m_lightPanel = nullptr;
    std::function<bool()> m_lightTabShown;
    Ui::profileArea *ui;
    profileListItem *m_pSelectProfileItem = nullptr;
    QList<profileListItem *> m_listProfileItem;
    // The profile file's changes: add, import, rename, delete, export.
    profileFiles *m_pProfileFiles = nullptr;
    QLayout *m_pProfileListLayout = nullptr;
    // A deleted current profile hands the switch to the list's first row.
    bool m_isProfileDeleted = false;
};
