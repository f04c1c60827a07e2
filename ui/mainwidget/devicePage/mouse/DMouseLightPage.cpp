/*
 * Builds the mouse lighting view: the model's picture as the frame's border image, LED dots placed
 * from the model's layout description, and three zone buttons with two link buttons. A zone button
 * calls selectRing, selectScroll or selectLogo, which set m_zone and emit sigSelectMouseLightType.
 * A link button writes its link through the xmlInterface store for the current profile path and
 * index. Only after a successful write does it update m_scrollLink or m_logoLink and emit the
 * matching link signal. setXmlInfo and setProfileIndex must come before loadLightLinkStatus or a
 * link click; without a store, links read as 0 and a save reports success without writing
 * anything.
 */
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"
#include "ui_DMouseLightPage.h"

#include "core/DDataManager.h"
#include "platform/log/logCategories.h"
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"   // lcUi
#include "ui/mainwidget/devicePage/mouse/DMousePage.h"         // picturePath
#include "core/layoutReader.h"
#include "ui/mainwidget/devicePage/keyboardView/mouseLightButtonCustom.h"
#include "ui/mainwidget/devicePage/mouse/mouseViewTheme.h"
#include "core/xmlInterface.h"

DMouseLightPage::DMouseLightPage(QString model, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMouseLightPage)
{
    // Registers the dot list type with the meta-type system so sigLightButtonsReplaced can carry
    // it, including over queued connections.
    qRegisterMetaType<QList<mouseLightButtonCustom *>>();
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(700, 280);
    ui->frame_Mouse->setStyleSheet(
        QStringLiteral("QFrame#frame_Mouse{border-image: url(\"%1\");}").arg(DMousePage::picturePath(model)));
    // The helper lines and the two link check boxes are hidden; the link push buttons take the
    // check boxes' place.
    for (QWidget *w : {static_cast<QWidget *>(ui->line_1), static_cast<QWidget *>(ui->line_2),
                       static_cast<QWidget *>(ui->line_Around), static_cast<QWidget *>(ui->line_Scroll),
                       static_cast<QWidget *>(ui->line_Logo), static_cast<QWidget *>(ui->checkBox_ScrollLink),
                       static_cast<QWidget *>(ui->checkBox_LogoLink)})
        w->hide();
    setTexts();
}

DMouseLightPage::~DMouseLightPage()
{
    delete ui;
}

void DMouseLightPage::setTexts()
{
    ui->toolButton_AroundType->setToolTip(tr("Light Around"));
    ui->toolButton_ScrollType->setToolTip(tr("Scroll"));
    ui->toolButton_LogoType->setToolTip(tr("Logo"));
}

void DMouseLightPage::retranslate()
{
    setTexts();
    ui->retranslateUi(this);
}

void DMouseLightPage::applyThemeStyle()
{
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    ui->frame_bg->setStyleSheet(QStringLiteral("QFrame#frame_bg{border: 1px solid %1;background-color: %1;}")
                                    .arg(mouseViewTheme::css(t.DeviceMouseBgColor)));
}

void DMouseLightPage::setXmlInfo(const char *profilePath, xmlInterface *xml)
{
    // A null path becomes empty, which hasStore treats as having no store; longer paths are cut to
    // 255 bytes.
    m_profilePath = QByteArray(profilePath ? profilePath : "").left(255);
    m_store = xml;
}

void DMouseLightPage::setFrameDisabled(int off)
{
    // Only the value 1 disables the frame holding the zone and link buttons; 0, 2 or any other
    // value enables it.
    ui->frame_4->setEnabled(off != 1);
}

// ---- LED dots ---------------------------------------------------------------------

void DMouseLightPage::loadMouseLightInfo(QString model)
{
    // m_loaded stays false unless the description is both read and parsed, so a failed reload
    // leaves the page unloaded and without dots.
    m_loaded = false;
    // The old dots are kept aside and not deleted yet, so whoever holds them can switch to the new
    // list first.
    const QList<mouseLightButtonCustom *> old = m_dots;
    m_dots.clear();
    bool ok = false;
    const QByteArray text = layoutReader::readFile(
        QStringLiteral(":/images/configDir/mouseInfo_") + model + QStringLiteral(".config"), &ok);
    mouseLayout layout;
    if (ok && layoutReader::parseMouse(text, &layout)) {
        for (const sideLedLayoutInfo &led : qAsConst(layout.leds)) {
            auto *dot = new mouseLightButtonCustom(this);
            dot->setButtonSize(led.Width, led.Height);
            // A negative width or height in the description gives a zero-sized geometry instead of
            // a negative one.
            dot->setGeometry(led.PosX, led.PosY, qMax(0, led.Width), qMax(0, led.Height));
            dot->setButtonPos(led.PosX, led.PosY);
            dot->setLedInfo(led.Index, led.validStatus);
            dot->show();
            m_dots.append(dot);
        }
        m_loaded = true;
    } else {
        qCInfo(lcUi) << "no readable mouse description for" << model << ": no LED dots";
    }
    // Whoever paints the old dots takes the new ones before the old go.
    if (!old.isEmpty() || !m_dots.isEmpty())
        emit sigLightButtonsReplaced(m_dots);
    // Deleting only after the signal means a directly connected receiver sees the new list while
    // the old dots still exist; when both lists are empty no signal is sent.
    qDeleteAll(old);
}

// ---- links -------------------------------------------------------------------------

void DMouseLightPage::loadLightLinkStatus()
{
    // The profile index reaches the store as its decimal text, so profile 3 is looked up as "3".
    const QByteArray key = QByteArray::number(m_profileIndex);
    m_scrollLink = hasStore() ? m_store->readLightLinkStatus(m_profilePath.constData(), key.constData(), 1) : 0;
    // Any value other than 1, including an error value from the store, counts as unlinked.
    m_scrollLink = m_scrollLink == 1 ? 1 : 0;
    ui->toolButton_AroundType->setChecked(m_scrollLink == 1);
    ui->toolButton_ScrollType->setChecked(m_scrollLink == 1);
    ui->pushButton_LinkScroll->setChecked(m_scrollLink == 1);
    emit sigScrollLinkStatus(m_scrollLink);
    m_logoLink = hasStore() ? m_store->readLightLinkStatus(m_profilePath.constData(), key.constData(), 2) : 0;
    m_logoLink = m_logoLink == 1 ? 1 : 0;
    ui->toolButton_AroundType->setChecked(m_logoLink == 1);
    ui->toolButton_LogoType->setChecked(m_logoLink == 1);
    ui->pushButton_LinkLogo->setChecked(m_logoLink == 1);
    emit sigLogoLinkStatus(m_logoLink);
    // Whatever the links read, the ring button ends checked; the scroll and logo buttons end
    // checked only where their link is 1. m_zone is left as it was.
    ui->toolButton_AroundType->setChecked(true);
}

void DMouseLightPage::selectRing()
{
    // Choosing the ring also shows each zone linked to it as checked, because linked zones follow
    // the ring.
    ui->toolButton_AroundType->setChecked(true);
    ui->toolButton_ScrollType->setChecked(m_scrollLink == 1);
    ui->toolButton_LogoType->setChecked(m_logoLink == 1);
    m_zone = 0;
    emit sigSelectMouseLightType(0);
}

void DMouseLightPage::selectScroll()
{
    ui->toolButton_ScrollType->setChecked(true);
    ui->toolButton_AroundType->setChecked(m_scrollLink == 1);
    // The logo shows as checked with the scroll wheel only when both links are on, which ties all
    // three zones together.
    ui->toolButton_LogoType->setChecked(m_scrollLink == 1 && m_logoLink == 1);
    m_zone = 1;
    emit sigSelectMouseLightType(1);
}

void DMouseLightPage::selectLogo()
{
    ui->toolButton_LogoType->setChecked(true);
    ui->toolButton_AroundType->setChecked(m_logoLink == 1);
    ui->toolButton_ScrollType->setChecked(m_scrollLink == 1 && m_logoLink == 1);
    m_zone = 2;
    emit sigSelectMouseLightType(2);
}

void DMouseLightPage::on_toolButton_AroundType_clicked()
{
    selectRing();
}

void DMouseLightPage::on_toolButton_ScrollType_clicked()
{
    selectScroll();
}

void DMouseLightPage::on_toolButton_LogoType_clicked()
{
    selectLogo();
}

// With no store this returns true, so the click changes only the page. A failed write is logged,
// reported through sigNotice, and returns false.
bool DMouseLightPage::saveLink(int zone, int state)
{
    if (!hasStore()
        || m_store->writeLightLinkStatus(m_profilePath.constData(), QByteArray::number(m_profileIndex).constData(), zone,
                                         state))
        return true;
    qCWarning(lcUi) << "the link of zone" << zone << "could not be saved: the stored link stays";
    emit sigNotice(tr("The light link could not be saved: the profile file could not be written"));
    return false;
}

void DMouseLightPage::on_pushButton_LinkScroll_clicked()
{
    // The button has already toggled when clicked fires, so isChecked gives the state being asked
    // for.
    const int state = ui->pushButton_LinkScroll->isChecked() ? 1 : 0;
    if (!saveLink(1, state)) {
        // After a failed save the button is put back to the stored link, and nothing else changes.
        ui->pushButton_LinkScroll->setChecked(m_scrollLink == 1);
        return;
    }
    m_scrollLink = state;
    emit sigScrollLinkStatus(state);
    // On linking, the logo zone stays selected through selectLogo; any other zone moves editing to
    // the ring. For example, m_zone 1 becomes 0 when the scroll wheel is linked.
    if (state == 1) {
        if (m_zone == 2) {
            selectLogo();
        } else {
            ui->toolButton_ScrollType->setChecked(true);
            selectRing();
        }
        ui->pushButton_LinkScroll->setChecked(true);
        // selectRing and selectLogo may leave the logo button unchecked, so a linked logo is
        // checked again here.
        if (m_logoLink == 1)
            ui->toolButton_LogoType->setChecked(true);
        return;
    }
    // On unlinking, the scroll button is cleared. If the logo is also unlinked, editing goes back
    // to the ring unless the logo button is checked, in which case zone 2 stays. A linked logo
    // leaves m_zone unchanged.
    ui->toolButton_ScrollType->setChecked(false);
    ui->pushButton_LinkScroll->setChecked(false);
    if (m_logoLink == 0) {
        if (!ui->toolButton_LogoType->isChecked()) {
            m_zone = 0;
            ui->toolButton_AroundType->setChecked(true);
        } else {
            m_zone = 2;
        }
    }
}

// Mirrors on_pushButton_LinkScroll_clicked with the logo (zone 2) and the scroll wheel swapped. A
// failed save restores the button from m_logoLink.
void DMouseLightPage::on_pushButton_LinkLogo_clicked()
{
    const int state = ui->pushButton_LinkLogo->isChecked() ? 1 : 0;
    if (!saveLink(2, state)) {
        ui->pushButton_LinkLogo->setChecked(m_logoLink == 1);
        return;
    }
    m_logoLink = state;
    emit sigLogoLinkStatus(state);
    if (state == 1) {
        if (m_zone == 1) {
            selectScroll();
        } else {
            ui->toolButton_LogoType->setChecked(true);
            selectRing();
        }
        ui->pushButton_LinkLogo->setChecked(true);
        if (m_scrollLink == 1)
            ui->toolButton_ScrollType->setChecked(true);
        return;
    }
    ui->toolButton_LogoType->setChecked(false);
    ui->pushButton_LinkLogo->setChecked(false);
    if (m_scrollLink == 0) {
        if (!ui->toolButton_ScrollType->isChecked()) {
            m_zone = 0;
            ui->toolButton_AroundType->setChecked(true);
        } else {
            m_zone = 1;
        }
    }
}

// The two check boxes stay hidden: the link buttons stand for them.
void DMouseLightPage::on_checkBox_ScrollLink_clicked() {}
void DMouseLightPage::on_checkBox_LogoLink_clicked() {}
