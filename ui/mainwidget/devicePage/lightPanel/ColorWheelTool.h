#pragma once

#include "core/commonTypes.h"
#include "ui/mainwidget/devicePage/lightPanel/ColorBuildUpToolArea.h"
#include "ui/mainwidget/devicePage/lightPanel/swatchStore.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class BasicColorArea;
class QButtonGroup;
class QPushButton;
class SliderToolArea;
class SVColorArea;
class xmlInterface;

namespace Ui {
class ColorWheelTool;
}

// The lighting panel: the narrow column in which the user sets one light
// setting (colour, background colour, full-colour switch, brightness, speed,
// direction) of one light area, the keyboard's keys or side light or one of the
// mouse's ring, scroll wheel and logo zones.
//
// The device page creates it once, binds it to the current profile and tells it
// the area and effect; the panel loads that effect's stored item, shows the
// controls the effect uses and applies every change at once: it updates its
// light record, signals sigLightConfigHaveChanged and rewrites the item in the
// profile. OK saves and asks the device page (by signal) to send the setting;
// the panel never talks to the device itself.
class ColorWheelTool : public QWidget
{
    Q_OBJECT
public:
    explicit ColorWheelTool(QWidget *parent = nullptr);
    ~ColorWheelTool() override;

    // 0 keyboard, 1 mouse.
    void setDeviceType(deviceKind kind);
    deviceKind deviceType() const { return m_deviceType; }
    // Binds the panel to a profile: file path (any length), the shared XML
    // store and the profile's index; reloads the custom swatches.
    void setProfileInfo(const char *path, xmlInterface *xml, int profileIndex);

    void setSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setSideLightSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseAroundSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseScrollSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseLogoSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);

    // Selects a light area and effect and loads the effect's stored setting.
    void setLightArea(int area, int ledType, int switchValue);
    // Selects an effect of the current area, creating its stored item when missing.
    void setLedType(int ledType, int switchValue);
    // 1 while the device page's light selection is on the side light.
    void setSideLightSelected(int selected);
    void setSideLightArea(bool sideLight) { setSideLightSelected(sideLight ? 1 : 0); }

    // Replaces the light record (and the on/off state); the controls stay as they are.
    void setLightConfig(int ledKeyboardOrSide, int ledType, int ledBrightness, int ledSpeed, int ledModeR,
                        int ledModeG, int ledModeB, int ledBgR, int ledBgG, int ledBgB, int ledDirection,
                        int ledModeType, int ledOpenOrClose, int ledUpdate);
    void setCurrentColorData(int ledKeyboardOrSide, int ledType, int ledBrightness, int ledSpeed, int ledModeR,
                             int ledModeG, int ledModeB, int ledBgR, int ledBgG, int ledBgB, int ledDirection,
                             int ledModeType, int ledOpenOrClose, int ledUpdate);
    void setColorInfoData(const colorInfoData &data);
    // The light record: the setting last loaded, defaulted, applied or saved.
    colorInfoData getLightConfig() const { return m_lightRecord; }
    colorInfoData getColorInfoData() const { return m_lightRecord; }

    // Writes the working setting into the profile (update or add); false
    // when the profile file could not be written.
    [[nodiscard]] bool saveLightConfig();
    // What OK saves a setting with: (profile index, zone, setting) to true
    // when the profile took it. Without one, OK writes the bound profile
    // itself (lightSave::write).
    using lightSaver = std::function<bool(int profileIndex, int zone, const colorInfoData &light)>;
    void setLightSaver(lightSaver save) { m_saveLight = std::move(save); }
    // The OK action; a setting the profile could not take is told by
    // sigLightSaveFailed.
    void applySettings();
    // The OK action: false when the profile could not take the setting
    // (nothing sent, sigLightSaveFailed emitted).
    [[nodiscard]] bool applyAndSend();
    // Removes the custom swatches from the row; the profile keeps them.
    void clearCustomColors();

    void retranslate();
    void applyThemeStyle();

    // Read access for the device page and the tests.
    int ledSelMode() const { return m_ledSelMode; }
    int ledType() const { return m_ledType; }
    bool isReady() const { return m_ready; }
    bool isEditingBottomColor() const { return m_editBottomColor != 0; }
    QColor editColor() const { return QColor(m_editR, m_editG, m_editB); }
    // The values the controls show and edit, in light-record order.
    colorInfoData workingValues() const;
    SVColorArea *colorWheel() const { return m_svColorArea; }
    ColorBuildUpToolArea *colorBuildUpArea() const { return m_colorBuildUp; }
    SliderToolArea *brightnessSlider() const { return m_brightnessSlider; }
    SliderToolArea *speedSlider() const { return m_speedSlider; }
    BasicColorArea *basicColorArea() const;

signals:
    void sigSendUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor);
    void sigInitColorOver();
    void sigSendSetKeyboardColorData();
    void sigSendSetSideColorData();
    void sigLightConfigHaveChanged(int whatChanged, int area);
    void sigSelectKeyboardLightType(int ledType);
    void sigSelectSideLightType(int ledType);
    void sigLightOpenOrCloseType(int value);
    void sigSetLightEffectSuccessful();
    // OK could not write the setting into the profile: nothing was sent,
    // the setting stays pending. For the mouse also a live change the
    // profile refused: the panel shows the stored setting again, and a run
    // of refused changes is signalled once.
    void sigLightSaveFailed(int area);
    void sigLightCancelSettings(int area);
    // A custom swatch added or deleted could not be stored: the row shows
    // the profile's swatches.
    void sigSwatchNotSaved();
    void sigSendKeyboardAndSideLightSpeedAndBrightness(int keyboardSpeedMax, int keyboardBrightnessMax,
                                                       int sideSpeedMax, int sideBrightnessMax);
    void sigSelectightTypeMouseAround(int ledType);
    void sigSelectightTypeMouseScroll(int ledType);
    void sigSelectightTypeMouseLogo(int ledType);
    void sigSendSetMouseColorData(int area);

public slots:
    void onSvChangedSlot(int hue, int saturation, int value);
    void onGetRGB(int r, int g, int b);
    void onGetHexRGB(QString strHexRGB);
    void onMoveingStatus(int valueRotate, int degRotate);
    void onSVColorAreaMouseIsPress(bool isMousePress);
    void onCurIndexChanged_LedDirection(int selIndex);
    void onUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor);
    void onBrightnessSliderValueChanged(int valueBrightness);
    void onSpeedSliderValueChanged(int valueSpeed);
    void onCurIndexChanged_LedBeforeOrAfterColor(int selIndex);
    void onColorItemSelcSignal(const QColor &colour);
    void onAddColor(int addIndex);
    void onDeleteColor(int delIndex);
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();
    void on_checkBox_FullColorMode_clicked();
    void on_lineEdit_R_textChanged(const QString &text);
    void on_lineEdit_G_textChanged(const QString &text);
    void on_lineEdit_B_textChanged(const QString &text);
    void onRedValueChangedSlot(int redNum);
    void onGreenValueChangedSlot(int greenNum);
    void onBlueValueChangedSlot(int blueNum);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Gives the controls that share a caption or an arrow's name elsewhere on
    // the page names of their own for a screen reader.
    void nameControls();
    // Groups the live changes of one user action into one profile write: the
    // signals go out as each change happens, the item is written once, with the
    // last record, when the outermost group ends.
    class LiveWriteGroup
    {
    public:
        explicit LiveWriteGroup(ColorWheelTool *tool);
        ~LiveWriteGroup();
        LiveWriteGroup(const LiveWriteGroup &) = delete;
        LiveWriteGroup &operator=(const LiveWriteGroup &) = delete;

    private:
        ColorWheelTool *m_tool;
    };
    friend class LiveWriteGroup;

    void loadLightConfig(int area);
    void resetToDefaultLight();
    void updateKeyboardEffectControls(int ledType);
    void applyLiveChange(int whatChanged);
    [[nodiscard]] bool writePendingLiveChange();
    swatchStore::profileSlot swatchPlace() const;
    // Writes the pending live change; for the mouse, one the profile
    // refuses is undone (restoreAfterRefusedLiveChange).
    void flushLiveChange();
    void restoreAfterRefusedLiveChange();
    bool maximaFor(int area, int *speedMax, int *brightnessMax) const;
    void emitAreaSelection(int ledType);
    void setColorButtonStyle(QPushButton *button, int r, int g, int b);
    void showEntries(int r, int g, int b);
    void setTargetColor(int r, int g, int b);
    void entryTextChanged(QObject *entry, const QString &text, int channel);
    int entryNumber(int channel) const;
    void setColorControlsVisible(bool visible);
    void setFullColorControlsVisible(bool visible);
    bool hasStore() const;
    QByteArray profileKey() const;
    colorInfoData recordFromWorkingValues() const;
    void takeWorkingValues(const colorInfoData &data);

    Ui::ColorWheelTool *ui = nullptr;
    deviceKind m_deviceType = deviceKind::keyboard;
    QList<colorStopPair> m_colorStops;
    SVColorArea *m_svColorArea = nullptr;
    ColorBuildUpToolArea *m_colorBuildUp = nullptr;
    SliderToolArea *m_brightnessSlider = nullptr;
    SliderToolArea *m_speedSlider = nullptr;
    int m_editR = 0;
    int m_editG = 0;
    int m_editB = 0;
    bool m_wheelPressed = false;
    QByteArray m_profilePath;        // any length, local 8-bit encoding
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
    int m_lastEntryValue = 0;
    int m_keySpeedMax = 0, m_keyBrightnessMax = 0;
    int m_sideSpeedMax = 0, m_sideBrightnessMax = 0;
    int m_ringSpeedMax = 0, m_ringBrightnessMax = 0;
    int m_scrollSpeedMax = 0, m_scrollBrightnessMax = 0;
    int m_logoSpeedMax = 0, m_logoBrightnessMax = 0;
    colorInfoData m_lightRecord;
    // Working values, in light-record order from ledType on.
    int m_ledType = 0;
    int m_brightness = 0;
    int m_speed = 0;
    int m_topR = 255, m_topG = 0, m_topB = 0;
    int m_bgR = 0, m_bgG = 0, m_bgB = 0;
    int m_direction = 0;
    int m_modeType = 1;
    int m_openOrClose = 0;
    int m_update = 0;
    int m_editBottomColor = 0;
    int m_ledSelMode = -1;
    int m_switchValue = 0;
    bool m_typedEntry = false;
    bool m_sideLightSelected = false;
    bool m_ready = false;
    QString m_accentColor;
    QButtonGroup *m_directionGroup = nullptr;
    QButtonGroup *m_colorGroup = nullptr;
    // Live-change write grouping.
    int m_liveGroupDepth = 0;
    bool m_pendingWrite = false;
    int m_pendingZone = 0;
    int m_pendingType = 0;
    colorInfoData m_pendingRecord;
    // A refused live change was signalled and no save has succeeded since.
    bool m_liveSaveFailureTold = false;
    bool m_restoring = false;
    // A stored item is being shown: the controls' changes are not the user's.
    bool m_loadingStored = false;
    lightSaver m_saveLight;
};
