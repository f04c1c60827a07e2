#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QVector>

// A widget that paints its own captions (rather than through a QLabel or a
// button's text) says what it paints, in which font and into which rectangle,
// so that whether a caption fits can be checked as for a label. The
// rectangle is in the widget's own coordinates.
class ownerDrawnText
{
public:
    struct item
    {
        QString text;
        QFont font;
        QRect rect;
    };

    virtual ~ownerDrawnText() = default;
    // The captions as the next paint draws them (already shortened where the
    // widget shortens them).
    virtual QVector<item> drawnTexts() const = 0;
};
