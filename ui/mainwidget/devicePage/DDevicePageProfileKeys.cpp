// The device page's PC profiles as keys see them: a key's profile switch acts
// on the device whose key it is; deleting a profile names the keys that
// switch to it and asks; the profile list and its editor follow every change
// of the current profile; the marks, chips and key pages are read again when
// bindings change behind them.

#include "DDevicePage.h"
#include "onboardController.h"
#include "keyFunctionController.h"
#include "ui_DDevicePage.h"
#include "mouseController.h"

#include "DCustomEventListPage.h"
#include "DDeviceKeyboardLink.h"
#include "DMousePage.h"
#include "MainHidInterFace.h"
#include "hidReportData.h"
#include "keyBindingReferences.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "profileFiles.h"
#include "profileListItem.h"
#include "questionSeam.h"
#include "xmlInterface.h"

#include <QFile>
#include <QMap>

#include <algorithm>

namespace {

const char *const kProfileIndexProperty = "profileIndex";

} // namespace

// ---- switching by key --------------------------------------------------------------------

void DDevicePage::onCustomEventChangProfile(int changeProfileIndex)
{
    // The link whose key asked; a direct call speaks for the shown device.
    auto *from = qobject_cast<DDeviceKeyboardLink *>(sender());
    DDeviceKeyboardLink *link = from ? from : m_pCurrentKeyboardLink;
    if (!link)
        return;
    if (link != m_pCurrentKeyboardLink) {
        switchProfileOfHiddenDevice(link, changeProfileIndex);
        return;
    }
    QMap<QString, QString> profiles;
    m_pXmlInterface->readProfileList(m_proFilePath.constData(), &profiles);
    if (!profiles.contains(QString::number(changeProfileIndex))) {
        logLine(QStringLiteral("Switch profile by key: profile %1 does not exist, ignored").arg(changeProfileIndex));
        showNotice(tr("The profile this key switches to was deleted"));
        return;
    }
    m_pCurrentKeyboardLink->setCurrentProfileIndex(changeProfileIndex);
    if (deviceType() == 0) {
        // The key tips follow the switch as they follow a row's selection.
        if (m_pKeyboardPage)
            m_pKeyboardPage->setProfileIndex(changeProfileIndex);
        // The file's current index is saved with the profile's own writes.
        applyKeyboardProfile(changeProfileIndex, true);
    } else {
        m_pXmlInterface->writeProfileIndex(m_proFilePath.constData(), changeProfileIndex);
        m_mouse->applyMouseProfile(changeProfileIndex);
    }
    followCurrentProfile(true);
}

void DDevicePage::switchProfileOfHiddenDevice(DDeviceKeyboardLink *link, int profileIndex)
{
    const QByteArray path = link->profilePath();
    QMap<QString, QString> profiles;
    if (!path.isEmpty())
        m_pXmlInterface->readProfileList(path.constData(), &profiles);
    if (!profiles.contains(QString::number(profileIndex))) {
        logLine(QStringLiteral("Switch profile by key on %1: profile %2 does not exist, ignored")
                    .arg(QString::fromUtf8(link->hidInfo().hidName))
                    .arg(profileIndex));
        showNotice(tr("The profile this key switches to was deleted"));
        return;
    }
    link->setCurrentProfileIndex(profileIndex);
    if (!m_pXmlInterface->writeProfileIndex(path.constData(), profileIndex))
        logLine(QStringLiteral("---------- *** Profile %1 could not be saved: %2 *** ----------")
                    .arg(profileIndex)
                    .arg(QFile::decodeName(path)));
    // A keyboard that is not shown gets its keys' and side light from the
    // profile at once; the rest of the profile is applied when it is shown.
    MainHidInterFace *hid = link->getMainHidInterFace();
    if (link->hidInfo().type != 0 || !hid || !hid->isHidOpen())
        return;
    const QByteArray key = QByteArray::number(profileIndex);
    for (int zone = 0; zone < 2; ++zone) {
        const int type = m_pXmlInterface->readLightUsingIndex(path.constData(), key.constData(), zone);
        // Custom colours and the music effect need the page's engine.
        if (zone == 0 && (type == LED_EFFECT_CUSTOM || type == LED_EFFECT_MUSICAL_RHYTHM))
            continue;
        colorInfoData light;
        if (!m_pXmlInterface->readLightItem(path.constData(), key.constData(), zone, type, &light))
            continue;
        hidReportData report = zone == 0 ? hidReport::keyboardLightMode(lightModeFieldsOf(light))
                                         : hidReport::sideLightMode(lightModeFieldsOf(light));
        if (hid->hidWriteData(report.bytes(), hidReportData::size) < 0)
            logLine(QStringLiteral("USB serial port [Write Led] Failed ..."));
    }
}

// ---- the list and its editor ---------------------------------------------------------------

void DDevicePage::fillProfileEditor(int profileIndex)
{
    proFileInfo info;
    if (m_pXmlInterface && !m_proFilePath.isEmpty())
        m_pXmlInterface->readProfileInfo(m_proFilePath.constData(), QByteArray::number(profileIndex).constData(),
                                         &info);
    ui->textEdit_profileName->setText(QString::fromUtf8(info.name));
    ui->textEdit_profileLinkProgram->setText(QString::fromUtf8(info.proFileAppName));
    ui->textEdit_profileName->setProperty(kProfileIndexProperty, profileIndex);
}

int DDevicePage::profileEditorIndex() const
{
    const QVariant shown = ui->textEdit_profileName->property(kProfileIndexProperty);
    return shown.isValid() ? shown.toInt() : m_currentProfileIndex;
}

void DDevicePage::followCurrentProfile(bool rememberRow)
{
    const QString current = QString::number(m_currentProfileIndex);
    profileListItem *shown = nullptr;
    for (profileListItem *row : qAsConst(m_listProfileItem)) {
        const bool selected = row->profileIndex() == current;
        row->setSelected(selected);
        if (selected)
            shown = row;
    }
    if (rememberRow)
        m_pSelectProfileItem = shown;
    fillProfileEditor(m_currentProfileIndex);
}

// ---- deleting ------------------------------------------------------------------------------

void DDevicePage::onDeleteProfile(QString strProfileIndex, QString strProfileName)
{
    Q_UNUSED(strProfileName)
    if (!m_pXmlInterface || m_proFilePath.isEmpty())
        return;
    const profileFiles::deletion plan = m_pProfileFiles->planDeletion(m_proFilePath, strProfileIndex);
    if (plan.status == profileFiles::outcome::Missing) {
        showNotice(tr("This profile was deleted"));
        loadProfileList(3);
        return;
    }
    if (plan.status == profileFiles::outcome::LastOne) {
        showNotice(tr("Need keep at least one profile"));
        return;
    }
    // The keys of the other profiles (and of the on-board layers) that
    // switch to this one go back to their default with it.
    QString question = tr("Whether to delete the profile \"%1\"?").arg(plan.name);
    if (!plan.keys.isEmpty())
        question += QLatin1Char('\n')
                    + tr("These keys switch to it and go back to their default: %1")
                          .arg(keyBindingReferences::describe(plan.keys, false));
    if (!questionSeam::askYesNo(this, tr("Tip"), question, QStringLiteral("deleteProfile")))
        return;
    if (!m_pProfileFiles->remove(m_proFilePath, strProfileIndex, plan)) {
        showNotice(tr("Delete profile failed"));
        loadProfileList(3);
        return;
    }
    const int number = strProfileIndex.toInt();
    const bool wasCurrent = number == m_currentProfileIndex;
    loadProfileList(3);
    showNotice(tr("Delete profile successful"));
    if (wasCurrent && !m_listProfileItem.isEmpty()) {
        // The first row (the lowest index in text order) becomes current.
        m_isProfileDeleted = true;
        onProfileItemMouseClicked(m_listProfileItem.first()->profileIndex(), QString());
    } else {
        reloadKeyBindingsShown();
    }
}

// ---- bindings changed behind the page --------------------------------------------------------

void DDevicePage::markBoundKeys(int profileIndex)
{
    if (!m_pKeyboardPage)
        return;
    const QMap<int, keyboardButCustom *> keys = m_pKeyboardPage->getKeyButtonMap();
    for (const QString &code : qAsConst(m_listBindKeyDec))
        if (keyboardButCustom *k = keys.value(code.toInt()))
            k->setHaveCustom(false);
    QStringList bound;
    m_pXmlInterface->readBoundKeyCodes(m_proFilePath.constData(), QByteArray::number(profileIndex).constData(), &bound);
    m_listBindKeyDec.clear();
    for (const QString &code : qAsConst(bound)) {
        m_listBindKeyDec.append(code);
        if (m_stopPageIndexp == 0 || m_stopPageIndexp == 2)
            if (keyboardButCustom *k = keys.value(code.toInt()))
                k->setHaveCustom(true);
    }
    m_pKeyboardPage->updateKeyNames();
}

void DDevicePage::onKeyBindingsChangedElsewhere()
{
    reloadKeyBindingsShown();
}

void DDevicePage::reloadKeyBindingsShown()
{
    if (!m_pXmlInterface || m_proFilePath.isEmpty() || !QFile::exists(QFile::decodeName(m_proFilePath)))
        return;
    if (deviceType() != 0) {
        // The mouse gets every button whose binding changed (its own
        // function where the binding went).
        m_mouse->reloadMouseButtons();
        return;
    }
    markBoundKeys(m_currentProfileIndex);
    if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList)
        m_keyFunctionController->customEventListPage()->rebuildList(m_pXmlInterface, m_proFilePath.constData(), m_currentProfileIndex,
                                            m_mapSoftKeyCaption);
    loadKeyFunctionPages();
    // The selected key's page shows what the key does now.
    if (m_selectKeyDec != -1 && m_stopPageIndexp == 0 && m_onboard->deviceWorkMode() == 0)
        m_keyFunctionController->onKeyboardClicked(m_selectKeyDec, m_strSelectKeyCharacter);
}
