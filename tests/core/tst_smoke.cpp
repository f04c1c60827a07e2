/*
 * Checks themeColorData::keyName at both ends of its table: slots 0 and 66 name colours, slot 67
 * names the font, and slot 68 gives an empty name.
 */
#include "themeColorData.h"

#include <QtTest>

class tst_Smoke : public QObject
{
    Q_OBJECT
private slots:
    void keyNames()
    {
        QCOMPARE(themeColorData::keyName(0), QStringLiteral("TextDefaultColor"));
        QCOMPARE(themeColorData::keyName(66), QStringLiteral("UpgradeProgressBarBottomColor"));
        QCOMPARE(themeColorData::keyName(67), QStringLiteral("TextFont"));
        QVERIFY(themeColorData::keyName(68).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_Smoke)
#include "tst_smoke.moc"
