#pragma once

#include <QMap>
#include <QString>

// What the device page shows besides the device: the tab, the key-function
// page and the key selected, and the key captions. The page keeps it and
// hands a copy to the areas each time a part of it changes.
struct devicePageState
{
    // 0 "Key Custom", 1 "Light Setting", 2 the profiles; -1 before the first.
    int currentTab = -1;
    // The key-function page shown and the one whose button was clicked last
    // (-1: none).
    int selectPage = -1;
    int lastSelectPage = -1;
    // The selected key or mouse button (-1: none) and its caption.
    int selectKeyDec = -1;
    QString selectKeyCharacter;
    // Key code to the caption the soft keyboard gives it.
    QMap<int, QString> keyCaptions;
};
