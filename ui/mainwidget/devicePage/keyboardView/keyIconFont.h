#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

// The icon font the soft keyboards draw their key symbols with (the bundled
// font, loaded once; the default family when it cannot be loaded), 12 pt.
// GUI thread only.
inline QFont keyIconFont()
{
    static int fontId = -2;
    if (fontId == -2)
        fontId = QFontDatabase::addApplicationFont(QStringLiteral(":/images/fontawesome-webfont.ttf"));
    QFont font;
    if (fontId >= 0) {
        const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
        if (!families.isEmpty())
            font = QFont(families.first());
    }
    font.setPointSize(12);
    return font;
}
