#pragma once

#include "core/commonTypes.h"
#include "ui/mainwidget/devicePage/devicePageState.h"
#include "ui/mainwidget/devicePage/shownDeviceViews.h"
#include "device/onboardDownload.h"
#include "model/onboardSelection.h"
#include "ui/mainwidget/keyboardReach.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>

#include <functional>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

namespace Ui {
class onboardArea;
}

class deviceModel;

class ArrowWidget;
class DOnboardPage;
class QAction;
class QMenu;
class QWidget;
class ackedReportSequence;
class onboardDownload;
class onboardJobProgress;
class xmlInterface;
class keyFunctionPanel;
class onboardArea;


// The device page's on-board editor: the APP / on-board work-mode switch,
// the on-board profiles (a list file and two layer files per device, beside
// its profile file), the profile and layer menus, renaming, the FN1 key, the
// on-board view's labels and key clicks, and the on-board download and
// factory reset with their progress. Made by the device page, which hands
// it the model shown, its views and its own state; this works the on-board
// area, owns the on-board state and slots, and asks the page's frame by its
// signals.
class onboardController : public QObject
{
    Q_OBJECT
public:
    // page: the parent of the controller, its questions and its menus;
    // shown: the model shown now (setModel() hands the later ones);
    // desktopPath: where the export and import dialogs start.
    onboardController(QWidget *page, onboardArea *area, deviceModel *shown, const QString &desktopPath);
    // The device the controller works on: the page's shown model.
    void setModel(deviceModel *model) { m_model = model; }
    // The shown device's entry and views, as the page hands them to every area.
    void setShownViews(const shownDeviceViews &views) { m_views = views; }
    // The page's tab, key-function page, selected key and key captions, as
    // the page hands them to the areas.
    void setPageState(const devicePageState &state) { m_state = state; }
    // The key function area's panel, which edits an on-board key too.
    void setKeyPanel(keyFunctionPanel *panel) { m_keyPanel = panel; }
    // What the page answers for the other areas: a folder and name to export
    // a profile to (empty when none was chosen); whether a device's link left
    // (its path's device gone, or its worker closed).
    struct areaQueries
    {
        std::function<QString(const QString &startFolder, const QString &profileName)> exportTarget;
        std::function<bool(const QString &hidPath)> deviceGone;
    };
    void setAreaQueries(const areaQueries &queries) { m_areas = queries; }

    // ---- state --------------------------------------------------------------------
    // The on-board view (null outside the on-board mode).
    DOnboardPage *onboardPage() const { return m_pOnboardPage; }
    // Whether the keyboard shown has an on-board mode.
    bool supportsOnboard() const { return m_supportOnboard; }
    void setSupportOnboard(bool on) { m_supportOnboard = on; }
    int onboardProfileIndex() const { return m_onboardProfileIndex; }
    QString onboardProfileName() const { return m_strOnboardProfileName; }
    int onboardLayerIndex() const { return m_onboardLayerIndex; }
    int onboardSelectKeyDec() const { return m_onboardSelectKeyDec; }
    // The key, layer and profile selected in the editor.
    onboardSelection selection() const;
    QString onboardSelectKeyCharacter() const { return m_strOnboardSelectKeyCharacter; }
    QMap<QString, int> onboardProfileMap() const { return m_mapOnboardProfile; }
    QByteArray onboardListFilePath() const { return m_onboardProFilePath; }
    QByteArray onboardDefaultLayerFilePath() const { return m_onboardDefaultProFilePath; }
    QByteArray onboardFn1LayerFilePath() const { return m_onboardFN1ProFilePath; }
    // The layer file being edited, and the other one.
    const QByteArray &currentOnboardLayerFile() const;
    const QByteArray &otherOnboardLayerFile() const;
    // Toasts and questions of the on-board operations (off during the first
    // set-up and the factory reset).
    bool onboardPromptsEnabled() const { return m_isOnboardFileReady; }
    QWidget *onboardMenuPopup() const;
    // The binding the selected on-board key showed last (null before the first).
    const keyFunctionInfo *onboardKeyFunction() const { return m_onboardKeyFunctionInfo.get(); }
    void setOnboardKeyFunction(const keyFunctionInfo &info);
    // A key function saved in one on-board layer could not take the key's
    // FN1 out of the other layer: the save's toast says so instead.
    bool otherLayerNotSaved() const { return m_onboardOtherLayerNotSaved; }
    void setOtherLayerNotSaved(bool notSaved) { m_onboardOtherLayerNotSaved = notSaved; }

    // ---- the on-board editor ---------------------------------------------------------
    // New or restored profile: `config` index in both layer files with the
    // model's default bindings.
    // False when a layer file could not be written.
    [[nodiscard]] bool addOnboardProfileDefaults(int index);
    // Removes `config` index from both layer files; false when a file that
    // holds it could not be saved.
    [[nodiscard]] bool removeOnboardProfile(int index);
    bool layerHasProfile(const QByteArray &file, int index) const;
    void refreshOnboardKeyLabels();
    // 1 QWERTY, 2 Mac, 3 Dvorak (others QWERTY) into the current layer.
    void loadOnboardLayout(int layout);
    void showDefaultLayerKeys();
    void showFn1LayerKeys();
    void closeOnboardMenu();
    // The keyboard is loaded again: the menu closes and the on-board view goes.
    void dropOnboardView();

    // ---- the on-board download and factory reset ------------------------------------
    // A download or a factory reset is on its way: its controls, the mode
    // switch, the menus and the device list are disabled until it ends.
    bool isOnboardJobRunning() const;
    ackedReportSequence *onboardSequence() const;
    // The download of the job the page runs, else the shown keyboard's.
    onboardDownload *onboardDownloader() const;
    // The progress of the running download or reset (null before the first).
    onboardJobProgress *onboardProgress() const { return m_pOnboardProgress; }
    void cancelOnboardJob(const QString &why);
    // While a download or reset runs, the page keeps its keyboard: false,
    // with a toast when told, for another device.
    bool keepsOnboardJobDevice(const QString &hidPath, bool tell);
    // Device codes of a binding (the on-board key map and the mouse's 0x47).
    static int toOnboardMultimediaCode(const keyFunctionInfo &info);
    static int isOnboardWheelFunction(const keyFunctionInfo &info);
    static int toOnboardMouseCode(const keyFunctionInfo &info);
    static QList<int> splitCombinationKeys(const keyFunctionInfo &info);

signals:
    // A toast for the page to show.
    void noticeWanted(const QString &text);
    // What the other areas do about it (the page wires them).
    void sigKeyFunctionListReset();
    void sigKeyFunctionChosen(int keyFunctionIndex);
    // No key is selected on the page any more (the APP mode is back); the
    // key-function button shown as clicked last.
    void sigSelectedKeyCleared();
    void sigLastSelectPageChanged(int page);
    // What the page shows of it (the page wires them): the key-function
    // panel on Default; the on-board editor in the device view, or the
    // device's picture; the key functions an on-board layer has not, shown
    // or not; a tool tab chosen as a click chooses it; the "Key Custom" tab;
    // the side panel on the key functions (unless it shows them); the mode
    // rows placed under the keyboard area; the device list usable or not.
    void sigDefaultKeyFunctionShown();
    void sigOnboardViewShown(bool onboard);
    void sigAppOnlyFunctionsShown(bool shown);
    void sigToolTabChosen(int id);
    void sigKeyTabWanted();
    void sigKeyPanelWanted();
    void sigModeRowMarginsWanted();
    void sigDeviceListEnabled(bool on);
    // The key-function pages work on this profile (of the profile file or an
    // on-board layer).
    void sigKeyPagesProfileIndex(int profileIndex);
    // A menu's pop-up is shown; a menu asks that the pop-up shown closes.
    void sigArrowShown(ArrowWidget *arrow);
    void sigArrowCloseWanted();

public slots:
    void onRuningOnboard0x19Cmd();
    void onRuningOnboard0x18Cmd();
    void onOnboardProfileComboxCurrentIndexChanged(QString text);
    void onCurIndexChangedSelMode(int selIndex);
    void onCurIndexChangedOn_board(int selIndex);
    void on_pushButton_OnboardMoreOperate_clicked();
    void on_pushButton_OnboardConfigMoreOperate_clicked();
    void on_pushButton_OnboardSave_clicked();
    void on_pushButton_OnboardCancel_clicked();
    void on_pushButton_Fn1Key_clicked();
    void on_toolButton_OnboardDownload_clicked();
    void on_toolButton_RestoreFactorySettings_clicked();

    // on-board profiles and layers
    void onProfileCreateNew();
    void onProfileExport();
    void onProfileImport();
    void onProfileDelete();
    void onProfileRestore();
    void onProfileModifyName();
    void onConfigQWERTY();
    void onConfigMac();
    void onConfigDvorak();
    void onConfigCleanLayer();
    void onOnboardKeyboardClicked(int keyDec, QString keyCharacter);
    void onKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void onEmptyForKey();
    void onIntoOnboardDelay500MS();

private slots:
    void onOnboardSequenceFinished(int job, int result, const QString &reason);

private:
    xmlInterface *xml() const;
    // The shown device's worker is open.
    bool isCurrentOpen() const;
    void showNotice(const QString &text);
    QString currentModelName() const;
    // A toast only while prompts are on.
    void showOnboardNotice(const QString &text);
    // Appends a remap binding (kind 0, repeat and mode 1) of the current profile.
    [[nodiscard]] bool addOnboardBinding(const QByteArray &file, int keyCode, const char *keyChar, int value);
    // `config` index with the model's default bindings in one layer file, in one save.
    [[nodiscard]] bool addOnboardLayerDefaults(const QByteArray &file, int index);
    // A new on-board profile in the list and both layers; false (nothing
    // left behind) when a file could not be written.
    [[nodiscard]] bool createOnboardProfile();
    // loadOnboardLayout without its toast: false when the layer could not be saved.
    [[nodiscard]] bool applyOnboardLayout(int layout);
    // Empties the current layer of the current on-board profile (its Fn or
    // fixed keys only); keepFn1 copies the other layer's FN1 keys into it,
    // otherwise the other layer loses them. False when a file was not saved
    // (the cleaned layer first: when it fails, nothing changed).
    [[nodiscard]] bool cleanOnboardLayer(bool keepFn1);
    // The three on-board files usable: made on first use, and a set-up that
    // did not finish (no profile listed, a layer without a listed profile,
    // a file missing) completed. False, with the toast's text, when a file
    // could not be written; the next opening tries again.
    [[nodiscard]] bool prepareOnboardFiles(QString *problem);
    // The KBD05's fixed FN1 and Esc bindings, for the keys without an item;
    // false when one could not be written.
    [[nodiscard]] bool addFixedOnboardBindingsIfMissing(const QByteArray &file);
    QList<int> onboardIndexesInUse() const;
    // The lowest index from 1 that none of the three files uses.
    int lowestFreeOnboardIndex() const;
    // "NewConfig<index>", or with a suffix when that name is taken.
    QString freeOnboardProfileName(int index) const;
    bool onboardListHasName(const QString &name) const;
    void fillOnboardProfileCombo();
    void addOnboardProfileToCombo(const QString &name, int index, bool makeCurrent);
    QStringList onboardFn1KeyCodes(const QByteArray &file) const;
    void showOnboardMenu(int flag, int menuType, int height, QWidget *button);
    // Starts an onboardDownload::job on the shown keyboard's model (the
    // download of the keys given), its progress shown and the controls that
    // could disturb it disabled; false, with the toast's text, when it could
    // not start.
    bool startOnboardJob(int job, const QList<onboardDownload::key> &keys, QString *problem);
    void setOnboardControlsEnabled(bool on);

    // The page: questions, dialogs and menus are shown over it.
    QWidget *m_page;
    QString m_desktopPath;

    deviceModel *m_model = nullptr;
    shownDeviceViews m_views;
    devicePageState m_state;
    keyFunctionPanel *m_keyPanel = nullptr;
    areaQueries m_areas;
    Ui::onboardArea *ui;
    bool m_supportOnboard = true;
    int m_onboardLayerIndex = 0;
    bool m_isOnboardFileReady = false;
    DOnboardPage *m_pOnboardPage = nullptr;
    QMap<QString, int> m_mapOnboardProfile;
    int m_onboardProfileIndex = 1;
    QString m_strOnboardProfileName;
    QByteArray m_onboardProFilePath;
    QByteArray m_onboardDefaultProFilePath;
    QByteArray m_onboardFN1ProFilePath;
    QMenu *m_pRightClickMenu = nullptr;
    QAction *m_pEmptyKeyAction = nullptr;
    int m_onboardSelectKeyDec = -1;
    QString m_strOnboardSelectKeyCharacter;
    std::unique_ptr<keyFunctionInfo> m_onboardKeyFunctionInfo;
    bool m_onboardOtherLayerNotSaved = false;
    QPointer<ArrowWidget> m_pOnboardMenuArrow;
    // The keyboard whose job the page started, while it runs.
    QPointer<deviceModel> m_onboardJobModel;
    QMetaObject::Connection m_onboardJobEnd;
    // The running job's progress label and the keyboard it runs for.
    onboardJobProgress *m_pOnboardProgress = nullptr;
    focusAcrossDisabling m_jobFocus;
};
