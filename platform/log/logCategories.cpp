/*
 * Defines each logging category that the header declares, giving it its dotted name and a default
 * threshold of info, so debug messages stay off unless turned on.
 */
#include "platform/log/logCategories.h"

// These strings are what logging rules match against, so renaming one silently detaches any
// existing rule such as "zelvik.device.debug=true" from that category.
Q_LOGGING_CATEGORY(lcCore, "zelvik.core", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPlatform, "zelvik.platform", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDevice, "zelvik.device", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHid, "zelvik.hid", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLighting, "zelvik.lighting", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMusic, "zelvik.music", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUi, "zelvik.ui", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMacro, "zelvik.macro", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFirmware, "zelvik.firmware", QtInfoMsg)
