/*
 * A key-function page that binds a key to switching profile. loadKeyFunction fills the combo box
 * from the device's profile list, with the name as text and the index as item data, and selects
 * the key's stored target or marks it deleted. validate rejects no choice and a profile no longer
 * in the file. binding stores the chosen index with the switch-profile type.
 */
#include "ui/mainwidget/devicePage/keyFunction/DChangProfilePage.h"
#include "ui/mainwidget/dropDownListName.h"
#include "ui_DChangProfilePage.h"

#include "ui/mainwidget/devicePage/keyFunction/missingTarget.h"

#include "core/DDataManager.h"
#include "core/profileListOrder.h"
#include "core/xmlInterface.h"

#include <QSignalBlocker>

DChangProfilePage::DChangProfilePage(QWidget *parent)
    : keyFunctionPage(parent)
    , ui(new Ui::DChangProfilePage)
{
    ui->setupUi(this);
    // The label sits under the combo box's frame and says when the key's profile is gone.
    m_missingProfile = missingTarget::addLabel(ui->verticalLayout_17, ui->frame_4);
    nameDropDownList(ui->comboBox_Profile, "DChangProfilePage", QT_TRANSLATE_NOOP("DChangProfilePage", "Profiles"));
    applyTheme();
}

DChangProfilePage::~DChangProfilePage()
{
    delete ui;
}

void DChangProfilePage::retranslate()
{
    ui->retranslateUi(this);
}

void DChangProfilePage::applyTheme()
{
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    setStyleSheet(keyFunctionStyle::plainFrames({QStringLiteral("frame_4"), QStringLiteral("frame")}));
    ui->label_2->setStyleSheet(QStringLiteral("QLabel{color: rgb(%1); font: bold 10pt \"%2\";}").arg(t.TextDefaultColor, t.TextFont));
    ui->comboBox_Profile->setStyleSheet(keyFunctionStyle::comboBox(t));
    ui->frame->setStyleSheet(keyFunctionStyle::buttonFrame(t));
}

int DChangProfilePage::chosenProfile() const
{
    // With nothing selected (index -1) the result is 0; otherwise it is the item's index text as a
    // number.
    return ui->comboBox_Profile->currentIndex() >= 0 ? ui->comboBox_Profile->currentData().toInt() : 0;
}

void DChangProfilePage::loadKeyFunction()
{
    // Blocking signals keeps the clear and the refill from firing the combo box's index-change
    // slot.
    const QSignalBlocker block(ui->comboBox_Profile);
    ui->comboBox_Profile->clear();
    m_mapProfile.clear();
    if (m_frame.hasFiles()) {
        // In the order of the profile list.
        QMap<QString, QString> profiles;
        m_frame.xml->readProfileList(m_frame.profileFilePath.constData(), &profiles);
        for (const auto &profile : profileListOrder::byName(profiles)) {
            ui->comboBox_Profile->addItem(profile.second, profile.first);
            m_mapProfile.insert(profile.first.toInt(), profile.second);
        }
    }
    // The first profile is chosen by default, and none when the list is empty.
    ui->comboBox_Profile->setCurrentIndex(ui->comboBox_Profile->count() > 0 ? 0 : -1);
    // The deleted-profile note is cleared before the stored binding is checked again.
    missingTarget::show(m_missingProfile, QString());
    const storedBinding binding = m_frame.readBinding();
    if (binding.exists && binding.operateType == KEY_OPERATE_SWITCH_PROFILE) {
        // By the index: two profiles may share a name. A profile that is
        // gone is said so, and none is chosen in its place.
        const int item = ui->comboBox_Profile->findData(QString::number(keyFunctionFrame::leadingInt(binding.value)));
        ui->comboBox_Profile->setCurrentIndex(item);
        if (item < 0)
            missingTarget::show(m_missingProfile, tr("Profile deleted"));
    }
}

void DChangProfilePage::on_comboBox_Profile_currentIndexChanged(const QString &) {}

bool DChangProfilePage::validate(QString *error)
{
    if (!keyFunctionPage::validate(error))
        return false;
    const int profile = chosenProfile();
    // No choice gives 0, and the message depends on whether the list has any profiles.
    if (profile <= 0) {
        if (error)
            *error = ui->comboBox_Profile->count() > 0 ? tr("Please choose a profile") : tr("There is no profile to switch to");
        return false;
    }
    // The list may be older than the file: a profile deleted since is never
    // bound (a later profile may get its number).
    if (!missingTarget::hasProfile(m_frame.xml, m_frame.profileFilePath, profile)) {
        if (error)
            *error = tr("This profile was deleted");
        // Reloading brings the list in line with the file, and the key's stored target may now
        // show as deleted.
        loadKeyFunction();
        return false;
    }
    return true;
}

storedBinding DChangProfilePage::binding() const
{
    storedBinding out;
    out.operateType = KEY_OPERATE_SWITCH_PROFILE;
    out.value = QByteArray::number(chosenProfile());
    return out;
}

