#pragma once

// A mouse profile file in a temporary folder for the mouse views' tests:
// one profile "1" made as the store makes a mouse profile, with the levels
// and the level in use a test gives.

#include "core/commonTypes.h"
#include "core/xmlInterface.h"

#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QtTest>

namespace mouseFixture {

inline dpiItemInfo level(int index, int dpiX, int dpiY = -1, int r = 255, int g = 0, int b = 0, int select = 1,
                         int isXY = 0)
{
    return dpiItemInfo{select, index, isXY, dpiX, dpiY < 0 ? dpiX : dpiY, r, g, b};
}

// The six levels of a new profile.
inline QList<dpiItemInfo> defaultLevels()
{
    return {level(1, 800, -1, 255, 0, 0),   level(2, 1500, -1, 255, 255, 0), level(3, 2200, -1, 0, 255, 0),
            level(4, 2900, -1, 0, 255, 255), level(5, 3600, -1, 0, 0, 255),   level(6, 600, -1, 128, 0, 255)};
}

struct profileFile
{
    QTemporaryDir dir;
    xmlInterface xml;
    QByteArray path;

    explicit profileFile(const QList<dpiItemInfo> &levels = defaultLevels(), int usingIndex = 3)
    {
        path = QFile::encodeName(dir.filePath(QStringLiteral("zelvikProFile.xml")));
        bool written = xml.createXmlFile(path.constData());
        written = xml.addProfile(path.constData(), "1", "Profile1", "", "", 1) && written;
        for (const dpiItemInfo &l : levels)
            written = xml.addDpiItem(path.constData(), "1", l) && written;
        if (usingIndex >= 0)
            written = xml.writeDpiUsingIndex(path.constData(), "1", usingIndex) && written;
        if (!written)
            QTest::qFail("the profile file was not written", __FILE__, __LINE__);
    }
    QList<dpiItemInfo> stored()
    {
        QList<dpiItemInfo> out;
        xml.readDpiItems(path.constData(), "1", &out);
        return out;
    }
    QByteArray bytes() const
    {
        QFile f(QFile::decodeName(path));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Replaces the file's text (a hand-edited file).
    void rewrite(const QByteArray &from, const QByteArray &to)
    {
        QByteArray text = bytes();
        QVERIFY2(text.contains(from), from.constData());
        text.replace(from, to);
        QFile f(QFile::decodeName(path));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        xml.clearCache();
    }
};

} // namespace mouseFixture
