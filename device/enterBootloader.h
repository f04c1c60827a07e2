#pragma once

// The first step of a firmware upgrade on the device's own link: the
// enter-bootloader report (01 0B), after which the keyboard leaves its socket
// and comes back there as its bootloader.

class MainHidInterFace;

// Queues the enter-bootloader report on the device's worker; false when it
// could not be queued (no worker, or the device is not open).
bool sendEnterBootloader(MainHidInterFace *link);
