/*
 * Holds the on-board part of the device page's form and exposes it as a few switches, rows and
 * signals. The constructor hides everything on-board until the page shows it. It groups the App
 * and On-board buttons and the Default and FN1 layer buttons, so that their ids go out as
 * sigWorkModeClicked and sigLayerClicked, and watches the help button for hover. applyTheme
 * restyles the name field, the profile combo box and three action buttons from a theme and the
 * page's tab rules. The show and set methods only toggle visibility, and the row getters hand
 * frames to the page.
 */
#include "ui/mainwidget/devicePage/onboardArea.h"
#include "ui_onboardArea.h"

#include "core/themeColorData.h"
#include "ui/mainwidget/devicePage/areaTheme.h"
#include "ui/mainwidget/dropDownListName.h"
#include "ui/mainwidget/pressableButtonGroup.h"

#include <QButtonGroup>
#include <QEvent>

onboardArea::onboardArea(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::onboardArea)
{
    ui->setupUi(this);
    // QT_TRANSLATE_NOOP only marks the text for the DDevicePage translation context; it is passed
    // on untranslated.
    nameDropDownList(ui->comboBox_OnboardProfile, "DDevicePage", QT_TRANSLATE_NOOP("DDevicePage", "On-board profiles"));
    ui->stackedWidget_Onboard->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    ui->pushButton_FN->hide();
    // The switch shows once a device that has an on-board mode is loaded.
    ui->frame_HidDeviceTypeChang->hide();
    // Enter and leave on the help button pass through eventFilter, which reports them as
    // sigExplainHovered.
    ui->toolButton_Explain->installEventFilter(this);
    // These ids are what sigWorkModeClicked carries: 0 for App mode, 1 for on-board mode.
    connect(makePressableGroup(this, QStringLiteral("workMode"), {{ui->pushButton_AppMode, 0}, {ui->pushButton_OnboardMode, 1}}),
            &QButtonGroup::idClicked, this, &onboardArea::sigWorkModeClicked);
    // Likewise 0 for the default layer and 1 for FN1 in sigLayerClicked.
    connect(makePressableGroup(this, QStringLiteral("onboardLayer"), {{ui->pushButton_Default, 0}, {ui->pushButton_FN1, 1}}),
            &QButtonGroup::idClicked, this, &onboardArea::sigLayerClicked);
}

onboardArea::~onboardArea()
{
    delete ui;
}

QWidget *onboardArea::modeRow() const
{
    return ui->frame_HidDeviceTypeChang;
}

QWidget *onboardArea::layerRow() const
{
    return ui->frame_OnboardProfile;
}

QWidget *onboardArea::jobRow() const
{
    return ui->frame_OnboardDownload;
}

void onboardArea::retranslate()
{
    ui->retranslateUi(this);
}

void onboardArea::applyTheme(const themeColorData &t, const QString &tabRules)
{
    using areaTheme::fontRule;
    // fontRule gets the literal %4, so the font family is filled by the same arg call: %1
    // background, %2 text and border, %3 hover and pressed border.
    ui->lineEdit_OnboardModifyProfileName->setStyleSheet(
        (QStringLiteral("QLineEdit{color: rgb(%2);") + fontRule(10, QStringLiteral("%4"))
         + QStringLiteral("background-color: rgb(%1);border: 1px solid rgb(%2);}"
                          "QLineEdit:hover{border: 1px solid rgb(%3);}QLineEdit:pressed{border: 1px solid rgb(%3);}"))
            .arg(t.MacroLeftBgColor, t.TextDefaultColor, t.TextCheckedColor, t.TextFont));
    ui->frame_ModeSelect->setStyleSheet(tabRules);
    ui->frame_Onboard->setStyleSheet(tabRules);
    // %2 and %3 both take the default text colour, one for the border and one for the text; the
    // selection colour of the open arrow is fixed, not from the theme.
    ui->comboBox_OnboardProfile->setStyleSheet(
        (QStringLiteral("QComboBox{background-color: rgb(%1);padding-left:5px ;border: 1px solid rgb(%2);")
         + fontRule(10, QStringLiteral("%5"))
         + QStringLiteral("color: rgb(%3);}QComboBox:hover{border: 1px solid rgb(%4);}"
                          "QComboBox QAbstractItemView::item{height:40px;left:10px;}"
                          "QComboBox::down-arrow{border-image: url(:/images/publicIco/comboxDef.png);width:  10px;height: 10px;}"
                          "QComboBox::down-arrow:hover{border-image: url(:/images/publicIco/comboxDef.png);}"
                          "QComboBox::down-arrow:on{border-image: url(:/images/publicIco/comboxSel.png);"
                          "selection-background-color: rgb(255, 35, 76);}"
                          "QComboBox::drop-down{width:20px;padding-right:3px;background:transparent;"
                          "position: relative;top: 0px; right: 0px;}"
                          "QComboBox QAbstractItemView{outline:0px;background-color: rgb(%1);color: rgb(%3);"
                          "selection-background-color: rgb(%1);selection-color: rgb(%4);}"))
            .arg(t.DeviceControlDefaultColor, t.TextDefaultColor, t.TextDefaultColor, t.TextCheckedColor, t.TextFont));
    // One template for three buttons: %7 is the class selector, so each button gets rules that
    // match its own type; hover uses the hover colour at alpha 130.
    const QString radius6 =
        QStringLiteral("%7{border-radius: 6px;border: 1px solid rgb(%2);background-color: rgb(%1);color: rgb(%3);")
        + fontRule(10, QStringLiteral("%6"))
        + QStringLiteral("}%7:hover{background-color: rgba(%4, 130);border: 1px solid rgb(%5);}"
                         "%7:pressed{color: rgb(%5);background-color: rgb(%4);border: 1px solid rgb(%5);}");
    // For example r6("QToolButton") gives "QToolButton{border-radius: 6px;..." followed by
    // matching :hover and :pressed rules, all with this theme's colours.
    auto r6 = [&](const QString &cls) {
        return QString(radius6).arg(t.DeviceControlDefaultColor, t.DeviceBorderColor, t.TextDefaultColor,
                                    t.DeviceControlHoverColor, t.TextCheckedColor, t.TextFont, cls);
    };
    ui->pushButton_Fn1Key->setStyleSheet(r6(QStringLiteral("QPushButton")));
    ui->toolButton_OnboardDownload->setStyleSheet(r6(QStringLiteral("QToolButton")));
    ui->toolButton_RestoreFactorySettings->setStyleSheet(r6(QStringLiteral("QToolButton")));
}

void onboardArea::setRowIndent(int left)
{
    // Only the left indent follows the caller; the right margins stay 9 and 36.
    ui->horizontalLayout_32->setContentsMargins(left, 0, 9, 0);
    ui->horizontalLayout_35->setContentsMargins(left, 0, 36, 0);
}

void onboardArea::showModeSwitch(bool shown, bool factoryResetOnly)
{
    // When hiding, only the frame goes and the buttons keep their visibility; with
    // factoryResetOnly the reset button is shown and the mode buttons are left as they were.
    if (shown) {
        if (factoryResetOnly) {
            ui->toolButton_RestoreFactorySettings->setVisible(true);
        } else {
            ui->pushButton_AppMode->setVisible(true);
            ui->pushButton_OnboardMode->setVisible(true);
            ui->toolButton_RestoreFactorySettings->setVisible(false);
        }
    }
    ui->frame_HidDeviceTypeChang->setVisible(shown);
}

void onboardArea::setModeRowShown(bool shown)
{
    // Unlike showModeSwitch, this touches only the frame, not the buttons inside it.
    ui->frame_HidDeviceTypeChang->setVisible(shown);
}

void onboardArea::setProfileBoxShown(bool shown)
{
    ui->stackedWidget_Onboard->setVisible(shown);
}

void onboardArea::setEditorRowsShown(bool shown)
{
    ui->frame_OnboardProfile->setVisible(shown);
    ui->frame_OnboardDownload->setVisible(shown);
}

void onboardArea::showAppModeChosen()
{
    // setChecked does not emit clicked, so the group's idClicked, and with it sigWorkModeClicked,
    // stays silent.
    ui->pushButton_AppMode->setChecked(true);
}

QWidget *onboardArea::explainButton() const
{
    return ui->toolButton_Explain;
}

bool onboardArea::eventFilter(QObject *watched, QEvent *event)
{
    // Enter reports true and Leave false; the event still goes on to the button, since the base
    // filter returns false.
    if (watched == ui->toolButton_Explain && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        emit sigExplainHovered(event->type() == QEvent::Enter);
    return QWidget::eventFilter(watched, event);
}
