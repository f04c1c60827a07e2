/*
 * The first page of the main window. It puts a DHomeDeviceListWidget into its scroll area and
 * forwards the card clicks as sigHomePage. A device list arrives either through showDeviceList or
 * through its own sigHidDeviceListUpdateHome signal. The list from the signal is kept, so that
 * changeAppTheme can rebuild the cards in new colours. readLinks loads the link targets once at
 * construction; the buttons open them in the desktop's handler, and two buttons show a QR pop-up
 * above themselves.
 */
#include "ui/mainwidget/DHomePage.h"
#include "ui_DHomePage.h"

#include "core/defaultConfig.h"
#include "core/DDataManager.h"
#include "core/themeColorText.h"
#include "ui/mainwidget/ArrowWidget.h"
#include "ui/mainwidget/DHomeDeviceListWidget.h"
#include "ui/mainwidget/QRcodeShowTool.h"
#include "ui/mainwidget/focusRing.h"
#include "ui/mainwidget/frameBackground.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

DHomePage::DHomePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DHomePage)
{
    ui->setupUi(this);
    for (QPushButton *b : {ui->pushButton_Zelvik, ui->pushButton_JD, ui->pushButton_TaoBao,
                           ui->pushButton_WeChatPublic, ui->pushButton_WeiBo})
        b->setCursor(Qt::PointingHandCursor);

    // The device-list page is held at 1000 pixels wide.
    ui->page_DeviceListShow->setFixedWidth(1000);
    ui->gridLayout->setVerticalSpacing(60);

    m_listWidget = new DHomeDeviceListWidget(ui->scrollAreaWidgetContents);
    ui->scrollAreaWidgetContents->layout()->addWidget(m_listWidget);
    connect(m_listWidget, &DHomeDeviceListWidget::sigHidStructInfoListWidget, this, &DHomePage::sigHomePage);
    // A list sent through the signal reaches the same slot that a direct call does, and is stored.
    connect(this, &DHomePage::sigHidDeviceListUpdateHome, this, &DHomePage::onHidDeviceListUpdateHome);

    // DirectConnection runs the slot inside the label's emit. The slot ignores the href it is
    // given and opens the stored link.
    connect(ui->label_CompanyLink, &QLabel::linkActivated, this, &DHomePage::onLickActivited, Qt::DirectConnection);
    connect(ui->label_CompanyLink_EN, &QLabel::linkActivated, this, &DHomePage::onLickActivited_EN,
            Qt::DirectConnection);

    // focusRing::attachToAll comes after readLinks, so it sees every widget the form has made.
    readLinks(defaultConfig::shippedPath());
    focusRing::attachToAll(this);
}

DHomePage::~DHomePage()
{
    delete ui;
}

void DHomePage::readLinks(const QString &iniPath)
{
    const defaultConfig defaults(iniPath);
    m_webLink = defaults.webUrl();
    m_jdLink = defaults.jdUrl();
    m_taoBaoLink = defaults.taoBaoUrl();

    // frame_Link holds the strip of link buttons.
    ui->frame_Link->setVisible(defaults.showHomeLinks());

    // The company link line leads to the page the ini names; with no page
    // named there is nothing to show, and the line is hidden.
    m_companyLink = defaults.mainPageCompanyLink();
    m_companyLinkEn = defaults.mainPageCompanyLinkEn();
    // With no English link configured, the English label leads to the same page.
    if (m_companyLinkEn.isEmpty())
        m_companyLinkEn = m_companyLink;
    if (defaults.showMainPageCompanyLink() && !m_companyLink.isEmpty()) {
        setCompanyLinkTexts();
        ui->label_CompanyLink->setAlignment(Qt::AlignCenter);
        ui->label_CompanyLink_EN->setAlignment(Qt::AlignCenter);
        ui->frame_4->show();
    } else {
        ui->frame_4->hide();
    }
    // The English label is hidden in both branches, so only label_CompanyLink is ever visible.
    ui->label_CompanyLink_EN->hide();
}

void DHomePage::setCompanyLinkTexts()
{
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    // %1 is the link text, %2 the link colour and %3 the font family. The href is only a marker,
    // because the slots open the stored link instead.
    const QString linkTemplate = tr("<span style=\"font-family:\"%3\";font-size:14pt; color:#ff6666;\"></span>"
                                    "<a href=\"Company|%1|\"><span style=\"font-size:14pt; "
                                    "text-decoration:underline; color:rgb(%2);\">%1</span>");
    // The text is escaped, so a "&" or "<" in the link shows as written.
    ui->label_CompanyLink->setText(linkTemplate.arg(m_companyLink.toHtmlEscaped(), theme.TextCheckedColor,
                                                    theme.TextFont));
    ui->label_CompanyLink_EN->setText(linkTemplate.arg(m_companyLinkEn.toHtmlEscaped(), theme.TextCheckedColor,
                                                       theme.TextFont));
}

void DHomePage::showDeviceList(const QList<hidStructInfo> &list)
{
    // An empty list switches to the tip page and leaves the old cards in the list widget, unseen.
    if (list.isEmpty()) {
        ui->stackedWidget->setCurrentWidget(ui->page_TipShow);
        return;
    }
    // One device shows all four padding frames. Two devices show only the top and bottom ones.
    // Three or more show none.
    const int n = list.size();
    ui->frame_Top->setVisible(n <= 2);
    ui->frame_Bottom->setVisible(n <= 2);
    ui->frame_Left->setVisible(n == 1);
    ui->frame_Right->setVisible(n == 1);
    ui->stackedWidget->setCurrentWidget(ui->page_DeviceListShow);
    m_listWidget->setDeviceList(list);
}

void DHomePage::onHidDeviceListUpdateHome(QList<hidStructInfo> hidStructInfoList)
{
    // Kept so that changeAppTheme can rebuild the cards from it.
    m_deviceList = hidStructInfoList;
    showDeviceList(m_deviceList);
}

void DHomePage::changeAppTheme()
{
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    using themeColorText::toColor;
    // The page's frame and the links' dividing line are painted: a sheet on
    // the frame would restyle every widget of the page.
    frameBackground::of(ui->frame, false)->setColours(toColor(theme.HomeBgColor));
    ui->scrollArea->setStyleSheet(QStringLiteral("QScrollArea#scrollArea{background-color: rgb(%1);}")
                                      .arg(theme.HomeBgColor));
    ui->scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents{background-color: rgb(%1);}").arg(theme.HomeBgColor));
    ui->widget_4->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{background: transparent; width: 3px; margin: 3px 0px 3px 0px;}"
                       "QScrollBar::handle:vertical{background: rgba(0, 0, 0, 20%); min-height: 20px; border-radius: 1px;}"
                       "QScrollBar::handle:vertical:hover{background: rgba(0, 0, 0, 30%);}"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical"
                       "{background: rgb(%1); border-radius: 3px;}")
            .arg(theme.HomeScrollBarBgColor));
    frameBackground::of(ui->frame_Link, Qt::LeftEdge, 3)->setColours(QColor(), toColor(theme.HomeScrollBarBgColor));
    ui->label_Tip->setStyleSheet(QStringLiteral("QLabel#label_Tip{color: rgb(%1);}").arg(theme.TextCheckedColor));
    QFont tipFont = DDataManager::getInstance()->getFont(0);
    tipFont.setPointSize(22);
    ui->label_Tip->setFont(tipFont);

    // New cards read the theme in their constructor, so re-showing the stored list restyles them.
    // An empty stored list shows the tip page.
    onHidDeviceListUpdateHome(m_deviceList);
    setCompanyLinkTexts();
}

void DHomePage::updateAllUi()
{
    // retranslateUi resets the form's texts, so the link HTML is set again afterwards.
    ui->retranslateUi(this);
    setCompanyLinkTexts();
}

void DHomePage::openLink(const QString &link)
{
    // An empty link, such as an unconfigured company link, opens nothing.
    if (link.isEmpty())
        return;
    // TolerantMode accepts some malformed input instead of rejecting it.
    QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
}

void DHomePage::on_pushButton_Zelvik_clicked()
{
    openLink(m_webLink);
}

void DHomePage::on_pushButton_JD_clicked()
{
    openLink(m_jdLink);
}

void DHomePage::on_pushButton_TaoBao_clicked()
{
    openLink(m_taoBaoLink);
}

void DHomePage::onLickActivited(QString)
{
    openLink(m_companyLink);
}

void DHomePage::onLickActivited_EN(QString)
{
    openLink(m_companyLinkEn);
}

void DHomePage::on_pushButton_WeChatPublic_clicked()
{
    showQrPopup(ui->pushButton_WeChatPublic, QStringLiteral(":/images/LoadImages/WeChatQR.png"));
}

void DHomePage::on_pushButton_WeiBo_clicked()
{
    showQrPopup(ui->pushButton_WeiBo, QStringLiteral(":/images/LoadImages/WeiBoQR.png"));
}

void DHomePage::showQrPopup(QPushButton *button, const QString &picture)
{
    // One pop-up at a time: the previous one goes with the new click.
    if (m_qrPopup)
        m_qrPopup->deleteLater();

    // The QR image is parented to the page and then placed inside the arrow frame.
    auto *qr = new QRcodeShowTool(this);
    qr->setWindowOpacity(1);
    qr->setQRcodeImage(picture);

    m_qrPopup = new ArrowWidget(1, this);
    m_qrPopup->setSize(200, 200);
    m_qrPopup->setArrowStartX(93);
    m_qrPopup->setCenterWidget(qr);

    // The anchor is the button's centre, 5 pixels above its bottom. For a 40×30 button at global
    // (500, 800) the anchor is (520, 825), and the pop-up moves to (420, 600). Its 200-pixel width
    // is centred on the button, and its bottom edge lies on the button's top.
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 5));
    m_qrPopup->move(anchor - QPoint(100, button->height() + 195));
    m_qrPopup->show();
    m_qrPopup->activateWindow();
}

void DHomePage::mouseMoveEvent(QMouseEvent *event)
{
    // Accepted here, so mouse moves over the page do not propagate to the parent widgets,
    // including the main window's move handling.
    event->accept();
}
