/*
 * Drives the lighting panel for one device area: a colour wheel, RGB entries, top and bottom
 * colour buttons, brightness and speed sliders, direction buttons and a swatch strip, all editing
 * one set of working values. The device page sets the device kind, the per-area maxima and the
 * profile (path, xmlInterface, index) first; setLightArea and setLedType then load the stored item
 * for that area and effect into the controls through loadLightConfig. Every control change passes
 * through applyLiveChange, which rebuilds m_lightRecord, emits sigLightConfigHaveChanged and
 * queues one pending write. That write is flushed at once, or when the outermost LiveWriteGroup
 * ends. OK saves the record before it emits the area's send signal; a refused write is reported
 * through sigLightSaveFailed, and for the mouse a refused live write loads the stored setting
 * back.
 */
#include "ui/mainwidget/devicePage/lightPanel/ColorWheelTool.h"
#include "ui/mainwidget/pressableButtonGroup.h"
#include "ui_ColorWheelTool.h"

#include "ui/mainwidget/devicePage/lightPanel/BasicColorArea.h"
#include "core/DDataManager.h"
#include "core/themeColorText.h"
#include "platform/log/logCategories.h"
#include "ui/mainwidget/devicePage/lightPanel/SVColorArea.h"
#include "ui/mainwidget/devicePage/lightPanel/SliderToolArea.h"
#include "ui/mainwidget/devicePage/lightPanel/swatchStore.h"
#include "core/xmlInterface.h"
#include "model/lightSave.h"

#include <QButtonGroup>
#include <QSlider>
#include <QDebug>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QScopeGuard>

namespace {

// Effects of the keys (ledEffectType) whose controls differ.
bool keyEffectHasNoBottomColor(int ledType)
{
    // Effects 0 and 10 hide the bottom colour button, the full-colour icon and the full-colour
    // check box.
    return ledType == 0 || ledType == 10;
}

bool keyEffectHasNoDirection(int ledType)
{
    // The effects listed here hide the whole direction frame; for the others,
    // updateKeyboardEffectControls shows a subset of the buttons.
    switch (ledType) {
    case 0: case 1: case 3: case 6: case 8: case 9: case 10: case 11: case 14: case 16: case 100:
        return true;
    default:
        return false;
    }
}

bool keyEffectHasNoSpeed(int ledType)
{
    // These effects hide the speed frame.
    return ledType == 0 || ledType == 10 || ledType == 12 || ledType == 100;
}

// The direction a new key effect item starts with.
int defaultKeyDirection(int ledType)
{
    // Returns a button id of m_directionGroup: 6 is clockwise, 4 dispersion, 2 up and 0 right.
    switch (ledType) {
    case 4: case 5: case 15: return 6;
    case 7: case 8: case 14: case 16: return 4;
    case 12: case 100: return 2;
    default: return 0;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Live-change write grouping

ColorWheelTool::LiveWriteGroup::LiveWriteGroup(ColorWheelTool *tool)
    : m_tool(tool)
{
    // Groups nest. Only the end of the outermost group flushes, so a chain of live changes inside
    // it is written once.
    ++m_tool->m_liveGroupDepth;
}

ColorWheelTool::LiveWriteGroup::~LiveWriteGroup()
{
    if (--m_tool->m_liveGroupDepth == 0)
        m_tool->flushLiveChange();
}

// ---------------------------------------------------------------------------
// Construction

ColorWheelTool::ColorWheelTool(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ColorWheelTool)
{

    // The form's frames and named widgets exist only after this call, so every other ui use comes
    // after it.
    ui->setupUi(this);
    // The form's grouping frames only lay the panel out: under a style sheet
    // a styled panel would draw a box around every group.
    for (QFrame *frame : findChildren<QFrame *>())
        if (frame->metaObject() == &QFrame::staticMetaObject && frame->frameShape() != QFrame::HLine
            && frame->frameShape() != QFrame::VLine)
            frame->setFrameShape(QFrame::NoFrame);

    // The colour wheel.
    m_svColorArea = new SVColorArea(ui->frame_Color);
    ui->horizontalLayout_Color->addWidget(m_svColorArea);
    connect(m_svColorArea, &SVColorArea::svChangedSignal, this, &ColorWheelTool::onSvChangedSlot);
    connect(m_svColorArea, &SVColorArea::sigGetRGB, this, &ColorWheelTool::onGetRGB);
    connect(m_svColorArea, &SVColorArea::sigGetHexRGB, this, &ColorWheelTool::onGetHexRGB);
    // The wheel's value-ring rotation arrives here and sets the brightness of the colour being
    // edited.
    connect(m_svColorArea, &SVColorArea::sigMoveingStatus, this, &ColorWheelTool::onMoveingStatus);
    // While the wheel is pressed, applyLiveChange holds back live changes; the release applies
    // them.
    connect(m_svColorArea, &SVColorArea::sigMouseIsPress, this, &ColorWheelTool::onSVColorAreaMouseIsPress);

    // The gradient editor, kept hidden.
    const QColor handle(204, 0, 0, 255);
    // Six stops at alpha 180 share one handle colour. The editor's output is forwarded as
    // sigSendUpdataColorBuildUp and also goes to onUpdataColorBuildUp, whose body is empty.
    const QColor stops[] = {QColor(255, 255, 0, 180), QColor(255, 0, 0, 180), QColor(0, 255, 0, 180),
                            QColor(0, 0, 255, 180), QColor(255, 0, 255, 180), QColor(0, 255, 255, 180)};
    for (const QColor &c : stops)
        m_colorStops << colorStopPair{handle, c};
    m_colorBuildUp = new ColorBuildUpToolArea(ui->frame_colorBuildUp);
    // The size is fixed before setColorStops because that call spreads the handles over the width
    // it finds: 185 gives a spacing of 34.
    m_colorBuildUp->setFixedSize(185, 65);
    m_colorBuildUp->setColorStops(m_colorStops, m_colorStops.size());
    connect(m_colorBuildUp, &ColorBuildUpToolArea::sigUpdataColorBuildUp, this,
            &ColorWheelTool::sigSendUpdataColorBuildUp);
    connect(m_colorBuildUp, &ColorBuildUpToolArea::sigUpdataColorBuildUp, this,
            &ColorWheelTool::onUpdataColorBuildUp);
    ui->horizontalLayout_BuildUp->addWidget(m_colorBuildUp);
    ui->frame_colorBuildUp->hide();

    // Brightness and speed.
    m_brightnessSlider = new SliderToolArea(ui->frame_SliderBrightness);
    m_brightnessSlider->setFixedSize(165, 55);
    // Four steps to begin with, at step 3 (max - 1); setLightArea replaces both with the area's
    // own maximum.
    m_brightnessSlider->setMaxNum(4);
    m_brightnessSlider->setValue(3);
    m_brightnessSlider->setTexts(tr("Brightness"), tr("Dark"), tr("Bright"));
    ui->horizontalLayout_Brightness->addWidget(m_brightnessSlider);
    connect(m_brightnessSlider, &SliderToolArea::sigValueChanged, this,
            &ColorWheelTool::onBrightnessSliderValueChanged);

    m_speedSlider = new SliderToolArea(ui->frame_SliderSpeed);
    m_speedSlider->setFixedSize(165, 55);
    m_speedSlider->setMaxNum(4);
    m_speedSlider->setValue(3);
    m_speedSlider->setTexts(tr("Speed"), tr("Slow"), tr("Fast"));
    ui->horizontalLayout_Speed->addWidget(m_speedSlider);
    connect(m_speedSlider, &SliderToolArea::sigValueChanged, this, &ColorWheelTool::onSpeedSliderValueChanged);
    // A new drag is a new change to tell about when the profile refuses it.
    for (SliderToolArea *area : {m_brightnessSlider, m_speedSlider})
        connect(area->slider(), &QSlider::sliderPressed, this, [this] { m_liveSaveFailureTold = false; });

    // Direction buttons.
    m_directionGroup = new QButtonGroup(this);
    m_directionGroup->setExclusive(true);
    // The ids are the values stored as ledDirection: 0 right, 1 left, 2 up, 3 down, 4 dispersion,
    // 5 gather, 6 clockwise, 7 anticlockwise.
    m_directionGroup->addButton(ui->pushButton_Right, 0);
    m_directionGroup->addButton(ui->pushButton_Left, 1);
    m_directionGroup->addButton(ui->pushButton_Up, 2);
    m_directionGroup->addButton(ui->pushButton_Down, 3);
    m_directionGroup->addButton(ui->pushButton_Dispersion, 4);
    m_directionGroup->addButton(ui->pushButton_Gather, 5);
    m_directionGroup->addButton(ui->pushButton_CW, 6);
    m_directionGroup->addButton(ui->pushButton_UnCW, 7);
    connect(m_directionGroup, &QButtonGroup::idClicked, this,
            &ColorWheelTool::onCurIndexChanged_LedDirection);
    makeGroupPressable(m_directionGroup, QAccessible::RadioButton);
    // setChecked does not emit idClicked, so this leaves m_direction untouched.
    ui->pushButton_Left->setChecked(true);

    // Top and bottom colour buttons.
    m_colorGroup = new QButtonGroup(this);
    // Id 0 edits the top colour and id 1 the bottom one; the id becomes m_editBottomColor.
    m_colorGroup->addButton(ui->pushButton_beforeColor, 0);
    m_colorGroup->addButton(ui->pushButton_afterColor, 1);
    connect(m_colorGroup, &QButtonGroup::idClicked, this,
            &ColorWheelTool::onCurIndexChanged_LedBeforeOrAfterColor);
    makeGroupPressable(m_colorGroup, QAccessible::PageTab);
    ui->pushButton_beforeColor->setChecked(true);

    // Swatches.
    ui->widget_BasicColor->setAreaType(1);
    connect(ui->widget_BasicColor, &BasicColorArea::colorItemSelcSignal, this,
            &ColorWheelTool::onColorItemSelcSignal);
    connect(ui->widget_BasicColor, &BasicColorArea::sigAddColor, this, &ColorWheelTool::onAddColor);
    connect(ui->widget_BasicColor, &BasicColorArea::sigDeleteColor, this, &ColorWheelTool::onDeleteColor);

    // On the entries, the filter records their number when pressed; on the panel itself, a press
    // clears their focus.
    ui->lineEdit_R->installEventFilter(this);
    ui->lineEdit_G->installEventFilter(this);
    ui->lineEdit_B->installEventFilter(this);
    installEventFilter(this);
    // The speed slider and the direction buttons sit in frames of their own
    // (frame_8, frame_9) that would still draw their outline with the box
    // hidden: they follow the box.
    ui->frame_SliderSpeed->installEventFilter(this);
    ui->frame_Direction->installEventFilter(this);
    // The outline frames start out matching their boxes; eventFilter keeps them in step from then
    // on.
    ui->frame_8->setVisible(!ui->frame_SliderSpeed->isHidden());
    ui->frame_9->setVisible(!ui->frame_Direction->isHidden());
    ui->lineEdit_R->clearFocus();
    ui->lineEdit_G->clearFocus();
    ui->lineEdit_B->clearFocus();
    nameControls();

    emit sigInitColorOver();
    qCDebug(lcUi) << "[ ColorWheelTool Init OVER ]";

    // The accent fills %4 of every colour-button style, and applyThemeStyle refreshes it.
    m_accentColor = DDataManager::getInstance()->getThemeColor().TextCheckedColor;
}

ColorWheelTool::~ColorWheelTool()
{
    delete ui;
}

BasicColorArea *ColorWheelTool::basicColorArea() const
{
    return ui->widget_BasicColor;
}

// ---------------------------------------------------------------------------
// Set-up by the device page

void ColorWheelTool::setDeviceType(deviceKind kind)
{
    m_deviceType = kind;
}

// Without an xmlInterface and a profile path, every store read and write is skipped, and a skipped
// write counts as success.
bool ColorWheelTool::hasStore() const
{
    return m_xml && !m_profilePath.isEmpty();
}

QByteArray ColorWheelTool::profileKey() const
{
    // Items are keyed by the profile index as decimal text: index 3 becomes "3".
    return QByteArray::number(m_profileIndex);
}

void ColorWheelTool::setProfileInfo(const char *path, xmlInterface *xml, int profileIndex)
{
    // A switch of profile ends any grouped write for the old one first.
    if (!writePendingLiveChange())
        emit sigLightSaveFailed(m_ledSelMode);
    // The pending write above runs before the path, xml and index change, so it still lands in the
    // old profile.
    m_profilePath = QByteArray(path ? path : "");
    m_xml = xml;
    m_profileIndex = profileIndex;
    // A newly set profile starts on area 0.
    m_ledSelMode = 0;

    ui->lineEdit_R->clearFocus();
    ui->lineEdit_G->clearFocus();
    ui->lineEdit_B->clearFocus();
    ui->pushButton_beforeColor->setFocus();

    // The strip is refilled for the new profile through swatchStore.
    swatchStore::show(ui->widget_BasicColor, swatchPlace());
}

swatchStore::profileSlot ColorWheelTool::swatchPlace() const
{
    return {m_profilePath, m_xml, profileKey()};
}

void ColorWheelTool::setSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_keySpeedMax = speedMax;
    m_keyBrightnessMax = brightnessMax;
    qCDebug(lcUi) << "setSpeedAndBrightnessMaxNum [Keyboard]";
}

void ColorWheelTool::setSideLightSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_sideSpeedMax = speedMax;
    m_sideBrightnessMax = brightnessMax;
    qCDebug(lcUi) << "setSideLightSpeedAndBrightnessMaxNum [Side]";
    // This is the only place the signal is emitted, so the key maxima must be set before the side
    // maxima for it to carry both.
    emit sigSendKeyboardAndSideLightSpeedAndBrightness(m_keySpeedMax, m_keyBrightnessMax, speedMax, brightnessMax);
}

void ColorWheelTool::setMouseAroundSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_ringSpeedMax = speedMax;
    m_ringBrightnessMax = brightnessMax;
}

void ColorWheelTool::setMouseScrollSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_scrollSpeedMax = speedMax;
    m_scrollBrightnessMax = brightnessMax;
}

void ColorWheelTool::setMouseLogoSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_logoSpeedMax = speedMax;
    m_logoBrightnessMax = brightnessMax;
}

// Area numbers differ by device: for the keyboard, 0 is the keys and 1 the side strip; for the
// mouse, 0 is the ring, 1 the scroll and 2 the logo. Any other area or device kind returns false
// and leaves the outputs untouched.
bool ColorWheelTool::maximaFor(int area, int *speedMax, int *brightnessMax) const
{
    if (m_deviceType == deviceKind::keyboard) {
        switch (area) {
        case 0: *speedMax = m_keySpeedMax; *brightnessMax = m_keyBrightnessMax; return true;
        case 1: *speedMax = m_sideSpeedMax; *brightnessMax = m_sideBrightnessMax; return true;
        default: return false;
        }
    }
    if (m_deviceType == deviceKind::mouse) {
        switch (area) {
        case 0: *speedMax = m_ringSpeedMax; *brightnessMax = m_ringBrightnessMax; return true;
        case 1: *speedMax = m_scrollSpeedMax; *brightnessMax = m_scrollBrightnessMax; return true;
        case 2: *speedMax = m_logoSpeedMax; *brightnessMax = m_logoBrightnessMax; return true;
        default: return false;
        }
    }
    return false;
}

void ColorWheelTool::setSideLightSelected(int selected)
{
    // Any nonzero value counts as selected.
    m_sideLightSelected = selected != 0;
}

void ColorWheelTool::setLightConfig(int ledKeyboardOrSide, int ledType, int ledBrightness, int ledSpeed,
                                    int ledModeR, int ledModeG, int ledModeB, int ledBgR, int ledBgG, int ledBgB,
                                    int ledDirection, int ledModeType, int ledOpenOrClose, int ledUpdate)
{
    // Stores only the record and the switch state; the controls and the working values do not
    // change.
    colorInfoData d;
    d.ledKeyboardOrSide = ledKeyboardOrSide;
    d.ledType = ledType;
    d.ledBrightness = ledBrightness;
    d.ledSpeed = ledSpeed;
    d.ledModeR = ledModeR;
    d.ledModeG = ledModeG;
    d.ledModeB = ledModeB;
    d.ledBgR = ledBgR;
    d.ledBgG = ledBgG;
    d.ledBgB = ledBgB;
    d.ledDirection = ledDirection;
    d.ledModeType = ledModeType;
    d.ledOpenOrClose = ledOpenOrClose;
    d.ledUpdate = ledUpdate;
    setColorInfoData(d);
}

void ColorWheelTool::setCurrentColorData(int ledKeyboardOrSide, int ledType, int ledBrightness, int ledSpeed,
                                         int ledModeR, int ledModeG, int ledModeB, int ledBgR, int ledBgG,
                                         int ledBgB, int ledDirection, int ledModeType, int ledOpenOrClose,
                                         int ledUpdate)
{
    setLightConfig(ledKeyboardOrSide, ledType, ledBrightness, ledSpeed, ledModeR, ledModeG, ledModeB, ledBgR,
                   ledBgG, ledBgB, ledDirection, ledModeType, ledOpenOrClose, ledUpdate);
}

void ColorWheelTool::setColorInfoData(const colorInfoData &data)
{
    // m_openOrClose is the one working value that follows this call.
    m_lightRecord = data;
    m_openOrClose = data.ledOpenOrClose;
}

colorInfoData ColorWheelTool::workingValues() const
{
    return recordFromWorkingValues();
}

colorInfoData ColorWheelTool::recordFromWorkingValues() const
{
    colorInfoData d;
    // The area is taken from m_ledSelMode, so the record always names the area currently shown.
    d.ledKeyboardOrSide = m_ledSelMode;
    d.ledType = m_ledType;
    d.ledBrightness = m_brightness;
    d.ledSpeed = m_speed;
    d.ledModeR = m_topR;
    d.ledModeG = m_topG;
    d.ledModeB = m_topB;
    d.ledBgR = m_bgR;
    d.ledBgG = m_bgG;
    d.ledBgB = m_bgB;
    d.ledDirection = m_direction;
    d.ledModeType = m_modeType;
    d.ledOpenOrClose = m_openOrClose;
    d.ledUpdate = m_update;
    return d;
}

void ColorWheelTool::takeWorkingValues(const colorInfoData &d)
{
    // m_ledSelMode is left alone, and the area stored in the record is ignored.
    m_ledType = d.ledType;
    m_brightness = d.ledBrightness;
    m_speed = d.ledSpeed;
    m_topR = d.ledModeR;
    m_topG = d.ledModeG;
    m_topB = d.ledModeB;
    m_bgR = d.ledBgR;
    m_bgG = d.ledBgG;
    m_bgB = d.ledBgB;
    m_direction = d.ledDirection;
    m_modeType = d.ledModeType;
    m_openOrClose = d.ledOpenOrClose;
    m_update = d.ledUpdate;
}

// ---------------------------------------------------------------------------
// Areas and effects

void ColorWheelTool::setLightArea(int area, int ledType, int switchValue)
{
    // The area and effect are taken even for an area maximaFor does not know; only then does the
    // call stop, before the controls are touched.
    m_ledSelMode = area;
    m_ledType = ledType;
    m_switchValue = switchValue;

    int speedMax = 0;
    int brightnessMax = 0;
    if (!maximaFor(area, &speedMax, &brightnessMax))
        return;

    LiveWriteGroup group(this);
    // With m_ready false, the slider slots skip applyLiveChange, so the max - 1 start values are
    // never written as a user change. For example, a speed maximum of 5 puts the slider at 4
    // without a write.
    m_ready = false;
    m_speedSlider->setMaxNum(speedMax);
    m_speedSlider->setValue(speedMax - 1);
    m_brightnessSlider->setMaxNum(brightnessMax);
    m_brightnessSlider->setValue(brightnessMax - 1);
    m_ready = true;
    // The load then replaces the slider values with the stored ones.
    loadLightConfig(area);
}

void ColorWheelTool::setLedType(int ledType, int switchValue)
{
    // m_ledType changes before the flush below, but the pending write carries its own zone and
    // type, so the old effect's change still lands on the old effect.
    m_ledType = ledType;
    m_switchValue = switchValue;
    m_editBottomColor = 0;
    // The selected colour button follows: the entries now edit the top colour.
    ui->pushButton_beforeColor->setChecked(true);

    LiveWriteGroup group(this);
    // The effect's item must be on disk before it is loaded.
    flushLiveChange();
    // A missing item is created with the same start values resetToDefaultLight shows (brightness
    // and speed 3, top colour 255, 0, 0, mode 1) plus the effect's default direction. For the
    // mouse the direction is always 0.
    if (hasStore() && !m_xml->hasLightItem(m_profilePath.constData(), profileKey().constData(), m_ledSelMode, ledType)) {
        const int direction = m_deviceType == deviceKind::keyboard ? defaultKeyDirection(ledType) : 0;
        // Without it the panel shows the effect's defaults, and OK adds it.
        if (!m_xml->addLightItem(m_profilePath.constData(), profileKey().constData(), m_ledSelMode, ledType, 3, 3, 255,
                                 0, 0, 0, 0, 0, direction, 1, 0, 0))
            qCWarning(lcUi) << "The new effect's light item could not be stored; OK stores it";
    }
    // The item is read back, so the controls show what is now stored.
    loadLightConfig(m_ledSelMode);
}

// Routes the effect to the signal of the current area; an unknown area or device kind emits
// nothing.
void ColorWheelTool::emitAreaSelection(int ledType)
{
    if (m_deviceType == deviceKind::keyboard) {
        if (m_ledSelMode == 0)
            emit sigSelectKeyboardLightType(ledType);
        else if (m_ledSelMode == 1)
            emit sigSelectSideLightType(ledType);
    } else if (m_deviceType == deviceKind::mouse) {
        if (m_ledSelMode == 0)
            emit sigSelectightTypeMouseAround(ledType);
        else if (m_ledSelMode == 1)
            emit sigSelectightTypeMouseScroll(ledType);
        else if (m_ledSelMode == 2)
            emit sigSelectightTypeMouseLogo(ledType);
    }
}

void ColorWheelTool::setFullColorControlsVisible(bool visible)
{
    ui->pushButton_afterColor->setVisible(visible);
    ui->pushButton->setVisible(visible);
    ui->checkBox_FullColorMode->setVisible(visible);
    // The check box follows the visibility, so hiding these controls also unticks full-colour mode
    // until the load ticks it again from m_modeType.
    ui->checkBox_FullColorMode->setChecked(visible);
}

void ColorWheelTool::setColorControlsVisible(bool visible)
{
    ui->frame_Color->setVisible(visible);
    ui->frame->setVisible(visible);
    ui->frame_2->setVisible(visible);
    ui->frame_4->setVisible(visible);
}

void ColorWheelTool::loadLightConfig(int area)
{
    // The earlier value of m_loadingStored is saved and the scope guard restores it. A load nested
    // in another load, as from restoreAfterRefusedLiveChange, therefore does not clear the flag
    // early.
    LiveWriteGroup group(this);
    // The controls take the stored item: nothing to write back.
    const bool loading = m_loadingStored;
    m_loadingStored = true;
    const auto loaded = qScopeGuard([this, loading] { m_loadingStored = loading; });
    colorInfoData item;
    // Reads the item for this area and the current m_ledType, not the effect the area last used.
    const bool found = hasStore()
                       && m_xml->readLightItem(m_profilePath.constData(), profileKey().constData(), area, m_ledType, &item);
    if (!found) {
        // With no item, the panel shows red by default, the area's signal reports effect 2, and
        // the direction buttons are hidden.
        resetToDefaultLight();
        emitAreaSelection(2);
        ui->frame_Direction->hide();
        return;
    }

    if (m_deviceType == deviceKind::keyboard) {
        updateKeyboardEffectControls(item.ledType);
    } else {
        ui->frame_Direction->hide();
        m_editBottomColor = 0;
        ui->pushButton_beforeColor->setChecked(true);
        // For the mouse, the effects without a bottom colour are 0 and 7 on the ring and 0 and 3
        // in the other areas.
        const bool plain = m_ledSelMode == 0 ? (item.ledType == 0 || item.ledType == 7)
                                             : (item.ledType == 0 || item.ledType == 3);
        setFullColorControlsVisible(!plain);
    }

    // The working values are taken only after the control set-up above, because that set-up can
    // tick a default direction and so change m_direction.
    m_lightRecord = item;
    m_ledSelMode = area;
    takeWorkingValues(item);

    emitAreaSelection(item.ledType);
    ui->checkBox_FullColorMode->setChecked(m_modeType == 1);
    emit sigLightOpenOrCloseType(m_switchValue);

    // These setValue calls fire the slider slots. The rebuilt record is announced but not written
    // back, because m_loadingStored is set.
    m_brightnessSlider->setValue(item.ledBrightness);
    m_speedSlider->setValue(item.ledSpeed);
    // Applied again for the keyboard because updateKeyboardEffectControls may have ticked the
    // effect's default direction instead of the stored one.
    if (m_deviceType == deviceKind::keyboard)
        onCurIndexChanged_LedDirection(item.ledDirection);

    m_editR = item.ledModeR;
    m_editG = item.ledModeG;
    m_editB = item.ledModeB;
    setColorButtonStyle(ui->pushButton_beforeColor, item.ledModeR, item.ledModeG, item.ledModeB);
    setColorButtonStyle(ui->pushButton_afterColor, item.ledBgR, item.ledBgG, item.ledBgB);
    if (m_editBottomColor == 1)
        showEntries(item.ledBgR, item.ledBgG, item.ledBgB);
    else
        showEntries(item.ledModeR, item.ledModeG, item.ledModeB);

    if (m_deviceType == deviceKind::mouse) {
        if (m_ledSelMode == 0) {
            // The ring hides the speed frame for effects 0, 7 and 8, and all colour controls for
            // effect 7; the other areas hide speed for effects 0 and 3 and colour for effect 3.
            ui->frame_SliderSpeed->setVisible(!(m_ledType == 0 || m_ledType == 7 || m_ledType == 8));
            setColorControlsVisible(m_ledType != 7);
        } else {
            ui->frame_SliderSpeed->setVisible(!(m_ledType == 0 || m_ledType == 3));
            setColorControlsVisible(m_ledType != 3);
        }
    } else {
        setColorControlsVisible(true);
    }
}

// Resets the controls and the working values together. m_ledType and m_direction stay as they are,
// so the rebuilt record keeps them.
void ColorWheelTool::resetToDefaultLight()
{
    m_editR = 255;
    m_editG = 0;
    m_editB = 0;
    showEntries(255, 0, 0);

    int speedMax = 0;
    int brightnessMax = 0;
    // When called from loadLightConfig, these slider changes run with m_loadingStored set and
    // write nothing.
    if (maximaFor(m_ledSelMode, &speedMax, &brightnessMax)) {
        m_brightnessSlider->setValue(brightnessMax - 1);
        m_speedSlider->setValue(speedMax - 1);
    }
    ui->checkBox_FullColorMode->setChecked(true);
    setColorButtonStyle(ui->pushButton_beforeColor, 255, 0, 0);
    setColorButtonStyle(ui->pushButton_afterColor, 0, 0, 0);

    // Set after the sliders have moved, so these override the max - 1 values the slider slots have
    // just stored in m_brightness and m_speed.
    m_brightness = 3;
    m_speed = 3;
    m_topR = 255;
    m_topG = 0;
    m_topB = 0;
    m_bgR = 0;
    m_bgG = 0;
    m_bgB = 0;
    m_modeType = 1;
    m_openOrClose = 0;
    m_update = 0;
    // The record follows the working values, so a later OK saves these defaults for the effect.
    m_lightRecord = recordFromWorkingValues();

    if (m_editBottomColor == 1)
        showEntries(0, 0, 0);
    else
        showEntries(255, 0, 0);
}

// Every effect switch returns editing to the top colour, so the entries show the colour the
// checked button stands for.
void ColorWheelTool::updateKeyboardEffectControls(int ledType)
{
    m_editBottomColor = 0;
    ui->pushButton_beforeColor->setChecked(true);

    setFullColorControlsVisible(!keyEffectHasNoBottomColor(ledType));

    if (keyEffectHasNoDirection(ledType)) {
        ui->frame_Direction->hide();
    } else {
        // All eight buttons are hidden first, then the effect's subset is shown; the side strip
        // can still hide the whole frame again below.
        for (QAbstractButton *b : m_directionGroup->buttons())
            b->hide();
        ui->frame_Direction->show();
        switch (ledType) {
        // Effect 2 offers the four straight directions plus gather and dispersion on the keys, and
        // no direction on the side strip.
        case 2:
            if (m_ledSelMode == 1) {
                ui->frame_Direction->hide();
            } else {
                ui->pushButton_Right->show();
                ui->pushButton_Left->show();
                ui->pushButton_Up->show();
                ui->pushButton_Down->show();
                ui->pushButton_Gather->show();
                ui->pushButton_Dispersion->show();
                // Each subset ticks its default through onCurIndexChanged_LedDirection, which also
                // sets m_direction and goes through applyLiveChange.
                onCurIndexChanged_LedDirection(0);
            }
            break;
        case 4:
            if (m_ledSelMode == 1) {
                ui->frame_Direction->hide();
            } else {
                ui->pushButton_CW->show();
                ui->pushButton_UnCW->show();
                onCurIndexChanged_LedDirection(6);
            }
            break;
        case 5:
        case 15:
            ui->pushButton_CW->show();
            ui->pushButton_UnCW->show();
            onCurIndexChanged_LedDirection(6);
            break;
        case 7:
            ui->pushButton_Gather->show();
            ui->pushButton_Dispersion->show();
            onCurIndexChanged_LedDirection(4);
            break;
        case 12:
            ui->pushButton_Up->show();
            ui->pushButton_Down->show();
            onCurIndexChanged_LedDirection(2);
            break;
        default:
            break;
        }
    }

    // The speed frame's visibility also drives its outline frame through eventFilter.
    ui->frame_SliderSpeed->setVisible(!keyEffectHasNoSpeed(ledType));
}

// ---------------------------------------------------------------------------
// Live changes

void ColorWheelTool::applyLiveChange(int whatChanged)
{
    // Skipped during set-up (m_ready false), for the keyboard's side strip while it is not
    // selected, and while the wheel is pressed. The wheel's release calls this again, so the
    // colour picked during the press is still applied.
    if (!m_ready)
        return;
    if (m_deviceType == deviceKind::keyboard && !m_sideLightSelected && m_ledSelMode == 1)
        return;
    if (m_wheelPressed)
        return;

    // The whole record is rebuilt from all working values. whatChanged only tells listeners what
    // moved: 0 colour, 1 full-colour mode, 2 brightness, 3 speed, 4 direction.
    m_modeType = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    m_lightRecord = recordFromWorkingValues();
    emit sigLightConfigHaveChanged(whatChanged, m_ledSelMode);
    // During a load the record is announced for the preview, but nothing is queued.
    if (m_loadingStored)
        return;

    // A change of another item still pending is written now; one the
    // profile refuses is told, as this one will be.
    if (m_pendingWrite && (m_pendingZone != m_ledSelMode || m_pendingType != m_ledType)
        && !writePendingLiveChange())
        emit sigLightSaveFailed(m_pendingZone);
    // Only one write is kept pending; a later change to the same zone and effect just replaces its
    // record.
    m_pendingWrite = true;
    m_pendingZone = m_ledSelMode;
    m_pendingType = m_ledType;
    m_pendingRecord = m_lightRecord;
    // Outside any group the write happens now; inside one, the group's end flushes it.
    if (m_liveGroupDepth == 0)
        flushLiveChange();
}

void ColorWheelTool::flushLiveChange()
{
    if (!m_pendingWrite)
        return;
    // A success resets the once-per-drag failure notice.
    if (writePendingLiveChange()) {
        m_liveSaveFailureTold = false;
        return;
    }
    // The keyboard's change stays pending until its OK, which tells.
    if (m_deviceType == deviceKind::mouse)
        restoreAfterRefusedLiveChange();
}

void ColorWheelTool::restoreAfterRefusedLiveChange()
{
    // Guards against a second restore starting while the reload below is running.
    if (m_restoring)
        return;
    m_restoring = true;
    // m_ready is saved and put back afterwards, so a restore during set-up leaves the panel not
    // ready.
    const bool ready = m_ready;
    // The stored setting comes back without being written again.
    m_ready = false;
    // With m_ready false, the control slots return at once, so the reload queues nothing.
    loadLightConfig(m_ledSelMode);
    m_ready = ready;
    m_restoring = false;
    // The on-screen mouse follows the stored setting too.
    emit sigLightConfigHaveChanged(0, m_ledSelMode);
    // A slider dragged on keeps being refused: the user hears of it once
    // per drag, and once per any other change.
    const bool dragging = m_brightnessSlider->slider()->isSliderDown() || m_speedSlider->slider()->isSliderDown();
    // Example: dragging brightness while every step is refused reports once, on the first step.
    // The next press clears m_liveSaveFailureTold, so a refusal on the next drag is reported
    // again.
    if (!dragging || !m_liveSaveFailureTold)
        emit sigLightSaveFailed(m_ledSelMode);
    m_liveSaveFailureTold = dragging;
}

bool ColorWheelTool::writePendingLiveChange()
{
    if (!m_pendingWrite)
        return true;
    // The flag is cleared before the attempt, so a refused write is dropped rather than retried.
    m_pendingWrite = false;
    if (!hasStore())
        return true;
    const QByteArray key = profileKey();
    if (m_xml->hasLightItem(m_profilePath.constData(), key.constData(), m_pendingZone, m_pendingType)) {
        qCDebug(lcUi).noquote() << "isHave == true m_ledSelMode" << m_pendingZone
                           << "m_ledType:" << m_pendingType;
        return m_xml->updateLightItem(m_profilePath.constData(), key.constData(), m_pendingZone, m_pendingType,
                                      m_pendingRecord);
    }
    qCDebug(lcUi).noquote() << "isHave == false m_ledType:" << m_pendingType;
    // Only an update of an existing item can fail. With nothing pending, no store, or no such
    // item, the result is true; a missing item is added by saveLightConfig instead.
    return true;
}

void ColorWheelTool::onBrightnessSliderValueChanged(int valueBrightness)
{
    qCDebug(lcUi) << "valueBrightness:" << valueBrightness;
    // The value is taken as it is; the slider's range already comes from the area's maximum.
    m_brightness = valueBrightness;
    applyLiveChange(2);
}

void ColorWheelTool::onSpeedSliderValueChanged(int valueSpeed)
{
    qCDebug(lcUi) << "valueSpeed:" << valueSpeed;
    m_speed = valueSpeed;
    applyLiveChange(3);
}

void ColorWheelTool::onCurIndexChanged_LedDirection(int selIndex)
{
    qCDebug(lcUi) << "selIndex:" << selIndex;
    m_direction = selIndex;
    // An id without a button still sets m_direction and is applied; only the ticks are left as
    // they are.
    if (QAbstractButton *button = m_directionGroup->button(selIndex)) {
        // Untick all (the group is exclusive, so lift that for a moment).
        m_directionGroup->setExclusive(false);
        for (QAbstractButton *b : m_directionGroup->buttons())
            b->setChecked(false);
        m_directionGroup->setExclusive(true);
        button->setChecked(true);
    }
    applyLiveChange(4);
}

void ColorWheelTool::on_checkBox_FullColorMode_clicked()
{
    m_modeType = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    applyLiveChange(1);
}

// ---------------------------------------------------------------------------
// Save, OK and Cancel

bool ColorWheelTool::saveLightConfig()
{
    // The pending write runs first. The item is still written if that fails, and the result is
    // true only when both succeed.
    bool saved = writePendingLiveChange();
    m_modeType = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    m_lightRecord = recordFromWorkingValues();
    if (hasStore()) {
        const QByteArray key = profileKey();
        // Updates the item if it exists and adds it if not, under the current area and effect.
        if (m_xml->hasLightItem(m_profilePath.constData(), key.constData(), m_ledSelMode, m_ledType))
            saved = m_xml->updateLightItem(m_profilePath.constData(), key.constData(), m_ledSelMode, m_ledType,
                                           m_lightRecord)
                    && saved;
        else
            saved = m_xml->addLightItem(m_profilePath.constData(), key.constData(), m_lightRecord) && saved;
    }
    qCDebug(lcUi) << (saved ? "Light Config Save OK"
                       : "Light Config Save Failed");
    return saved;
}

void ColorWheelTool::applySettings()
{
    // A failure is told by sigLightSaveFailed.
    static_cast<void>(applyAndSend());
}

void ColorWheelTool::on_pushButton_OK_clicked()
{
    applySettings();
}

bool ColorWheelTool::applyAndSend()
{
    // Nothing goes to the device that the profile does not hold: the
    // setting and the effect in use are saved together first.
    bool saved = writePendingLiveChange();
    // The mode is read from the check box once more, so the saved record matches what the panel
    // shows.
    m_modeType = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    m_lightRecord = recordFromWorkingValues();
    if (hasStore()) {
        // m_saveLight, when set, takes the place of lightSave::write; both get the profile index,
        // the area and the record.
        saved = (m_saveLight ? m_saveLight(m_profileIndex, m_ledSelMode, m_lightRecord)
                             : lightSave::write(m_xml, m_profilePath, m_profileIndex, m_ledSelMode, m_lightRecord))
                && saved;
    }
    // On failure nothing is sent to the device, and no success signal follows.
    if (!saved) {
        emit sigLightSaveFailed(m_ledSelMode);
        return false;
    }
    m_liveSaveFailureTold = false;
    // Keyboard area 0 sends the key colours and any other keyboard area the side strip; the mouse
    // sends with its area number.
    if (m_deviceType == deviceKind::keyboard) {
        if (m_ledSelMode == 0)
            emit sigSendSetKeyboardColorData();
        else
            emit sigSendSetSideColorData();
    } else {
        emit sigSendSetMouseColorData(m_ledSelMode);
    }
    emit sigSetLightEffectSuccessful();
    return true;
}

void ColorWheelTool::on_pushButton_Cancel_clicked()
{
    qCDebug(lcUi) << "Cancel";
    // Cancel only announces the area; the working values and any pending write stay as they are.
    emit sigLightCancelSettings(m_ledSelMode);
}

// ---------------------------------------------------------------------------
// Colour editing

void ColorWheelTool::setColorButtonStyle(QPushButton *button, int r, int g, int b)
{
    // %4 is the accent text placed inside rgb(), so it must be a comma-separated channel list.
    // Example: 255, 0, 0 gives a red button that shows a 2-pixel accent border when hovered or
    // checked.
    const QString style = QStringLiteral(
        "QPushButton{background-color:rgb(%1, %2, %3);border:0px solid rgb(65, 115, 130);}"
        "QPushButton:hover{border:2px solid rgb(%4);}"
        "QPushButton:!checked{border:0px solid rgb(65, 115, 130);}"
        "QPushButton:checked{border:2px solid rgb(%4);}")
                              .arg(r)
                              .arg(g)
                              .arg(b)
                              .arg(m_accentColor);
    button->setStyleSheet(style);
}

// Setting the text fires the textChanged slots, which feed the colour back through
// onColorItemSelcSignal unless the caller blocks the entries' signals.
void ColorWheelTool::showEntries(int r, int g, int b)
{
    ui->lineEdit_R->setText(QString::number(r));
    ui->lineEdit_G->setText(QString::number(g));
    ui->lineEdit_B->setText(QString::number(b));
}

// m_editBottomColor picks the colour to change: 1 writes the bottom colour, 0 the top colour, and
// the matching button is restyled.
void ColorWheelTool::setTargetColor(int r, int g, int b)
{
    if (m_editBottomColor) {
        m_bgR = r;
        m_bgG = g;
        m_bgB = b;
        setColorButtonStyle(ui->pushButton_afterColor, r, g, b);
    } else {
        m_topR = r;
        m_topG = g;
        m_topB = b;
        setColorButtonStyle(ui->pushButton_beforeColor, r, g, b);
    }
}

void ColorWheelTool::onSvChangedSlot(int hue, int saturation, int value)
{
    // The wheel's HSV values are not used; its RGB arrives through onGetRGB.
    Q_UNUSED(hue);
    Q_UNUSED(saturation);
    Q_UNUSED(value);
}

void ColorWheelTool::onGetHexRGB(QString strHexRGB)
{
    Q_UNUSED(strHexRGB);
}

void ColorWheelTool::onUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor)
{
    Q_UNUSED(listColorScale);
    Q_UNUSED(listColor);
}

void ColorWheelTool::onCurIndexChanged_LedBeforeOrAfterColor(int selIndex)
{
    qCDebug(lcUi) << "onCurIndexChanged_LedBeforeOrAfterColor->selIndex:" << selIndex;
    // Switching buttons changes only what is edited; the colour values themselves stay unchanged.
    m_editBottomColor = selIndex;
    if (selIndex != 0) {
        m_editR = m_bgR;
        m_editG = m_bgG;
        m_editB = m_bgB;
        setColorButtonStyle(ui->pushButton_afterColor, m_editR, m_editG, m_editB);
    } else {
        m_editR = m_topR;
        m_editG = m_topG;
        m_editB = m_topB;
        setColorButtonStyle(ui->pushButton_beforeColor, m_editR, m_editG, m_editB);
    }
    // The entry signals are blocked while the entries show the other colour, so switching buttons
    // does not apply that colour as an edit.
    const QSignalBlocker blockR(ui->lineEdit_R);
    const QSignalBlocker blockG(ui->lineEdit_G);
    const QSignalBlocker blockB(ui->lineEdit_B);
    showEntries(m_editR, m_editG, m_editB);
}

void ColorWheelTool::onGetRGB(int r, int g, int b)
{
    m_editR = r;
    m_editG = g;
    m_editB = b;
    qCDebug(lcUi).noquote() << "onGetRGB r:" << r << "g:" << g << "b:" << b;
    // Each entry's slot may apply an in-between mix of new and old channels; the setTargetColor
    // call below makes the target exactly the new colour.
    showEntries(r, g, b);
    setTargetColor(r, g, b);
}

void ColorWheelTool::onMoveingStatus(int valueRotate, int degRotate)
{
    Q_UNUSED(degRotate);
    if (valueRotate == 0)
        return;
    // Rotation 0 is ignored. Otherwise the value is (100 - rotation) * 2.55: rotation 40 gives 153
    // and rotation 100 gives 0, and results outside 0..255 are clamped.
    const int v = qBound(0, static_cast<int>((100 - valueRotate) * 2.55), 255);
    const QColor edit(m_editR, m_editG, m_editB);
    // Hue and saturation come from m_editR/G/B, which the ring does not change, so every turn
    // starts from the same base colour.
    const QColor result = QColor::fromHsv(edit.hsvHue(), edit.hsvSaturation(), v, 255);
    // The group holds the writes from the three entry updates until this call ends, so they are
    // written together once.
    LiveWriteGroup group(this);
    showEntries(result.red(), result.green(), result.blue());
    setTargetColor(result.red(), result.green(), result.blue());
}

void ColorWheelTool::onSVColorAreaMouseIsPress(bool isMousePress)
{
    // A press stops live changes; the release (false) makes the call below go through and apply
    // the colour picked during the press.
    m_wheelPressed = isMousePress;
    applyLiveChange(0);
}

void ColorWheelTool::onColorItemSelcSignal(const QColor &colour)
{
    LiveWriteGroup group(this);
    const int r = colour.red();
    const int g = colour.green();
    const int b = colour.blue();
    // While the wheel is pressed, m_editR/G/B keep the colour the ring works from.
    if (!m_wheelPressed) {
        m_editR = r;
        m_editG = g;
        m_editB = b;
    }
    // Setting the entries may re-enter this method through their text slots; the group holds every
    // write until the outermost call ends.
    showEntries(r, g, b);

    // The comparison is made before setTargetColor overwrites the target colour.
    bool changed;
    if (m_editBottomColor)
        changed = m_bgR != r || m_bgG != g || m_bgB != b;
    else
        changed = m_topR != r || m_topG != g || m_topB != b;
    setTargetColor(r, g, b);

    // A swatch or entry resets the wheel's value ring, so the ring starts again from the new
    // colour.
    if (!m_wheelPressed)
        m_svColorArea->resetRotateValue();
    // A typed value that leaves the target colour unchanged applies nothing; swatches and wheel
    // picks always apply.
    if (changed || !m_typedEntry)
        applyLiveChange(0);
    m_typedEntry = false;
}

int ColorWheelTool::entryNumber(int channel) const
{
    const QLineEdit *entry = channel == 0 ? ui->lineEdit_R : channel == 1 ? ui->lineEdit_G : ui->lineEdit_B;
    bool ok = false;
    const int n = entry->text().toInt(&ok);
    // Text that is not a number, an empty entry included, counts as 0.
    return ok ? n : 0;
}

void ColorWheelTool::entryTextChanged(QObject *entryObject, const QString &text, int channel)
{
    auto *entry = static_cast<QLineEdit *>(entryObject);
    bool ok = false;
    int n = text.toInt(&ok);
    if (!ok)
        n = 0;
    // Text that is not a number becomes 0 and is applied as 0.
    if (n >= 0 && n <= 255) {
        m_lastEntryValue = n;
        if (channel == 0)
            onRedValueChangedSlot(n);
        else if (channel == 1)
            onGreenValueChangedSlot(n);
        else
            onBlueValueChangedSlot(n);
    } else {
        // An out-of-range value puts back the last accepted one: typing 300 after 30 restores 30,
        // and the restore fires this method again with an accepted value.
        entry->setText(QString::number(m_lastEntryValue));
    }
}

void ColorWheelTool::on_lineEdit_R_textChanged(const QString &text)
{
    entryTextChanged(ui->lineEdit_R, text, 0);
}

void ColorWheelTool::on_lineEdit_G_textChanged(const QString &text)
{
    entryTextChanged(ui->lineEdit_G, text, 1);
}

void ColorWheelTool::on_lineEdit_B_textChanged(const QString &text)
{
    entryTextChanged(ui->lineEdit_B, text, 2);
}

void ColorWheelTool::onRedValueChangedSlot(int redNum)
{
    qCDebug(lcUi) << "redNum:" << redNum;
    // The other two channels come from the entries as they currently read.
    const QColor colour(qBound(0, redNum, 255), qBound(0, entryNumber(1), 255), qBound(0, entryNumber(2), 255));
    m_typedEntry = true;
    onColorItemSelcSignal(colour);
}

void ColorWheelTool::onGreenValueChangedSlot(int greenNum)
{
    qCDebug(lcUi) << "greenNum:" << greenNum;
    const QColor colour(qBound(0, entryNumber(0), 255), qBound(0, greenNum, 255), qBound(0, entryNumber(2), 255));
    m_typedEntry = true;
    onColorItemSelcSignal(colour);
}

void ColorWheelTool::onBlueValueChangedSlot(int blueNum)
{
    qCDebug(lcUi) << "blueNum:" << blueNum;
    const QColor colour(qBound(0, entryNumber(0), 255), qBound(0, entryNumber(1), 255), qBound(0, blueNum, 255));
    m_typedEntry = true;
    onColorItemSelcSignal(colour);
}

bool ColorWheelTool::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        // Showing and hiding the speed and direction boxes also shows and hides their outline
        // frames.
        const bool shown = event->type() == QEvent::ShowToParent;
        if (watched == ui->frame_SliderSpeed)
            ui->frame_8->setVisible(shown);
        else if (watched == ui->frame_Direction)
            ui->frame_9->setVisible(shown);
    }
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == ui->lineEdit_R || watched == ui->lineEdit_G || watched == ui->lineEdit_B) {
            const int channel = watched == ui->lineEdit_R ? 0 : watched == ui->lineEdit_G ? 1 : 2;
            // Pressing an entry records its current number as the value to restore if the next
            // edit goes out of range.
            m_lastEntryValue = entryNumber(channel);
            static_cast<QLineEdit *>(watched)->setFocus();
        } else if (watched == this) {
            // A press on the panel's background takes the focus from all three entries.
            ui->lineEdit_R->clearFocus();
            ui->lineEdit_G->clearFocus();
            ui->lineEdit_B->clearFocus();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Custom colours

void ColorWheelTool::onAddColor(int addIndex)
{
    // The new swatch takes the colour shown in the entries, clamped to 0..255.
    const int r = qBound(0, entryNumber(0), 255);
    const int g = qBound(0, entryNumber(1), 255);
    const int b = qBound(0, entryNumber(2), 255);
    // A slot the row refuses (filled or unknown) is neither stored nor told.
    if (addIndex < 0 || addIndex >= ui->widget_BasicColor->slotCount() || ui->widget_BasicColor->customItem(addIndex))
        return;
    // A false result from swatchStore is reported through sigSwatchNotSaved.
    if (!swatchStore::add(ui->widget_BasicColor, swatchPlace(), addIndex, r, g, b))
        emit sigSwatchNotSaved();
}

void ColorWheelTool::onDeleteColor(int delIndex)
{
    if (!swatchStore::remove(ui->widget_BasicColor, swatchPlace(), delIndex))
        emit sigSwatchNotSaved();
}

void ColorWheelTool::clearCustomColors()
{
    // Empties the strip only; this call does not touch the stored swatches.
    ui->widget_BasicColor->clearCustomColors();
}

// ---------------------------------------------------------------------------
// Language and theme

void ColorWheelTool::retranslate()
{
    // The slider texts and the accessible names are set again after the form is retranslated,
    // because they are set in code.
    ui->retranslateUi(this);
    m_brightnessSlider->setTexts(tr("Brightness"), tr("Dark"), tr("Bright"));
    m_speedSlider->setTexts(tr("Speed"), tr("Slow"), tr("Fast"));
    nameControls();
    ui->widget_BasicColor->retranslate();
}

void ColorWheelTool::nameControls()
{
    ui->lineEdit_R->setAccessibleName(tr("Red value"));
    ui->lineEdit_G->setAccessibleName(tr("Green value"));
    ui->lineEdit_B->setAccessibleName(tr("Blue value"));
    ui->pushButton->setAccessibleName(tr("Full color icon"));
    ui->pushButton_Up->setAccessibleName(tr("Direction up"));
    ui->pushButton_Down->setAccessibleName(tr("Direction down"));
    ui->pushButton_Left->setAccessibleName(tr("Direction left"));
    ui->pushButton_Right->setAccessibleName(tr("Direction right"));
}

void ColorWheelTool::applyThemeStyle()
{
    // Children polished during construction keep their old rules unless the
    // panel itself is polished before its style sheet changes.
    ensurePolished();
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    m_accentColor = theme.TextCheckedColor;
    m_svColorArea->setThemeColor(themeColorText::toColor(theme.TextCheckedColor, 255));

    // The colour buttons are restyled so their borders take the new accent.
    setColorButtonStyle(ui->pushButton_beforeColor, m_topR, m_topG, m_topB);
    setColorButtonStyle(ui->pushButton_afterColor, m_bgR, m_bgG, m_bgB);

    // %1 is the text colour, %2 the font, %3 the entry background and %4 the accent used for hover
    // borders.
    setStyleSheet(QStringLiteral(
        "QLabel{color:rgb(%1);font-weight:bold;font-size:11pt;font-family:\"%2\";}"
        "QLineEdit{color:rgb(%1);font-weight:bold;font-size:8pt;font-family:\"%2\";"
        "background-color:rgb(%3);border:1px solid rgb(%1);}"
        "QLineEdit:hover{border:1px solid rgb(%4);}"
        "QLineEdit:pressed{border:1px solid rgb(%4);}")
                      .arg(theme.TextDefaultColor, theme.TextFont, theme.DeviceRightBgColor,
                           theme.TextCheckedColor));

    ui->frame_5->setStyleSheet(QStringLiteral(
        "QPushButton{border-radius:8px;border:1px solid rgb(%1);padding:0px 6px;background-color:rgb(%2);"
        "color:rgb(%3);font-weight:bold;font-size:10pt;font-family:\"%4\";}"
        "QPushButton:hover{background-color:rgba(%5, 130);border:1px solid rgb(%6);}"
        "QPushButton:pressed{color:rgb(%6);background-color:rgb(%5);border:1px solid rgb(%6);}")
                                   .arg(theme.DeviceBorderColor, theme.DeviceControlDefaultColor,
                                        theme.TextDefaultColor, theme.TextFont, theme.DeviceControlHoverColor,
                                        theme.TextCheckedColor));

    // The slider text colour is passed as separate channels, while the top and bottom colours are
    // passed as theme text.
    const QColor sliderText = themeColorText::toColor(theme.DeviceColorToolSliderTextColor);
    const int r = sliderText.red(), g = sliderText.green(), b = sliderText.blue();
    m_brightnessSlider->setThemeColors(r, g, b, theme.DeviceColorToolSliderTopColor,
                                       theme.DeviceColorToolSliderBottomColor, theme.TextFont);
    m_speedSlider->setThemeColors(r, g, b, theme.DeviceColorToolSliderTopColor,
                                  theme.DeviceColorToolSliderBottomColor, theme.TextFont);
}
