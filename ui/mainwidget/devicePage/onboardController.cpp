// The device page's on-board editor: entering and leaving the on-board mode,
// the on-board profiles (list file and two layer files per device), the
// profile and layer menus, renaming, the FN1 key, the labels of the on-board
// view and the key clicks on it. The download and the factory reset are in
// onboardControllerDownload.cpp, the files' set-up in onboardControllerSetup.cpp.

#include "ui/mainwidget/devicePage/onboardController.h"
#include "model/onboardSelection.h"
#include "ui/mainwidget/devicePage/keyFunctionNames.h"
#include "model/deviceModel.h"
#include "ui/mainwidget/devicePage/onboardArea.h"
#include "ui_onboardArea.h"

#include "ui/mainwidget/ArrowWidget.h"
#include "ui/mainwidget/typedName.h"
#include "core/DDataManager.h"
#include "platform/log/logCategories.h"
#include "device/DDeviceKeyboardLink.h"
#include "ui/mainwidget/devicePage/onboard/DOnboardPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DResetDefaultPage.h"
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionKinds.h"
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionPanel.h"
#include "device/MainHidInterFace.h"
#include "ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "device/onboardDownload.h"
#include "device/onboardModelRules.h"
#include "ui/mainwidget/devicePage/onboard/onboardProfileMenuToolWidget.h"
#include "ui/mainwidget/questionSeam.h"
#include "core/profileListOrder.h"
#include "core/scratchFolder.h"
#include "core/xmlInterface.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSet>

#include <tinyxml.h>

#include <algorithm>

namespace {

// Binding value written for the Fn key of models without a fixed FN1 key (cleanOnboardLayer passes
// it as both key code and value); kFn1Value below is the value every FN1 binding carries, and
// onboardFn1KeyCodes finds FN1 keys by it.
constexpr int kFnValue = -10;
constexpr int kFn1Value = -20;

// The store takes every index, key code and value as a C string; this gives the decimal text, e.g.
// 12 becomes "12".
QByteArray number(int n)
{
    return QByteArray::number(n);
}

} // namespace

// The controller has no form of its own. It works on the widgets of the area's form and is
// parented to the page, so it lives as long as the page does.
onboardController::onboardController(QWidget *page, onboardArea *area, deviceModel *shown, const QString &desktopPath)
    : QObject(page)
    , m_page(page)
    , m_desktopPath(desktopPath)
    , m_model(shown)
    , ui(area->form())
{
    // The handler works by profile name, because m_mapOnboardProfile maps names to indexes, so the
    // lambda passes the text of the item at the new index.
    connect(ui->comboBox_OnboardProfile, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        onOnboardProfileComboxCurrentIndexChanged(ui->comboBox_OnboardProfile->itemText(index));
    });
    // The area's signals carry 0 for APP or Default and 1 for on-board or FN1. The two handlers
    // below branch on exactly those values.
    connect(area, &onboardArea::sigWorkModeClicked, this, &onboardController::onCurIndexChangedSelMode);
    connect(area, &onboardArea::sigLayerClicked, this, &onboardController::onCurIndexChangedOn_board);
    connect(ui->pushButton_OnboardMoreOperate, &QAbstractButton::clicked, this,
            &onboardController::on_pushButton_OnboardMoreOperate_clicked);
    connect(ui->pushButton_OnboardConfigMoreOperate, &QAbstractButton::clicked, this,
            &onboardController::on_pushButton_OnboardConfigMoreOperate_clicked);
    connect(ui->pushButton_OnboardSave, &QAbstractButton::clicked, this,
            &onboardController::on_pushButton_OnboardSave_clicked);
    connect(ui->pushButton_OnboardCancel, &QAbstractButton::clicked, this,
            &onboardController::on_pushButton_OnboardCancel_clicked);
    connect(ui->pushButton_Fn1Key, &QAbstractButton::clicked, this, &onboardController::on_pushButton_Fn1Key_clicked);
    connect(ui->toolButton_OnboardDownload, &QAbstractButton::clicked, this,
            &onboardController::on_toolButton_OnboardDownload_clicked);
    connect(ui->toolButton_RestoreFactorySettings, &QAbstractButton::clicked, this,
            &onboardController::on_toolButton_RestoreFactorySettings_clicked);
}

// ---- small helpers -----------------------------------------------------------------------

xmlInterface *onboardController::xml() const
{
    // Every on-board read and write goes through the shown model's store. Callers other than the
    // mode switch assume it is set.
    return m_model->store();
}

// A model without a HID worker counts as not open, the same as a closed one.
bool onboardController::isCurrentOpen() const
{
    const MainHidInterFace *worker = m_model->hidInterface();
    return worker && worker->isHidOpen();
}


void onboardController::showNotice(const QString &text)
{
    emit noticeWanted(text);
}

// The model name picks the model rules (fixed keys, menus, notices) and the layout resources.
QString onboardController::currentModelName() const
{
    return QString::fromUtf8(m_model->hidInfo().hidName);
}

// Layer index 0 is the Default layer file; any other value is the FN1 file. The returned reference
// is to the member itself, so it follows later changes to the paths.
const QByteArray &onboardController::currentOnboardLayerFile() const
{
    return m_onboardLayerIndex == 0 ? m_onboardDefaultProFilePath : m_onboardFN1ProFilePath;
}

// This is always the file the current layer is not, so the two calls together cover both layers.
const QByteArray &onboardController::otherOnboardLayerFile() const
{
    return m_onboardLayerIndex == 0 ? m_onboardFN1ProFilePath : m_onboardDefaultProFilePath;
}

// The binding is stored as a copy, so the caller's info can go out of scope.
void onboardController::setOnboardKeyFunction(const keyFunctionInfo &info)
{
    m_onboardKeyFunctionInfo = std::make_unique<keyFunctionInfo>(info);
}

// Success notices go through here and are held back while m_isOnboardFileReady is false. Failure
// notices call showNotice directly.
void onboardController::showOnboardNotice(const QString &text)
{
    if (m_isOnboardFileReady)
        showNotice(text);
}

// The binding always goes into the current profile, m_onboardProfileIndex. Methods that fill
// another profile set that member for the duration of the call and restore it afterwards.
bool onboardController::addOnboardBinding(const QByteArray &file, int keyCode, const char *keyChar, int value)
{
    const QByteArray profile = number(m_onboardProfileIndex);
    return xml()->addKeyBinding(file.constData(), profile.constData(), number(keyCode).constData(), keyChar,
                                "0", "1", "1", number(value).constData());
}

// On models without a fixed FN1 key there is nothing to add, so the result is true.
bool onboardController::addFixedOnboardBindingsIfMissing(const QByteArray &file)
{
    // The store appends and readers take a key's first item: a fixed key
    // that already has an item keeps it, and never gets a second one.
    const QString model = currentModelName();
    if (!onboardModelRules::hasFixedFn1Key(model))
        return true;
    const QByteArray profile = number(m_onboardProfileIndex);
    bool added = true;
    // Putting the call before `&& added` makes every missing binding get tried even after one
    // fails. The result is false if any add failed.
    for (const onboardModelRules::fixedBinding &b : onboardModelRules::defaultBindings(model))
        if (!xml()->hasKeyBinding(file.constData(), profile.constData(), number(b.keyCode).constData()))
            added = addOnboardBinding(file, b.keyCode, b.keyChar, b.value) && added;
    return added;
}

// Indexes are collected from the list file and from both layer files. An index left behind in only
// one layer still counts as taken, so a new profile never lands on top of it.
QList<int> onboardController::onboardIndexesInUse() const
{
    QSet<int> used;
    for (const QByteArray *file : {&m_onboardProFilePath, &m_onboardDefaultProFilePath, &m_onboardFN1ProFilePath}) {
        xmlIndexList list;
        // The list file keeps its entries as macro elements and the layer files as profile
        // elements, so each is read with its own reader.
        if (file == &m_onboardProFilePath)
            xml()->readMacroList(file->constData(), &list);
        else
            xml()->readProfileList(file->constData(), &list);
        for (const auto &entry : qAsConst(list))
            used.insert(entry.first.toInt());
    }
    // The QSet removes duplicates, and the sort gives ascending order. For example, 3 in the list
    // and 1, 3 in the layers give [1, 3].
    QList<int> out = used.values();
    std::sort(out.begin(), out.end());
    return out;
}

// This returns the first gap counting up from 1. For example, used [1, 2, 4] gives 3, and an empty
// list gives 1.
int onboardController::lowestFreeOnboardIndex() const
{
    const QList<int> used = onboardIndexesInUse();
    int index = 1;
    while (used.contains(index))
        ++index;
    return index;
}

// The name is checked against both the combo map and the list file. For index 3 the result is
// "NewConfig3", then "NewConfig3_2", "NewConfig3_3" and so on, until a name is free in both.
QString onboardController::freeOnboardProfileName(int index) const
{
    const QString base = QStringLiteral("NewConfig%1").arg(index);
    QString name = base;
    for (int n = 2; m_mapOnboardProfile.contains(name) || onboardListHasName(name); ++n)
        name = QStringLiteral("%1_%2").arg(base).arg(n);
    return name;
}

// The list file is read again instead of trusting m_mapOnboardProfile, because
// fillOnboardProfileCombo drops the later entries of a doubled name from the map.
bool onboardController::onboardListHasName(const QString &name) const
{
    xmlIndexList list;
    xml()->readMacroList(m_onboardProFilePath.constData(), &list);
    for (const auto &entry : qAsConst(list))
        if (entry.second == name)
            return true;
    return false;
}

// ---- mode switch -------------------------------------------------------------------------

void onboardController::onCurIndexChangedSelMode(int selIndex)
{
    // While a download or reset runs, both buttons are set back to the model's work mode (1 means
    // on-board, 0 means APP), so the switch shows the mode that is still in force.
    if (isOnboardJobRunning()) {
        // The switch is disabled meanwhile; a call from elsewhere changes nothing.
        ui->pushButton_OnboardMode->setChecked(m_model->deviceWorkMode() == 1);
        ui->pushButton_AppMode->setChecked(m_model->deviceWorkMode() == 0);
        return;
    }
    // Both directions start from a cleared function list, the default function page and no key in
    // the reset page.
    emit sigKeyFunctionListReset();
    emit sigDefaultKeyFunctionShown();
    m_keyPanel->find<DResetDefaultPage>()->setCurrentKey(-1, QCoreApplication::translate("DDevicePage", "Empty"));
    DDeviceKeyboardLink *link = m_model->link();

    // Leaving the on-board mode: the menu closes and the on-board view is destroyed, so the next
    // entry builds a fresh view for the model shown then.
    if (selIndex == 0) {
        emit sigSelectedKeyCleared();
        closeOnboardMenu();
        delete m_pOnboardPage;
        m_pOnboardPage = nullptr;
        m_onboardSelectKeyDec = -1;
        m_strOnboardSelectKeyCharacter.clear();
        // The HID worker is told first, then the model and the keyboard link, and then the page is
        // asked to show the APP tools and its current profile again.
        if (m_model->hidInterface())
            m_model->hidInterface()->setAppMode(1);
        ui->stackedWidget_Onboard->hide();
        ui->frame_OnboardProfile->hide();
        ui->frame_OnboardDownload->hide();
        m_model->setDeviceWorkMode(0);
        if (link)
            link->setOnboardMode(0);
        emit sigOnboardViewShown(false);
        emit sigAppOnlyFunctionsShown(true);
        emit sigToolTabChosen(1);
        emit sigKeyPagesProfileIndex(m_model->currentProfileIndex());
        if (m_views.keys)
            m_views.keys->clearCurrentKey();
        emit sigKeyTabWanted();
        return;
    }

    // The two refusals below set the APP button back, because the click has already checked the
    // on-board button.
    if (!m_supportOnboard) {
        ui->pushButton_AppMode->setChecked(true);
        showNotice(QCoreApplication::translate("DDevicePage", "The device is not support On-board"));
        return;
    }
    // The layer files are found next to the device's profile file, so that path and the store must
    // both exist before anything is prepared.
    if (m_model->profileFilePath().isEmpty() || !xml()) {
        ui->pushButton_AppMode->setChecked(true);
        showNotice(QCoreApplication::translate("DDevicePage", "Please open hid first!"));
        return;
    }
    // Beside the device's profile file: UserConfig/<model>/<serial number>.
    const QString folder = QFileInfo(QFile::decodeName(m_model->profileFilePath())).absolutePath();
    // For example, a profile file /a/b/p.xml gives /a/b/zelvikOnboardProfFile.xml,
    // /a/b/OnboardDefaultProFile.xml and /a/b/OnboardFN1ProFile.xml.
    m_onboardProFilePath = QFile::encodeName(folder + QStringLiteral("/zelvikOnboardProFile.xml"));
    m_onboardDefaultProFilePath = QFile::encodeName(folder + QStringLiteral("/OnboardDefaultProFile.xml"));
    m_onboardFN1ProFilePath = QFile::encodeName(folder + QStringLiteral("/OnboardFN1ProFile.xml"));

    // First use, or a set-up that did not finish: the three files, one
    // profile with the QWERTY layout, and every listed profile in both
    // layers. Until they are, the keyboard stays in the APP mode.
    m_onboardLayerIndex = 0;
    QString setUpProblem;
    // If preparing the files fails, the HID worker, the model and the link are not touched, so the
    // device stays in the APP mode and the reason is shown.
    const bool filesReady = prepareOnboardFiles(&setUpProblem);
    m_isOnboardFileReady = true;
    if (!filesReady) {
        ui->pushButton_AppMode->setChecked(true);
        showNotice(setUpProblem);
        return;
    }
    ui->label_LogMsg->hide();
    // The device and the model switch to the on-board mode only after the files exist.
    if (m_model->hidInterface())
        m_model->hidInterface()->setAppMode(0);
    emit sigLastSelectPageChanged(10);
    m_model->setDeviceWorkMode(1);
    if (link)
        link->setOnboardMode(1);
    m_onboardLayerIndex = 0;

    const QString model = currentModelName();
    // The view is built once per stay in the on-board mode and connected to the key-click
    // handlers. It is set up for the model's key count from the data manager.
    if (!m_pOnboardPage) {
        m_pOnboardPage = new DOnboardPage(ui->onboardFrame);
        if (ui->onboardFrame->layout())
            ui->onboardFrame->layout()->addWidget(m_pOnboardPage);
        m_pOnboardPage->setModel(model, DDataManager::getInstance()->getKeyNumMap().value(model));
        connect(m_pOnboardPage, &DOnboardPage::sigKeyboardClicked, this, &onboardController::onOnboardKeyboardClicked);
        connect(m_pOnboardPage, &DOnboardPage::sigKeyboardMouseRightKeyClicked, this,
                &onboardController::onKeyboardMouseRightKeyClicked);
    }
    // A key selected during an earlier visit is cleared, so the FN1 button never acts on a key the
    // user cannot see as chosen.
    m_pOnboardPage->clearSelectedKey();

    m_isOnboardFileReady = true;

    // This fills the combo and, through the profile handler, draws the current profile's labels.
    // That is why the view must already exist at this point.
    fillOnboardProfileCombo();

    if (isCurrentOpen())
        emit sigKeyPanelWanted();
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardOperate);
    ui->stackedWidget_Onboard->show();
    ui->frame_OnboardProfile->show();
    ui->frame_OnboardDownload->show();
    // The rows are shown first and the page is then asked to fix the mode row's margins, which
    // depend on what is now visible.
    emit sigModeRowMarginsWanted();
    emit sigOnboardViewShown(true);
    ui->pushButton_Default->setChecked(true);
    emit sigAppOnlyFunctionsShown(false);
    emit sigToolTabChosen(2);
}

// The list is sorted by name before filling, so the combo order does not depend on the order in
// the file.
void onboardController::fillOnboardProfileCombo()
{
    xmlIndexList list;
    xml()->readMacroList(m_onboardProFilePath.constData(), &list);
    list = profileListOrder::byName(list);
    {
        // Blocked so that clear() and the first addItem() do not run the profile handler for each
        // change; the handler runs once at the end.
        QSignalBlocker block(ui->comboBox_OnboardProfile);
        ui->comboBox_OnboardProfile->clear();
        m_mapOnboardProfile.clear();
        for (const auto &entry : qAsConst(list)) {
            qCDebug(lcUi).noquote() << QStringLiteral("index:%1 name:%2").arg(entry.first, entry.second);
            // Two entries of one name cannot be told apart by name: the
            // first keeps it (names given here are never doubled).
            if (m_mapOnboardProfile.contains(entry.second))
                continue;
            ui->comboBox_OnboardProfile->addItem(entry.second, entry.first.toInt());
            m_mapOnboardProfile.insert(entry.second, entry.first.toInt());
        }
    }
    // The remembered profile index is stored in the list file. The map is searched by value to
    // find its name.
    int index = xml()->readProfileIndex(m_onboardProFilePath.constData());
    QString name = m_mapOnboardProfile.key(index);
    // For example, a map {A: 2, B: 5} with a stored index of 7 picks 2, which is A. An empty map
    // leaves the name empty, and the handler then ignores it.
    if (name.isEmpty() && !m_mapOnboardProfile.isEmpty()) {
        // A profileIndex that names no profile: the lowest index.
        const QList<int> indexes = m_mapOnboardProfile.values();
        index = *std::min_element(indexes.begin(), indexes.end());
        name = m_mapOnboardProfile.key(index);
        qCInfo(lcUi).noquote() << QStringLiteral("On-board profileIndex names no profile: %1 chosen")
                    .arg(index);
    }
    {
        // The text is set without the signal so that the handler runs exactly once, even when the
        // text was already current.
        QSignalBlocker block(ui->comboBox_OnboardProfile);
        ui->comboBox_OnboardProfile->setCurrentText(name);
    }
    onOnboardProfileComboxCurrentIndexChanged(name);
}

// ---- layers ----------------------------------------------------------------------------------

void onboardController::onCurIndexChangedOn_board(int selIndex)
{
    // Any layer click drops the selected key. A value other than 0 or 1 changes only that and
    // leaves the layer as it was.
    m_onboardSelectKeyDec = -1;
    m_strOnboardSelectKeyCharacter.clear();
    if (selIndex == 0) {
        m_onboardLayerIndex = 0;
        showDefaultLayerKeys();
    } else if (selIndex == 1) {
        m_onboardLayerIndex = 1;
        showFn1LayerKeys();
    }
}

// The layer's look comes from refreshOnboardKeyLabels, which reads whichever file
// m_onboardLayerIndex points to.
void onboardController::showDefaultLayerKeys()
{
    if (!m_pOnboardPage)
        return;
    m_pOnboardPage->clearSelectedKey();
    m_pOnboardPage->resetKeyLabels(1);
    refreshOnboardKeyLabels();
}

// This is the same drawing as for the Default layer. The FN1 file is used because the caller set
// m_onboardLayerIndex to 1 first.
void onboardController::showFn1LayerKeys()
{
    showDefaultLayerKeys();
}

// Every label is reset and then redrawn from the bindings of the current profile in the current
// layer's file, so keys without a binding show no function.
void onboardController::refreshOnboardKeyLabels()
{
    if (!m_pOnboardPage)
        return;
    m_pOnboardPage->clearSelectedKey();
    m_pOnboardPage->resetKeyLabels(1);
    const QByteArray &file = currentOnboardLayerFile();
    const QByteArray profile = number(m_onboardProfileIndex);
    QStringList codes;
    xml()->readBoundKeyCodes(file.constData(), profile.constData(), &codes);
    // Both maps are taken by value, so the loop works on a stable snapshot.
    const QMap<int, SoftKeyboardButCustom *> keys = m_pOnboardPage->getKeyButtonMap();
    const QMap<int, QString> captions = m_state.keyCaptions;
    QSet<int> done;
    // Key codes that repeat are skipped after their first appearance, matching the rule that a
    // key's first item is the one that counts.
    for (const QString &code : qAsConst(codes)) {
        const int keyDec = code.toInt();
        // The first item of a key is the one that counts.
        if (done.contains(keyDec))
            continue;
        done.insert(keyDec);
        const auto binding = m_model->readBinding(file, m_onboardProfileIndex, keyDec);
        // A keyCode of -1 means there is no binding. Keys the view has no button for are skipped,
        // so stale entries in the file draw nothing.
        if (keyFunctionFrame::leadingInt(binding->keyCode) == -1 || !keys.contains(keyDec))
            continue;
        // As a side effect, m_onboardKeyFunctionInfo ends up holding the last binding that was
        // drawn.
        m_onboardKeyFunctionInfo = std::make_unique<keyFunctionInfo>(*binding);
        // The operate type picks the caption. For a remap the caption is the target key's caption
        // from m_state.keyCaptions; any other type gets an empty caption but keeps its kind.
        const int kind = keyFunctionFrame::leadingInt(binding->operateType);
        QString caption;
        switch (kind) {
        case KEY_OPERATE_REMAP: caption = captions.value(keyFunctionFrame::leadingInt(binding->Value)); break;
        case KEY_OPERATE_MACRO: caption = keyFunctionNames::macroMode(*binding); break;
        case KEY_OPERATE_COMBINATION: caption = keyFunctionNames::keyCombination(*binding, captions); break;
        case KEY_OPERATE_MULTIMEDIA: caption = keyFunctionNames::multimedia(*binding); break;
        case KEY_OPERATE_MOUSE: caption = keyFunctionNames::mouseFunction(*binding); break;
        default: break;
        }
        keys.value(keyDec)->setMappedKeyInfo(kind, caption);
    }
}

// ---- choosing the current profile --------------------------------------------------------

void onboardController::onOnboardProfileComboxCurrentIndexChanged(QString strCurrentText)
{
    // Names not in the map are ignored, which covers the empty name sent when no profile exists.
    if (!m_mapOnboardProfile.contains(strCurrentText))
        return;
    // The name and index change together, and every later read or write of a layer uses this
    // index.
    m_strOnboardProfileName = strCurrentText;
    m_onboardProfileIndex = m_mapOnboardProfile.value(strCurrentText);
    qCDebug(lcUi).noquote() << QStringLiteral("On-board [ComboxCurrentIndexChanged] strCurrentText:%1 "
                           "currentOnboardProfileIndex:%2")
                .arg(strCurrentText)
                .arg(m_onboardProfileIndex);
    // If the index cannot be saved, the choice still applies for this session; only the notice
    // tells the user.
    if (!xml()->writeProfileIndex(m_onboardProFilePath.constData(), m_onboardProfileIndex)) {
        // The config is shown and edited; the next opening shows the one before.
        qCInfo(lcUi).noquote() << QStringLiteral("On-board config %1 not remembered: %2")
                    .arg(m_onboardProfileIndex)
                    .arg(QFile::decodeName(m_onboardProFilePath));
        showNotice(QCoreApplication::translate(
            "DDevicePage", "The config chosen could not be saved: the on-board file could not be written"));
    }
    m_onboardSelectKeyDec = -1;
    m_strOnboardSelectKeyCharacter.clear();
    // The key pages are told the on-board profile index so that edits made there go to the same
    // profile.
    emit sigKeyPagesProfileIndex(m_onboardProfileIndex);
    refreshOnboardKeyLabels();
}

// ---- profiles ------------------------------------------------------------------------------

bool onboardController::addOnboardProfileDefaults(int index)
{
    // Both layers are always tried. The result is false if either one failed.
    bool saved = true;
    for (const QByteArray *file : {&m_onboardDefaultProFilePath, &m_onboardFN1ProFilePath})
        saved = addOnboardLayerDefaults(*file, index) && saved;
    return saved;
}

// For example, index 4 adds a profile named "Profile4" with key "4", plus the model's default
// bindings.
bool onboardController::addOnboardLayerDefaults(const QByteArray &file, int index)
{
    const QByteArray key = number(index);
    const QByteArray name = QStringLiteral("Profile%1").arg(index).toUtf8();
    // The config and its bindings in one save.
    xmlBatchScope batch(xml(), file.constData());
    bool changed = xml()->addProfile(file.constData(), key.constData(), name.constData(), "", "", 0);
    // The current profile is switched for the loop because addOnboardBinding writes to
    // m_onboardProfileIndex. It is switched back before returning.
    const int current = m_onboardProfileIndex;
    m_onboardProfileIndex = index;
    for (const onboardModelRules::fixedBinding &b : onboardModelRules::defaultBindings(currentModelName()))
        changed = addOnboardBinding(file, b.keyCode, b.keyChar, b.value) && changed;
    m_onboardProfileIndex = current;
    // The commit is evaluated first, so the batch is saved even when an add failed.
    return batch.commit() && changed;
}

// A layer without the profile is left alone and counts as removed, so removing a profile that is
// half there still succeeds.
bool onboardController::removeOnboardProfile(int index)
{
    const QByteArray key = number(index);
    bool removed = true;
    for (const QByteArray *file : {&m_onboardDefaultProFilePath, &m_onboardFN1ProFilePath})
        if (layerHasProfile(*file, index))
            removed = xml()->deleteElementByValue(file->constData(), key.constData()) && removed;
    return removed;
}

// The map and the combo both take the new profile, so lookups by name work right away.
void onboardController::addOnboardProfileToCombo(const QString &name, int index, bool makeCurrent)
{
    m_mapOnboardProfile.insert(name, index);
    {
        // The first item of an empty combo box becomes current by itself.
        QSignalBlocker block(ui->comboBox_OnboardProfile);
        ui->comboBox_OnboardProfile->addItem(name, index);
    }
    // When makeCurrent is set, the text is set without the signal and the handler runs once.
    // Otherwise the profile becomes current only when it is the combo's single item.
    if (makeCurrent) {
        {
            QSignalBlocker block(ui->comboBox_OnboardProfile);
            ui->comboBox_OnboardProfile->setCurrentText(name);
        }
        onOnboardProfileComboxCurrentIndexChanged(name);
    } else if (ui->comboBox_OnboardProfile->count() == 1) {
        // An empty combo box now shows this profile: it is the current one.
        onOnboardProfileComboxCurrentIndexChanged(name);
    }
}

// A success notice is held back while the files are not ready; a failure notice always shows.
void onboardController::onProfileCreateNew()
{
    if (createOnboardProfile())
        showOnboardNotice(QCoreApplication::translate("DDevicePage", "Create new config successful"));
    else
        showNotice(QCoreApplication::translate("DDevicePage", "Create new config failed"));
}

// The index and the name are both chosen free of every file, so the new profile clashes with no
// leftover entry.
bool onboardController::createOnboardProfile()
{
    qCDebug(lcUi).noquote() << QStringLiteral("On-board [CreateNew]");
    const int index = lowestFreeOnboardIndex();
    const QString name = freeOnboardProfileName(index);
    // The layers first: a listed profile always has both.
    const auto takeBack = [this, index] {
        if (!removeOnboardProfile(index))
            qCInfo(lcUi).noquote() << QStringLiteral("On-board profile %1 left in a layer file")
                        .arg(index);
    };
    if (!addOnboardProfileDefaults(index)) {
        takeBack();
        return false;
    }
    // The profile is listed only after both layers have it. A failure here takes the layers back,
    // so no layer holds an unlisted profile from this call.
    if (!xml()->addMacro(m_onboardProFilePath.constData(), number(index).constData(), name.toUtf8().constData())) {
        takeBack();
        return false;
    }
    // Making the new profile current saves its index and draws its empty layer.
    addOnboardProfileToCombo(name, index, true);
    return true;
}

void onboardController::onProfileExport()
{
    qCDebug(lcUi).noquote() << QStringLiteral("On-board [Export]");
    // When no desktop path was given, the system desktop folder is used.
    const QString start = m_desktopPath.isEmpty() ? questionSeam::desktopFolder() : m_desktopPath;
    // Without an export-target callback, or when the user cancels, the target is empty and nothing
    // happens.
    const QString target = m_areas.exportTarget ? m_areas.exportTarget(start, m_strOnboardProfileName) : QString();
    if (target.isEmpty())
        return;
    const QByteArray targetPath = QFile::encodeName(target);
    const QByteArray key = number(m_onboardProfileIndex);
    // The steps stop at the first failure: the file is created, then the Default layer is written,
    // then the FN1 layer, all under the current profile's key.
    const bool done = xml()->createXmlFile(targetPath.constData())
                      && xml()->exportProfile(m_onboardDefaultProFilePath.constData(), targetPath.constData(),
                                              key.constData(), false)
                      && xml()->exportProfile(m_onboardFN1ProFilePath.constData(), targetPath.constData(),
                                              key.constData(), true);
    showNotice(done ? QCoreApplication::translate("DDevicePage", "Export profile successful")
                    : QCoreApplication::translate("DDevicePage", "Export profile failed"));
}

void onboardController::onProfileImport()
{
    const QString start = m_desktopPath.isEmpty() ? questionSeam::desktopFolder() : m_desktopPath;
    const QString file =
        questionSeam::openFileName(m_page, QCoreApplication::translate("DDevicePage", "Open profile file"), start,
                                   QCoreApplication::translate("DDevicePage", "Profile files(*.xml)"));
    // Cancelling the dialog also ends here.
    if (file.isEmpty()) {
        showNotice(QCoreApplication::translate("DDevicePage", "Please select import file first"));
        return;
    }
    const QByteArray source = QFile::encodeName(file);
    xmlIndexList entries;
    // Entries whose key is not a number, or whose element is not named config, are skipped.
    // Doubled indexes count once.
    xml()->readProfileList(source.constData(), &entries);
    // Only `config` elements are layers; the two of the lowest indexes are taken.
    QList<int> indexes;
    for (const auto &entry : qAsConst(entries)) {
        bool ok = false;
        const int n = entry.first.toInt(&ok);
        const auto element = ok ? xml()->findElementByValue(source.constData(), entry.first.toLatin1().constData())
                                : nullptr;
        if (element && qstrcmp(element->Value(), "config") == 0 && !indexes.contains(n))
            indexes << n;
        qCDebug(lcUi).noquote() << QStringLiteral("key:%1 Value:%2").arg(entry.first, entry.second);
    }
    // For example, configs 7, 1 and 3 sort to [1, 3, 7]: 1 goes to the Default layer, 3 to the FN1
    // layer, and 7 is not used.
    std::sort(indexes.begin(), indexes.end());
    if (indexes.isEmpty()) {
        showNotice(QCoreApplication::translate("DDevicePage", "The file holds no on-board profile"));
        return;
    }
    // The imported profile gets a new local index and name, so it never overwrites an existing
    // profile.
    const int index = lowestFreeOnboardIndex();
    const QString name = freeOnboardProfileName(index);
    bool done = xml()->copyProfileWithIndex(m_onboardDefaultProFilePath.constData(), index, source.constData(),
                                            number(indexes.at(0)).constData());
    // If the file has a second config, it is copied into the FN1 layer under the new index.
    if (done && indexes.size() > 1) {
        done = xml()->copyProfileWithIndex(m_onboardFN1ProFilePath.constData(), index, source.constData(),
                                           number(indexes.at(1)).constData());
    } else if (done) {
        // No FN1 layer in the file: it starts as a new profile's.
        const QByteArray key = number(index);
        done = xml()->addProfile(m_onboardFN1ProFilePath.constData(), key.constData(),
                                 QStringLiteral("Profile%1").arg(index).toUtf8().constData(), "", "", 0);
        // The current profile is switched for the default bindings, as in addOnboardLayerDefaults.
        // Here `done &&` stops at the first failed binding.
        const int current = m_onboardProfileIndex;
        m_onboardProfileIndex = index;
        for (const onboardModelRules::fixedBinding &b : onboardModelRules::defaultBindings(currentModelName()))
            done = done && addOnboardBinding(m_onboardFN1ProFilePath, b.keyCode, b.keyChar, b.value);
        m_onboardProfileIndex = current;
    }
    // The list entry comes last, only after both layers hold the profile.
    if (done)
        done = xml()->addMacro(m_onboardProFilePath.constData(), number(index).constData(),
                               name.toUtf8().constData());
    if (!done) {
        // Nothing half-imported stays behind.
        if (!removeOnboardProfile(index))
            qCInfo(lcUi).noquote() << QStringLiteral("On-board profile %1 left in a layer file")
                        .arg(index);
        showNotice(QCoreApplication::translate("DDevicePage", "Import profile failed"));
        return;
    }
    // An imported profile does not become current unless the combo was empty.
    addOnboardProfileToCombo(name, index, false);
    showNotice(QCoreApplication::translate("DDevicePage", "Import profile successful"));
}

void onboardController::onProfileDelete()
{
    // The last profile cannot be deleted, so the map is never empty after a delete and firstKey()
    // below is always valid.
    if (m_mapOnboardProfile.size() <= 1) {
        showNotice(QCoreApplication::translate("DDevicePage", "Need keep at least one config"));
        return;
    }
    qCDebug(lcUi).noquote() << QStringLiteral("On-board [Delete]");
    // The index is taken now, because choosing another profile below changes
    // m_onboardProfileIndex.
    const int index = m_onboardProfileIndex;
    // The list first: when it cannot be saved, the profile stays whole.
    if (!xml()->deleteElementByValue(m_onboardProFilePath.constData(), number(index).constData())) {
        qCInfo(lcUi).noquote() << QStringLiteral("On-board profile %1 not deleted: %2")
                    .arg(index)
                    .arg(QFile::decodeName(m_onboardProFilePath));
        showNotice(QCoreApplication::translate("DDevicePage", "Delete config failed"));
        return;
    }
    // If the layers cannot be removed after the list entry is gone, the profile is no longer
    // listed but its keys stay in the files. The notice says so.
    const bool layersRemoved = removeOnboardProfile(index);
    QString first;
    {
        QSignalBlocker block(ui->comboBox_OnboardProfile);
        // The combo item is found by its index data rather than by name, and the name is found
        // from the index.
        const QString name = m_mapOnboardProfile.key(index);
        m_mapOnboardProfile.remove(name);
        const int item = ui->comboBox_OnboardProfile->findData(index);
        if (item >= 0)
            ui->comboBox_OnboardProfile->removeItem(item);
        // QMap keeps its keys sorted, so the profile chosen next is the one first by name, not the
        // next one in the combo.
        first = m_mapOnboardProfile.firstKey();
        ui->comboBox_OnboardProfile->setCurrentText(first);
    }
    onOnboardProfileComboxCurrentIndexChanged(first);
    if (layersRemoved) {
        showNotice(QCoreApplication::translate("DDevicePage", "Delete config successful"));
    } else {
        qCInfo(lcUi).noquote() << QStringLiteral("On-board profile %1: its layers were not removed").arg(index);
        showNotice(QCoreApplication::translate(
            "DDevicePage", "The config was deleted, but its keys could not be removed from the on-board files"));
    }
}

void onboardController::onProfileRestore()
{
    qCDebug(lcUi).noquote() << QStringLiteral("On-board [Restore]");
    // Each layer's old map goes and its defaults come in one save: a layer
    // that cannot be saved keeps its map.
    bool restored = true;
    // Restoring makes the profile's layer match a new profile's: the profile element with the
    // model's default bindings.
    for (const QByteArray *file : {&m_onboardDefaultProFilePath, &m_onboardFN1ProFilePath}) {
        xmlBatchScope batch(xml(), file->constData());
        // A layer without the profile gets it.
        if (!xml()->deleteElementByValue(file->constData(), number(m_onboardProfileIndex).constData()))
            qCInfo(lcUi).noquote() << QStringLiteral("On-board profile %1 was not in %2")
                        .arg(m_onboardProfileIndex)
                        .arg(QFile::decodeName(*file));
        // This opens its own batch on the same file inside the outer one.
        const bool added = addOnboardLayerDefaults(*file, m_onboardProfileIndex);
        // Every layer is tried; a failure in either one reports the restore as failed.
        restored = batch.commit() && added && restored;
    }
    refreshOnboardKeyLabels();
    showNotice(restored ? QCoreApplication::translate("DDevicePage", "Restore config successful")
                        : QCoreApplication::translate("DDevicePage", "Restore config failed"));
}

// Switching to the rename page is all this does. The Save and Cancel buttons finish the rename.
void onboardController::onProfileModifyName()
{
    qCDebug(lcUi).noquote() << QStringLiteral("On-board [ModifyName]");
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardModifyName);
    ui->lineEdit_OnboardModifyProfileName->setText(ui->comboBox_OnboardProfile->currentText());
}

// The name is taken through typedName. A result that is empty is refused.
void onboardController::on_pushButton_OnboardSave_clicked()
{
    const QString name = typedName(ui->lineEdit_OnboardModifyProfileName->text());
    if (name.isEmpty()) {
        showNotice(QCoreApplication::translate("DDevicePage", "Config name can't be empty"));
        return;
    }
    // Keeping the current name is allowed. Any other name must be free in both the map and the
    // list file.
    if (name != m_strOnboardProfileName && (m_mapOnboardProfile.contains(name) || onboardListHasName(name))) {
        showNotice(QCoreApplication::translate("DDevicePage", "The config name is already used"));
        return;
    }
    // The file is renamed first. The map, the member and the combo change only after the file is
    // saved.
    if (!xml()->renameElement(m_onboardProFilePath.constData(), number(m_onboardProfileIndex).constData(),
                              name.toUtf8().constData())) {
        showNotice(QCoreApplication::translate("DDevicePage", "Modify config name failed"));
        return;
    }
    m_mapOnboardProfile.remove(m_strOnboardProfileName);
    m_mapOnboardProfile.insert(name, m_onboardProfileIndex);
    m_strOnboardProfileName = name;
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardOperate);
    {
        QSignalBlocker block(ui->comboBox_OnboardProfile);
        // The combo item is found by index, so the old text does not matter.
        const int item = ui->comboBox_OnboardProfile->findData(m_onboardProfileIndex);
        if (item >= 0)
            ui->comboBox_OnboardProfile->setItemText(item, name);
    }
    showNotice(QCoreApplication::translate("DDevicePage", "Modify config name successful"));
}

// Cancel leaves the file, the map and the combo untouched.
void onboardController::on_pushButton_OnboardCancel_clicked()
{
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardOperate);
}

// ---- layouts and cleaning ---------------------------------------------------------------------

void onboardController::onConfigQWERTY() { loadOnboardLayout(1); }
// The layout numbers match applyOnboardLayout: 2 is Mac, 3 is Dvorak, and 1 (or any other value)
// is QWERTY.
void onboardController::onConfigMac() { loadOnboardLayout(2); }
void onboardController::onConfigDvorak() { loadOnboardLayout(3); }

// A success notice is held back while the files are not ready; a failure notice always shows.
void onboardController::loadOnboardLayout(int layout)
{
    if (applyOnboardLayout(layout))
        showOnboardNotice(QCoreApplication::translate("DDevicePage", "Fast config successful"));
    else
        showNotice(QCoreApplication::translate(
            "DDevicePage", "The layout could not be saved: the on-board file could not be written"));
}

bool onboardController::applyOnboardLayout(int layout)
{
    const QString model = currentModelName();
    // For example, a model "M" with layout 2 reads
    // ":/images/configDir/onboardDeviceConfig/M_DefMac.xml".
    const QString suffix = layout == 2 ? QStringLiteral("_DefMac.xml")
                           : layout == 3 ? QStringLiteral("_DefDvorak.xml")
                                         : QStringLiteral("_DefQWERTY.xml");
    const QString resource = QStringLiteral(":/images/configDir/onboardDeviceConfig/") + model + suffix;
    if (!QFile::exists(resource)) {
        // Nothing to load: the layer stays as it is.
        qCInfo(lcUi).noquote() << QStringLiteral("On-board layout missing: %1").arg(resource);
        return true;
    }
    // The store reads files from disk: the resource is read through a copy
    // beside the layer file.
    ScratchFolder scratch(QFile::decodeName(currentOnboardLayerFile()));
    // An empty path means the copy could not be made. That is reported as a failure with the layer
    // unchanged.
    const QString copy = scratch.copyOf(resource);
    if (copy.isEmpty())
        return false;
    const QByteArray copyPath = QFile::encodeName(copy);
    xmlIndexList entries;
    xml()->readProfileList(copyPath.constData(), &entries);
    for (const auto &entry : qAsConst(entries))
        qCDebug(lcUi).noquote() << QStringLiteral("key:%1 Value:%2").arg(entry.first, entry.second);
    // A resource with no profile leaves the layer unchanged and counts as done.
    if (entries.isEmpty())
        return true;
    const QByteArray &file = currentOnboardLayerFile();
    const QByteArray &other = otherOnboardLayerFile();
    const QByteArray profile = number(m_onboardProfileIndex);
    bool saved = true;
    {
        // The old map goes and the layout comes in one save: a failed one
        // keeps the old map.
        xmlBatchScope batch(xml(), file.constData());
        // A layer without the profile gets it.
        if (!xml()->deleteElementByValue(file.constData(), profile.constData()))
            qCInfo(lcUi).noquote() << QStringLiteral("On-board profile %1 was not in %2").arg(m_onboardProfileIndex).arg(QFile::decodeName(file));
        // Only the first profile in the resource is used. It is copied into the current layer
        // under the current profile index.
        saved = xml()->copyProfileWithIndex(file.constData(), m_onboardProfileIndex, copyPath.constData(),
                                            entries.first().first.toLatin1().constData());
        saved = batch.commit() && saved;
    }
    xml()->clearCache();
    // If the current layer could not be saved, the labels are redrawn from the file as it now is
    // and the other layer is not touched.
    if (!saved) {
        refreshOnboardKeyLabels();
        return false;
    }
    // The resource may have replaced the current layer's FN1 keys, so the other layer drops the
    // FN1 keys it had. On models with a fixed FN1 key, that key stays.
    const bool fixedFn1 = onboardModelRules::hasFixedFn1Key(model);
    {
        xmlBatchScope batch(xml(), other.constData());
        bool changed = true;
        for (const QString &code : onboardFn1KeyCodes(other))
            if (!(fixedFn1 && code.toInt() == onboardModelRules::fixedFn1KeyCode))
                changed = xml()->deleteKeyBinding(other.constData(), profile.constData(), code.toLatin1().constData())
                          && changed;
        // Both layers then get any fixed binding they lack. Keys that are already bound keep their
        // binding.
        changed = addFixedOnboardBindingsIfMissing(other) && changed;
        saved = batch.commit() && changed;
    }
    {
        // The current layer gets its missing fixed bindings in a save of its own, after the other
        // layer's.
        xmlBatchScope batch(xml(), file.constData());
        const bool added = addFixedOnboardBindingsIfMissing(file);
        saved = batch.commit() && added && saved;
    }
    refreshOnboardKeyLabels();
    return saved;
}

// This returns the key codes in the current profile of the given file that are remapped to the FN1
// value, each code once, in file order.
QStringList onboardController::onboardFn1KeyCodes(const QByteArray &file) const
{
    QStringList codes;
    QStringList out;
    const QByteArray profile = number(m_onboardProfileIndex);
    xml()->readBoundKeyCodes(file.constData(), profile.constData(), &codes);
    for (const QString &code : qAsConst(codes)) {
        if (out.contains(code))
            continue;
        const auto b = m_model->readBinding(file, m_onboardProfileIndex, code.toInt());
        // Only remap bindings count. Another function that happens to carry the same value is not
        // treated as FN1.
        if (keyFunctionFrame::leadingInt(b->operateType) == KEY_OPERATE_REMAP && keyFunctionFrame::leadingInt(b->Value) == kFn1Value)
            out << code;
    }
    return out;
}

void onboardController::onConfigCleanLayer()
{
    qCDebug(lcUi).noquote() << QStringLiteral("On-board [CleanLayer]");
    bool keep = false;
    // Before the files are ready no question is asked, and the FN1 keys are not kept.
    if (m_isOnboardFileReady)
        keep = questionSeam::askYesNo(m_page, QCoreApplication::translate("DDevicePage", "Tip"),
                                      QCoreApplication::translate(
                                          "DDevicePage", onboardModelRules::keepFnKeyQuestion(currentModelName())));
    const bool cleaned = cleanOnboardLayer(keep);
    refreshOnboardKeyLabels();
    if (cleaned)
        showOnboardNotice(QCoreApplication::translate("DDevicePage", "Clean layer successful"));
    else
        showNotice(QCoreApplication::translate(
            "DDevicePage", "The layer could not be cleaned: the on-board file could not be written"));
}

// For example, with keepFn1 false the current layer keeps only its fixed keys without FN1 (or just
// Fn on other models), and the other layer loses its FN1 keys.
bool onboardController::cleanOnboardLayer(bool keepFn1)
{
    const QString model = currentModelName();
    const QByteArray &file = currentOnboardLayerFile();
    const QByteArray &other = otherOnboardLayerFile();
    const QByteArray profile = number(m_onboardProfileIndex);
    // The other layer's FN1 keys and their characters are read before anything changes, so they
    // can be copied into the cleaned layer.
    const QStringList otherFn1 = onboardFn1KeyCodes(other);
    QMap<QString, QByteArray> otherFn1Chars;
    for (const QString &code : otherFn1)
        otherFn1Chars.insert(
            code, QByteArray(m_model->readBinding(other, m_onboardProfileIndex, code.toInt())->keyChar));
    // Models with a fixed FN1 key get their rule bindings back. Other models get a single Fn
    // binding.
    const bool fixedFn1 = onboardModelRules::hasFixedFn1Key(model);
    // The fixed keys once per file: FN1 only when kept, Esc always.
    const auto addFixedKeys = [&](const QByteArray &f) {
        bool added = true;
        for (const onboardModelRules::fixedBinding &b : onboardModelRules::defaultBindings(model)) {
            // FN1 bindings from the model rules are added only when the user chose to keep FN1;
            // the other fixed keys are always added.
            if (b.value == kFn1Value && !keepFn1)
                continue;
            if (!xml()->hasKeyBinding(f.constData(), profile.constData(), number(b.keyCode).constData()))
                added = addOnboardBinding(f, b.keyCode, b.keyChar, b.value) && added;
        }
        return added;
    };

    // The cleaned layer in one save: when it fails, both layers stay as
    // they were.
    bool saved = false;
    {
        xmlBatchScope batch(xml(), file.constData());
        // A layer without the profile gets it.
        if (!xml()->deleteElementByValue(file.constData(), profile.constData()))
            qCInfo(lcUi).noquote() << QStringLiteral("On-board profile %1 was not in %2").arg(m_onboardProfileIndex).arg(QFile::decodeName(file));
        // The profile is rebuilt empty under its usual name, "Profile" followed by its index.
        saved = xml()->addProfile(file.constData(), profile.constData(),
                                  QStringLiteral("Profile%1").arg(m_onboardProfileIndex).toUtf8().constData(),
                                  "", "", 0);
        saved = (fixedFn1 ? addFixedKeys(file) : addOnboardBinding(file, kFnValue, "Fn", kFnValue)) && saved;
        // Keeping FN1 copies the other layer's FN1 keys into this layer with their characters, so
        // the FN1 keys match on both layers. Keys that are already bound here are left as they
        // are.
        if (keepFn1)
            for (const QString &code : otherFn1)
                if (!xml()->hasKeyBinding(file.constData(), profile.constData(), code.toLatin1().constData()))
                    saved = addOnboardBinding(file, code.toInt(), otherFn1Chars.value(code).constData(), kFn1Value)
                            && saved;
        saved = batch.commit() && saved;
    }
    // If this save fails, the other layer has not been touched yet.
    if (!saved) {
        qCInfo(lcUi).noquote() << QStringLiteral("On-board layer not cleaned: %1").arg(QFile::decodeName(file));
        return false;
    }
    // Then the other layer: its fixed keys, and without the answer Yes no FN1 key.
    {
        xmlBatchScope batch(xml(), other.constData());
        // On models without a fixed FN1 key the other layer gets no fixed keys.
        bool changed = !fixedFn1 || addFixedKeys(other);
        // Without keeping FN1, the other layer's FN1 keys are removed too.
        if (!keepFn1)
            for (const QString &code : otherFn1)
                if (!(fixedFn1 && code.toInt() == kFnValue))
                    changed = xml()->deleteKeyBinding(other.constData(), profile.constData(),
                                                      code.toLatin1().constData())
                              && changed;
        saved = batch.commit() && changed;
    }
    if (!saved)
        qCInfo(lcUi).noquote() << QStringLiteral("On-board layer cleaned, but the other layer not saved: %1")
                    .arg(QFile::decodeName(other));
    return saved;
}

// ---- menus --------------------------------------------------------------------------------

void onboardController::dropOnboardView()
{
    // The open menu and the on-board view both go. The next entry into the on-board mode builds a
    // new view.
    closeOnboardMenu();
    delete m_pOnboardPage;
    m_pOnboardPage = nullptr;
}

// The arrow is hidden now and deleted later, because this may run from inside one of its own
// signals.
void onboardController::closeOnboardMenu()
{
    if (m_pOnboardMenuArrow) {
        m_pOnboardMenuArrow->hide();
        m_pOnboardMenuArrow->deleteLater();
        m_pOnboardMenuArrow = nullptr;
    }
}

// flag 1 opens the profile menu (create, export, import, delete, restore, rename). Any other flag
// opens the layer menu (three layouts and cleaning).
void onboardController::showOnboardMenu(int flag, int menuType, int height, QWidget *button)
{
    // A menu is made afresh for every opening (theme and language of the
    // moment); the previous one goes.
    closeOnboardMenu();
    // The menu has no parent; it becomes the arrow's centre widget below.
    auto *menu = new onboardProfileMenuToolWidget(flag);
    menu->setObjectName(QStringLiteral("onboardProfileMenuToolWidget"));
    menu->setMenuType(menuType);
    menu->setWindowOpacity(1.0);
    connect(menu, &onboardProfileMenuToolWidget::sigCloseMenuWidow, this, &onboardController::sigArrowCloseWanted);
    if (flag == 1) {
        connect(menu, &onboardProfileMenuToolWidget::sigProfileCreateNew, this, &onboardController::onProfileCreateNew);
        connect(menu, &onboardProfileMenuToolWidget::sigProfileExport, this, &onboardController::onProfileExport);
        connect(menu, &onboardProfileMenuToolWidget::sigProfileImport, this, &onboardController::onProfileImport);
        connect(menu, &onboardProfileMenuToolWidget::sigProfileDelete, this, &onboardController::onProfileDelete);
        connect(menu, &onboardProfileMenuToolWidget::sigProfileRestore, this, &onboardController::onProfileRestore);
        connect(menu, &onboardProfileMenuToolWidget::sigProfileModifyName, this, &onboardController::onProfileModifyName);
    } else {
        connect(menu, &onboardProfileMenuToolWidget::sigConfigQWERTY, this, &onboardController::onConfigQWERTY);
        connect(menu, &onboardProfileMenuToolWidget::sigConfigMac, this, &onboardController::onConfigMac);
        connect(menu, &onboardProfileMenuToolWidget::sigConfigDvorak, this, &onboardController::onConfigDvorak);
        connect(menu, &onboardProfileMenuToolWidget::sigConfigCleanLayer, this, &onboardController::onConfigCleanLayer);
    }
    // The arrow is a child of the page. The page hears of it through sigArrowShown before it is
    // placed and shown.
    auto *arrow = new ArrowWidget(0, m_page);
    arrow->setObjectName(QStringLiteral("onboardMenuArrow"));
    arrow->setSize(200, height);
    arrow->setArrowStartX(93);
    arrow->setCenterWidget(menu);
    m_pOnboardMenuArrow = arrow;
    emit sigArrowShown(arrow);
    // The point is the button's horizontal centre, 6 pixels above its bottom edge, in screen
    // coordinates.
    const QPoint g = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 6));
    // Half of the arrow's 200-pixel width is subtracted, so a button centred at x = 500 places the
    // arrow's left edge at x = 400, lifted 13 pixels.
    arrow->move(g - QPoint(100, 13));
    arrow->show();
    arrow->activateWindow();
}

void onboardController::on_pushButton_OnboardMoreOperate_clicked()
{
    // The profile menu always has menu type 1 and a height of 210.
    showOnboardMenu(1, 1, 210, ui->pushButton_OnboardMoreOperate);
}

void onboardController::on_pushButton_OnboardConfigMoreOperate_clicked()
{
    // The layer menu's type and height come from the model rules, since its entries depend on the
    // model.
    const QString model = currentModelName();
    showOnboardMenu(2, onboardModelRules::layerMenuType(model), onboardModelRules::layerMenuHeight(model),
                    ui->pushButton_OnboardConfigMoreOperate);
}

// This lets the page find the open menu. When no menu is open it is null.
QWidget *onboardController::onboardMenuPopup() const
{
    return m_pOnboardMenuArrow.data();
}

// ---- the FN1 key -------------------------------------------------------------------------

void onboardController::on_pushButton_Fn1Key_clicked()
{
    // The selection is set by a left or right click on the on-board view and cleared on every
    // profile, layer or mode change.
    if (m_onboardSelectKeyDec == -1) {
        showNotice(QCoreApplication::translate("DDevicePage", "Please select one Key first!"));
        return;
    }
    const QByteArray profile = number(m_onboardProfileIndex);
    const QByteArray code = number(m_onboardSelectKeyDec);
    bool saved = true;
    // FN1 is written to the same key in both layers, so the key keeps acting as FN1 whichever
    // layer is active.
    for (const QByteArray *file : {&m_onboardDefaultProFilePath, &m_onboardFN1ProFilePath}) {
        // Every item of the key goes, so that FN1 is the key's only one;
        // each layer in one save.
        xmlBatchScope batch(xml(), file->constData());
        // The loop stops when a delete fails, so a binding that cannot be deleted does not loop
        // forever.
        while (xml()->hasKeyBinding(file->constData(), profile.constData(), code.constData()))
            if (!xml()->deleteKeyBinding(file->constData(), profile.constData(), code.constData()))
                break;
        const bool added = addOnboardBinding(*file, m_onboardSelectKeyDec, "FN1", kFn1Value);
        // Only this layer's result is kept; the break below makes sure a failure is never
        // overwritten by the next layer.
        saved = batch.commit() && added;
        if (!saved) {
            // The default layer first: when it fails, neither layer changed.
            qCInfo(lcUi).noquote() << QStringLiteral("FN1 on key %1 not saved: %2")
                        .arg(m_onboardSelectKeyDec)
                        .arg(QFile::decodeName(*file));
            break;
        }
    }
    if (!saved) {
        refreshOnboardKeyLabels();
        showNotice(QCoreApplication::translate(
            "DDevicePage", "The FN1 key could not be set: the on-board file could not be written"));
        return;
    }
    // Only the clicked key's label changes; the rest of the view is not redrawn.
    if (m_pOnboardPage)
        if (SoftKeyboardButCustom *key = m_pOnboardPage->getKeyButtonMap().value(m_onboardSelectKeyDec))
            key->setMappedKeyInfo(0, QStringLiteral("FN1"));
    // The notice text comes from the model rules, which can give a different notice for each
    // model.
    showNotice(QCoreApplication::translate("DDevicePage", onboardModelRules::fnKeySetNotice(currentModelName())));
}

// ---- key clicks on the on-board view ------------------------------------------------------

void onboardController::onOnboardKeyboardClicked(int keyDec, QString keyCharacter)
{
    qCDebug(lcUi).noquote() << QStringLiteral("Mouse button press (Left) keyDec:%1 "
                                              "keyCharacter:%2")
                                   .arg(keyDec)
                                   .arg(keyCharacter);
    // Double quotes are removed from the caption the view passes.
    QString caption = keyCharacter;
    caption.remove(QLatin1Char('"'));
    // For key code 52 the stripped text is replaced by a fixed caption that holds both characters.
    if (keyDec == 52)
        caption = QStringLiteral("' \"");
    m_onboardSelectKeyDec = keyDec;
    m_strOnboardSelectKeyCharacter = caption;
    // The function page shown follows the key.
    const keyFunctionKind *kind = keyFunctionKindOfSelectPage(m_state.selectPage);
    // Only function kinds marked for on-board use follow the click. Other pages stay as they are.
    if (kind && kind->onboard)
        emit sigKeyFunctionChosen(kind->buttonId);
}

void onboardController::onKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter)
{
    // The key is selected before the menu opens, so "Empty" acts on the key that was
    // right-clicked.
    m_onboardSelectKeyDec = keyDec;
    m_strOnboardSelectKeyCharacter = keyCharacter;
    // The menu runs modally through exec() and is deleted right after it. The members point at it
    // only for that time.
    auto *menu = new QMenu();
    m_pRightClickMenu = menu;
    m_pEmptyKeyAction = menu->addAction(QCoreApplication::translate("DDevicePage", "Empty"));
    connect(m_pEmptyKeyAction, &QAction::triggered, this, &onboardController::onEmptyForKey);
    // A test picks the entry by its text through the question seam.
    QString answer;
    // When a test has an answer queued, the menu is never shown; a matching answer triggers the
    // action directly.
    if (questionSeam::answerFor(QStringLiteral("onboardKeyMenu"), &answer)) {
        if (answer == m_pEmptyKeyAction->text())
            m_pEmptyKeyAction->trigger();
    } else {
        menu->exec(QCursor::pos());
    }
    // The members are cleared along with the delete, so nothing points at the deleted menu or
    // action afterwards.
    delete menu;
    m_pRightClickMenu = nullptr;
    m_pEmptyKeyAction = nullptr;
}

void onboardController::onEmptyForKey()
{
    qCDebug(lcUi).noquote() << QStringLiteral("Menu [Empty key operate]");
    // Only the current layer is read; a key with keyCode -1 has no binding, and nothing is
    // changed.
    const QByteArray &file = currentOnboardLayerFile();
    const auto binding = m_model->readBinding(file, m_onboardProfileIndex, m_onboardSelectKeyDec);
    if (keyFunctionFrame::leadingInt(binding->keyCode) == -1)
        return;
    const QByteArray profile = number(m_onboardProfileIndex);
    const QByteArray code = number(m_onboardSelectKeyDec);
    // This layer first; an FN1 key leaves the other layer too.
    bool saved = xml()->deleteKeyBinding(file.constData(), profile.constData(), code.constData());
    // FN1 keys are written to both layers, so emptying one also removes it from the other layer's
    // profile, if it is there.
    if (saved && keyFunctionFrame::leadingInt(binding->operateType) == KEY_OPERATE_REMAP
        && keyFunctionFrame::leadingInt(binding->Value) == kFn1Value) {
        const QByteArray &other = otherOnboardLayerFile();
        if (xml()->hasKeyBinding(other.constData(), profile.constData(), code.constData()))
            saved = xml()->deleteKeyBinding(other.constData(), profile.constData(), code.constData());
    }
    // If the current layer could not be saved, the other layer is not touched; the labels are
    // redrawn from the files.
    if (!saved) {
        qCInfo(lcUi).noquote() << QStringLiteral("On-board key %1 not emptied: the layer file was not saved")
                    .arg(m_onboardSelectKeyDec);
        refreshOnboardKeyLabels();
        showNotice(QCoreApplication::translate(
            "DDevicePage", "The key could not be emptied: the on-board file could not be written"));
        return;
    }
    // On success only the emptied key's label is cleared.
    if (m_pOnboardPage)
        if (SoftKeyboardButCustom *key = m_pOnboardPage->getKeyButtonMap().value(m_onboardSelectKeyDec))
            key->setMappedKeyInfo(-1, QString());
    showNotice(QCoreApplication::translate("DDevicePage", "Empty the key successful"));
}

// The on-board mode is entered with no way back: the APP button is hidden and the on-board button
// is checked and disabled.
void onboardController::onIntoOnboardDelay500MS()
{
    ui->pushButton_AppMode->hide();
    ui->pushButton_OnboardMode->setChecked(true);
    ui->pushButton_OnboardMode->setEnabled(false);
    onCurIndexChangedSelMode(1);
}

// This is a copy of the current selection, layer and profile with both layer paths, for code
// outside the controller to work on.
onboardSelection onboardController::selection() const
{
    onboardSelection s;
    s.keyDec = m_onboardSelectKeyDec;
    s.keyCharacter = m_strOnboardSelectKeyCharacter;
    s.layerIndex = m_onboardLayerIndex;
    s.defaultLayerFile = m_onboardDefaultProFilePath;
    s.fn1LayerFile = m_onboardFN1ProFilePath;
    s.profileIndex = m_onboardProfileIndex;
    return s;
}
