/*
 * Builds the device page's top row from its designer form, hides two of its buttons, and turns a
 * left press on the profile caption into a call to a handler set from outside. applyTheme restyles
 * the row's frames through the given background function, then colours and fonts the caption.
 */
#include "ui/mainwidget/devicePage/deviceListArea.h"
#include "ui_deviceListArea.h"

#include "core/themeColorData.h"
#include "ui/mainwidget/focusRing.h"

#include <QMouseEvent>

deviceListArea::deviceListArea(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::deviceListArea)
{
    ui->setupUi(this);
    ui->pushButton_MoreOperate->hide();
    ui->pushButton_Test->hide();
    // Without this filter the caption's presses never reach eventFilter, so a handler given to
    // setCaptionPressHandler would never run.
    ui->label_currentProfileName->installEventFilter(this);
    focusRing::attach(ui->scrollArea);
}

deviceListArea::~deviceListArea()
{
    delete ui;
}

void deviceListArea::retranslate()
{
    ui->retranslateUi(this);
}

void deviceListArea::applyTheme(const themeColorData &t, const QFont &captionFont,
                                const areaTheme::Background &background)
{
    background(ui->frame_ConfigSelect, QStringLiteral("QFrame#frame_ConfigSelect"), t.DeviceListAreaDefaultBgColor);
    background(ui->scrollArea, QStringLiteral("QScrollArea#scrollArea"), QStringLiteral("0,0,0,1"));
    background(ui->scrollAreaWidgetContents, QStringLiteral("QWidget#scrollAreaWidgetContents"),
               t.DeviceListAreaDefaultBgColor);
    ui->label_currentProfileName->setStyleSheet(
        QStringLiteral("QLabel#label_currentProfileName{color: rgb(%1);}").arg(t.TextDefaultColor));
    ui->label_currentProfileName->setFont(captionFont);
}

void deviceListArea::setProfileCaption(const QString &name)
{
    ui->label_currentProfileName->setText(name);
}

void deviceListArea::setListEnabled(bool on)
{
    ui->scrollArea->setEnabled(on);
}

void deviceListArea::setCaptionPressHandler(std::function<bool()> handler)
{
    m_captionPressed = std::move(handler);
}

bool deviceListArea::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left press on the caption, with a handler set, is taken; the handler's return decides
    // whether the press stops here. Every other event goes on to QWidget's filter.
    if (watched == ui->label_currentProfileName && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && m_captionPressed)
        return m_captionPressed();
    return QWidget::eventFilter(watched, event);
}
