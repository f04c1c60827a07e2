/*
 * Defines the theme keys once, as an X-macro list, and expands that list here into the struct's
 * members and in themeColorData.cpp into the name and member-pointer tables. The key order, the
 * member order and the slot numbers therefore cannot drift apart. Slots 0 to 66 are the colours
 * and slot 67 is the font, and colorCount marks where the colours end.
 */
#pragma once

#include <QString>

// The 67 colour keys of a theme file, in slot order, followed by the font key.
#define THEME_COLOR_KEYS(X) \
    X(TextDefaultColor) X(TextHoverColor) X(TextCheckedColor) X(AllBgColor) X(AllThemeColor) \
    X(MainWidgetBgColor) X(MainWidgetBorderColor) X(MainWidgetTitleColorStart) \
    X(MainWidgetTitleColorStop) X(HomeBgColor) X(HomeScrollBarBgColor) X(HomeDeviceItemBgColor) \
    X(HomeDeviceItemBorderColor) X(HomeDeviceItemProductTextColor) X(HomeDeviceItemNameTextColor) \
    X(MacroBorderColor) X(MacroLeftBgColor) X(MacroCenterBgColor) X(MacroRightBgColor) \
    X(MacroListItemTextColor) X(MacroListItemSelectedColor) X(MacroListItemHoverColor) \
    X(DeviceBorderColor) X(DeviceLeftBgColor) X(DeviceCenterBgColor) X(DeviceRightBgColor) \
    X(DeviceKeyClickedColor) X(DeviceKeyHaveCustomColor) X(DeviceLeftAreaItemHoverColor) \
    X(DeviceLeftAreaItemSelectedColor) X(DeviceLeftAreaItemTextDefaultColor) \
    X(DeviceLeftAreaItemTextSelectedColor) X(DeviceControlDefaultColor) X(DeviceControlHoverColor) \
    X(DeviceListAreaDefaultBgColor) X(DeviceListItemHoverBgColor) X(DeviceListItemHorizontalBgColor) \
    X(DeviceColorToolSliderTextColor) X(DeviceColorToolSliderTopColor) \
    X(DeviceColorToolSliderBottomColor) X(DeviceBottomBgColor) X(DeviceOnboardBgColor) \
    X(DeviceOnboardButColor) X(DeviceOnboardButDefaultTextColor) X(DeviceSoftkeyboardButColor) \
    X(DeviceSoftkeyboardButDefaultTextColor) X(DeviceMouseBgColor) X(DeviceMouseDrawLineColor) \
    X(DeviceMouseDrawEllipseColor) X(DeviceMouseLeftKeyTextColor) X(DeviceMouseDrawLineLeftKeyColor) \
    X(DeviceMouseDrawEllipseLeftKeyColor) X(DeviceMouseDpiConfigItemHoverColor) \
    X(DeviceMouseDpiConfigItemSelectedColor) X(SettingsTitleColorStart) X(SettingsTitleColorStop) \
    X(SettingsBgColor) X(SettingsBorderColor) X(SettingsControlBorderColor) \
    X(SettingsControlDefaultColor) X(SettingsControlHoverBgColor) X(SettingsControlSelectedBgColor) \
    X(UpgradeBgColor) X(UpgradeBorderColor) X(UpgradeItemBorderColor) X(UpgradeProgressBarTopColor) \
    X(UpgradeProgressBarBottomColor) \
    X(TextFont)

// The active theme: 67 colours as comma-separated numbers ("255,49,53" or, with
// background pictures on, "30,30,30,128") and the interface font family.
// Copied by value; DDataManager holds the current one.
struct themeColorData
{
// Each key becomes a QString member named exactly as its ini key, in list order.
#define THEME_COLOR_MEMBER(name) QString name;
    THEME_COLOR_KEYS(THEME_COLOR_MEMBER)
#undef THEME_COLOR_MEMBER

    static constexpr int slotCount = 68;
    // Slots below this index hold colour texts. The slot at it holds the font family, which
    // readers test as text, not as a colour.
    static constexpr int colorCount = 67;

    // The ini key of a slot (0..67); empty outside.
    static QString keyName(int slot);
    // Access by slot number through the member-pointer table, so callers can loop over every key
    // without naming each member.
    QString &slot(int index);
    const QString &slot(int index) const;
};
