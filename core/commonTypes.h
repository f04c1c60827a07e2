#pragma once

// Plain records that pass between the program's objects: fixed-size integers and
// zero-terminated 8-bit texts (UTF-8). Each text field holds the XML attribute or
// device field of the same name.

#include <QMetaType>
#include <cstdint>

// The kind of a device, with the values the enumeration, the files and the
// device's reports give it.
enum class deviceKind : int32_t { keyboard = 0, mouse = 1 };

// One device found by the enumeration.
struct hidStructInfo
{
    int32_t vid = 0;
    int32_t pid = 0;
    char hidPath[256] = {};
    char manufacturer[64] = {};
    char product[64] = {};
    char hidName[128] = {};       // model name; "Hid Name" until the identity is known
    char firmwareKey[128] = {};   // identity fields 0 to 3 joined without commas
    deviceKind type = deviceKind::keyboard;
};

// A device's identity as answered to the identity query.
struct hidDeviceInfoData
{
    char identity0[64] = {};
    char identity1[64] = {};
    char identity2[64] = {};
    char identity3[64] = {};
    char modelName[128] = {};
    char firmwareVersion[64] = {};
    char hidPath[320] = {};
    // The image's firmware version, filled only by the firmware check in its
    // own copies.
    char newVersion[64] = {};

    // The identity fields 0 to 3 by what they hold.
    const char *chipName() const { return identity0; }
    const char *protocolNum() const { return identity1; }
    const char *deviceClass() const { return identity2; }
    const char *vendorCode() const { return identity3; }
};

struct hidFirmwareDateData
{
    char key[128] = {};
    char value[128] = {};
};

// One supported model of "hidList.xml".
struct hidListInfo
{
    char hidType[64] = {};
    char addTime[64] = {};
    int32_t transparentImg = 0;
    int32_t SizeWidth = 0;
    int32_t SizeHeight = 0;
    char hidName[128] = {};
    int32_t keyNum = 0;
    char productName[128] = {};
    char likeName[128] = {};
};

// One accepted interface of "hidListSupport.xml".
struct hidSupportInfo
{
    char hidType[64] = {};
    char addTime[64] = {};
    char Vid[16] = {};   // hexadecimal text without "0x"
    char Pid[16] = {};
    int32_t type = 0;    // 0 keyboard, 1 mouse
    char nucName[128] = {};
};

// One light setting, in the profile's attribute order.
struct colorInfoData
{
    int32_t ledKeyboardOrSide = 0;
    int32_t ledType = 0;
    int32_t ledBrightness = 0;
    int32_t ledSpeed = 0;
    int32_t ledModeR = 0;
    int32_t ledModeG = 0;
    int32_t ledModeB = 0;
    int32_t ledBgR = 0;
    int32_t ledBgG = 0;
    int32_t ledBgB = 0;
    int32_t ledDirection = 0;
    int32_t ledModeType = 0;
    int32_t ledOpenOrClose = 0;   // 0 lights on, 1 lights off
    int32_t ledUpdate = 0;
};

// Keyboard light effects.
enum ledEffectType {
    LED_EFFECT_STATIC = 0,
    LED_EFFECT_BREATH = 1,
    LED_EFFECT_WAVE = 2,
    LED_EFFECT_NEON = 3,
    LED_EFFECT_RADAR = 4,
    LED_EFFECT_SNACK = 5,
    LED_EFFECT_REACTIVE = 6,
    LED_EFFECT_AURORA = 7,
    LED_EFFECT_RIPPLE = 8,
    LED_EFFECT_TWINKLE = 9,
    LED_EFFECT_CUSTOM = 10,
    LED_EFFECT_CROSS = 11,
    LED_EFFECT_SPEED_RESPOND = 12,
    LED_EFFECT_AUTO_RIPPLE = 14,
    LED_EFFECT_STRIATION = 15,
    LED_EFFECT_FIREWORKS = 16,
    LED_EFFECT_MUSICAL_RHYTHM = 100
};

// Side-light effects.
enum sideLedEffectType {
    SIDE_LED_EFFECT_STATIC = 0,
    SIDE_LED_EFFECT_BREATH = 1,
    SIDE_LED_EFFECT_WAVE = 2,
    SIDE_LED_EFFECT_COLLISION = 3,
    SIDE_LED_EFFECT_NEON = 4
};

// The kind of a key's function (attribute operateType).
enum keyOperateType {
    KEY_OPERATE_NONE = -1,
    KEY_OPERATE_REMAP = 0,
    KEY_OPERATE_MACRO = 1,
    KEY_OPERATE_COMBINATION = 2,
    KEY_OPERATE_MULTIMEDIA = 3,
    KEY_OPERATE_MOUSE = 4,
    KEY_OPERATE_DISABLE = 5,
    KEY_OPERATE_TEXT = 6,
    KEY_OPERATE_SWITCH_PROFILE = 7,
    KEY_OPERATE_LAUNCH = 8,
    KEY_OPERATE_SHORTCUT = 9
};

// One key binding. Value holds up to 5000 characters of typed text in UTF-8.
struct keyFunctionInfo
{
    char keyCode[16] = {};
    char keyChar[64] = {};
    char operateType[8] = {};
    char repeatNum[8] = {};
    char mode[8] = {};
    char Value[20480] = {};
};

// One macro event.
struct macroEventInfo
{
    char mark[64] = {};
    char delay[16] = {};
    char type[16] = {};            // "key" or "mouse"
    char keyCode[16] = {};
    char codeName[64] = {};
    char operateExplain[64] = {};  // "down" or "up"
};

// One colour swatch.
struct customColorInfo
{
    int32_t index = 0;
    int32_t actionStatus = 0;
    int32_t colorR = 0;
    int32_t colorG = 0;
    int32_t colorB = 0;
    int32_t transparentNum = 0;
};

// One custom per-key lighting.
struct customLightInfo
{
    char index[16] = {};
    char name[64] = {};
    char isUsing[16] = {};         // "Using" or "UnUsing"
    int32_t usingFlagIndex = 0;    // 0, 1 or -1
};

// One key of a custom lighting.
struct customLightKeyInfo
{
    char keyCode[16] = {};
    char codeName[64] = {};
    int32_t indexX = 0;
    int32_t indexY = 0;
    int32_t colorR = 0;
    int32_t colorG = 0;
    int32_t colorB = 0;
    int32_t transparentNum = 0;
};

// One DPI level of the mouse.
struct dpiItemInfo
{
    int32_t selectStatus = 0;
    int32_t index = 0;
    int32_t isXY = 0;
    int32_t dpiX = 0;
    int32_t dpiY = 0;
    int32_t dpiColorR = 0;
    int32_t dpiColorG = 0;
    int32_t dpiColorB = 0;
};

// A profile's head.
struct proFileInfo
{
    char index[8] = {};
    char name[128] = {};
    char proFileAppName[256] = {};
    char proFileAppIco[256] = {};
};

// A profile's four feature switches.
struct functionSettingInfo
{
    char feature1[8] = {};
    char feature2[8] = {};
    char feature3[8] = {};
    char feature4[8] = {};
};

// A macro's number and name.
struct macroNameInfo
{
    int32_t index = 0;
    char name[48] = {};
};

// A key's place in the 6 by 22 lighting matrix.
struct keyMatrixInfo
{
    int32_t row = 0;     // 0..5
    int32_t column = 0;  // 0..21
};

Q_DECLARE_METATYPE(hidStructInfo)
Q_DECLARE_METATYPE(colorInfoData)
