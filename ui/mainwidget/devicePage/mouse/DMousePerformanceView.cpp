/*
 * Builds the mouse's performance view from its form, turns slider moves and button clicks into
 * signals for the device page, and starts the desktop's mouse settings through a replaceable
 * opener. The opener lives in one function-local static, so every view uses whichever function
 * setMouseSettingsOpener last installed. Colours and fonts come from the data manager's theme:
 * they are applied once in the constructor and again whenever applyThemeStyle is called.
 */
#include "ui/mainwidget/devicePage/mouse/DMousePerformanceView.h"
#include "ui_DMousePerformanceView.h"

#include "core/DDataManager.h"
#include "platform/log/logCategories.h"
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"   // lcUi
#include "platform/desktopSettings.h"
#include "ui/mainwidget/devicePage/mouse/mouseViewTheme.h"
#include "ui/mainwidget/focusRing.h"

#include <QDebug>

using mouseViewTheme::boldFont;
using mouseViewTheme::css;

namespace {

// The running desktop's mouse settings (by XDG_CURRENT_DESKTOP), started
// detached.
bool openDesktopMouseSettings(QString *started)
{
    return desktopSettings::open(desktopSettings::Mouse, started);
}

DMousePerformanceView::settingsOpener &opener()
{
    // Created on first use, so the default exists before any call to setMouseSettingsOpener; this
    // one object serves all views.
    static DMousePerformanceView::settingsOpener o = openDesktopMouseSettings;
    return o;
}

} // namespace

void DMousePerformanceView::setMouseSettingsOpener(settingsOpener o)
{
    // An empty function restores the default, so passing nullptr undoes an opener set earlier.
    opener() = o ? std::move(o) : settingsOpener(openDesktopMouseSettings);
}

DMousePerformanceView::DMousePerformanceView(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMousePerformanceView)
{
    ui->setupUi(this);
    // As wide as its row gives it: a long button text takes the width there is.
    setFixedHeight(150);
    setMinimumWidth(700);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ui->frame_3->hide();
    ui->horizontalSlider_RateReturn->setOrientation(Qt::Horizontal);
    // A page step of 1 makes a page key move one rate step, the same as an arrow key.
    ui->horizontalSlider_RateReturn->setMinimum(0);
    ui->horizontalSlider_RateReturn->setPageStep(1);
    // valueChanged also fires for setRateIndex, so a value set from code is reported exactly like
    // a drag.
    connect(ui->horizontalSlider_RateReturn, &QSlider::valueChanged, this, &DMousePerformanceView::onValueChanged);
    connect(ui->horizontalSlider_RateReturn, &QSlider::sliderPressed, this, &DMousePerformanceView::onSliderPressed);
    connect(ui->horizontalSlider_RateReturn, &QSlider::sliderReleased, this, &DMousePerformanceView::onSliderReleased);
    applyThemeStyle();
    focusRing::attachToAll(this);
}

DMousePerformanceView::~DMousePerformanceView()
{
    delete ui;
}

void DMousePerformanceView::setRateIndex(int index)
{
    ui->horizontalSlider_RateReturn->setValue(index);
}

int DMousePerformanceView::rateIndex() const
{
    return ui->horizontalSlider_RateReturn->value();
}

void DMousePerformanceView::onValueChanged(int valueNum)
{
    // Every change is forwarded at once, including each step during a drag; press and release only
    // log.
    emit sigCurIndexChanged_MouseRateNumIndex(valueNum);
    qCDebug(lcUi) << "ui->horizontalSlider_RateReturn->value[Change]:" << valueNum;
}

void DMousePerformanceView::onSliderPressed()
{
    qCDebug(lcUi) << "ui->horizontalSlider_RateReturn->value[Press]:"
                          << ui->horizontalSlider_RateReturn->value();
}

void DMousePerformanceView::onSliderReleased()
{
    qCDebug(lcUi) << "ui->horizontalSlider_RateReturn->value[Release]:"
                          << ui->horizontalSlider_RateReturn->value();
}

void DMousePerformanceView::on_pushButton_MouseProfileRestore_clicked()
{
    emit sigResetoreMouseCurrentProfile();
}

// The desktop's mouse panel, started on its own: the program neither waits
// for it nor ends it.
void DMousePerformanceView::on_pushButton_MouseProperties_clicked()
{
    QString started;
    // opener() is checked before it is called; `started` is logged only when the opener reports
    // success.
    if (opener() && opener()(&started)) {
        DDataManager::getInstance()->writeLog(lcUi(), QStringLiteral("Mouse settings started: ") + started);
        return;
    }
    // Reached when no opener is set or it started nothing; the user is told through sigNotice.
    DDataManager::getInstance()->writeLog(lcUi(), QStringLiteral("No mouse settings of this desktop could be started"));
    emit sigNotice(tr("This desktop's mouse settings could not be opened"));
}

void DMousePerformanceView::retranslate()
{
    ui->retranslateUi(this);
}

void DMousePerformanceView::applyThemeStyle()
{
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    // The view's own sheet styles every label; the frames below get rules scoped by object name,
    // so these rules reach only those frames.
    setStyleSheet(QStringLiteral("QLabel{color: %1;%2}").arg(css(t.TextDefaultColor), boldFont(10, t.TextFont)));
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{border-radius: 8px;border: 0px solid %1;background-color: %2;}")
                                 .arg(css(t.DeviceBorderColor), css(t.DeviceBottomBgColor)));
    ui->frame_4->setStyleSheet(
        QStringLiteral("QFrame#frame_4{border: none;border-right: 1px solid %1;}").arg(css(t.DeviceControlDefaultColor)));
    // The slider's handle image comes from the program's resources; the two page colours are the
    // theme's slider colours.
    ui->frame_RateReturn->setStyleSheet(
        QStringLiteral("QSlider::add-page:horizontal{background: %1;height: 8px;border-radius: 4px;}"
                       "QSlider::sub-page:horizontal{background: %2;height: 8px;border-radius: 4px;}"
                       "QSlider::groove:horizontal{background: transparent;height: 8px;border-radius: 4px;}"
                       "QSlider::handle:horizontal{height: 16px;width: 20px;"
                       "border-image: url(:/images/deviceLed/sliderDef.png);margin: -8 0px;}")
            .arg(css(t.DeviceColorToolSliderTopColor), css(t.DeviceColorToolSliderBottomColor)));
    // In this sheet, %4 (the hover colour) is the pressed background and %5 (the checked text
    // colour) its text and border.
    ui->frame_5->setStyleSheet(
        QStringLiteral("QPushButton{border-radius: 8px;border: 1px solid %1;padding: 0px 8px;background-color: %2;color: %3;%6}"
                       "QPushButton:hover{background-color: %7;border: 1px solid %5;}"
                       "QPushButton:pressed{color: %5;background-color: %4;border: 1px solid %5;}")
            .arg(css(t.DeviceBorderColor), css(t.DeviceControlDefaultColor), css(t.TextDefaultColor),
                 css(t.DeviceControlHoverColor), css(t.TextCheckedColor), boldFont(10, t.TextFont),
                 QStringLiteral("rgba(%1, %2)").arg(t.DeviceControlHoverColor.section(QLatin1Char(','), 0, 2))
                     .arg(QString::number(130 / 255.0, 'f', 3))));
}
