/*
 * Checks that profileListOrder::byName puts (index, name) pairs in display order by name, both
 * from a list and from a QMap of the same pairs. The rows expect runs of digits compared by their
 * value, letters compared without regard to case, a name used twice placed by its index read as a
 * number, and an empty input giving an empty result. Each row is run through both inputs, and both
 * must give the same indexes.
 */
#include "core/profileListOrder.h"

#include <QtTest>

using profileList = QList<QPair<QString, QString>>;

class tst_ProfileListOrder : public QObject
{
    Q_OBJECT
private slots:
    void byName_data();
    void byName();
};

void tst_ProfileListOrder::byName_data()
{
    QTest::addColumn<profileList>("listed");   // (index, name) as the store lists them
    QTest::addColumn<QStringList>("indexes");  // in the order shown
    QTest::newRow("numbers in number order")
        << profileList{{"1", "Profile1"}, {"10", "Profile10"}, {"2", "Profile2"}, {"3", "Profile3"}}
        << QStringList{"1", "2", "3", "10"};
    QTest::newRow("renamed")
        << profileList{{"1", "Work"}, {"2", "Games"}, {"3", "Profile3"}} << QStringList{"2", "3", "1"};
    QTest::newRow("letters without regard to case")
        << profileList{{"1", "beta"}, {"2", "Alpha"}, {"3", "Beta 2"}} << QStringList{"2", "1", "3"};
    QTest::newRow("longer numbers")
        << profileList{{"1", "Set 100"}, {"2", "Set 9"}, {"3", "Set 10b"}, {"4", "Set 010a"}}
        << QStringList{"2", "4", "3", "1"};
    QTest::newRow("one name twice: by index as a number")
        << profileList{{"10", "Games"}, {"2", "Games"}, {"1", "Work"}} << QStringList{"2", "10", "1"};
    QTest::newRow("none") << profileList{} << QStringList{};
}

void tst_ProfileListOrder::byName()
{
    QFETCH(profileList, listed);
    QFETCH(QStringList, indexes);
    QStringList shown;
    for (const auto &p : profileListOrder::byName(listed))
        shown << p.first;
    QCOMPARE(shown, indexes);
    // The store's map gives the same order.
    QMap<QString, QString> map;
    // A QMap walks its keys as strings ("1", "10", "2", "3"), so this input comes in a different
    // order from the list, but the result must match it.
    for (const auto &p : qAsConst(listed))
        map.insert(p.first, p.second);
    shown.clear();
    for (const auto &p : profileListOrder::byName(map))
        shown << p.first;
    QCOMPARE(shown, indexes);
}

QTEST_GUILESS_MAIN(tst_ProfileListOrder)
#include "tst_profileListOrder.moc"
