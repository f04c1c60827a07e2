#pragma once

class DDeviceListItem;
class DMouseLightPage;
class DMousePage;
class keyboardImagePage;
class keyboardPage;

// The device shown on the device page: its entry in the device list and the
// views built for it. A keyboard has no mouse views and a mouse no keyboard
// views; with no device shown every one is null. The device list builds them
// and the page hands the same set to every area.
struct shownDeviceViews
{
    DDeviceListItem *item = nullptr;
    keyboardPage *keys = nullptr;
    keyboardImagePage *picture = nullptr;
    DMousePage *mouseButtons = nullptr;
    DMouseLightPage *mouseLight = nullptr;
};
