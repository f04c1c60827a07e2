#pragma once

// deviceLightState: the light a device's current profile has in use, as the
// page last read it from the file or set it: the effects of a keyboard's keys
// and side strip and of a mouse's three zones (0 ring, 1 scroll wheel, 2
// logo), and the lights on (0) or off (1). Held by the device's model.
struct deviceLightState
{
    int keyboardLedType = 2;
    int sideLedType = 2;
    int mouseZoneLedType[3] = {2, 2, 2};
    int ledOpenOrClose = 0;
};
