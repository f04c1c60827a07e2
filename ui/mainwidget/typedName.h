#pragma once

#include <QChar>
#include <QString>

// A name as the user typed it (a profile, a macro, a custom light set, an
// on-board config), made ready to be checked and stored: on one line
// (control characters and line breaks become blanks) and without blanks
// around it. A name of blanks only becomes empty, so that the page's "can't
// be empty" message refuses it.
inline QString typedName(const QString &text)
{
    QString oneLine = text;
    for (QChar &c : oneLine)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return oneLine.trimmed();
}
