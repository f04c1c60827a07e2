#pragma once

#include <QByteArray>
#include <QString>

// What the on-board editor has selected on a keyboard: the key (its code
// and caption, -1 for none), the layer (0 default, 1 Fn1) with the files of
// both layers, and the on-board profile. A value the editor hands out; the
// key function area edits the selected key's binding in the layer's file.
struct onboardSelection
{
    int keyDec = -1;
    QString keyCharacter;
    int layerIndex = 0;
    QByteArray defaultLayerFile;
    QByteArray fn1LayerFile;
    int profileIndex = 1;

    // The file of the selected layer, and of the other one.
    QByteArray layerFile() const { return layerIndex == 0 ? defaultLayerFile : fn1LayerFile; }
    QByteArray otherLayerFile() const { return layerIndex == 0 ? fn1LayerFile : defaultLayerFile; }
};
