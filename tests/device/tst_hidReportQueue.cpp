// The writer's report queue: reports leave whole and in the order they came,
// also when the queue reuses its storage while partly taken, and dropping the
// newest keeps the oldest.

#include "device/hidReportQueue.h"

#include <QtTest>

namespace {

hidReportQueue::block report(uint8_t first)
{
    hidReportQueue::block b{};
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = uint8_t(first + i);
    return b;
}

// The first bytes of every report taken until the queue is empty.
QList<int> drain(hidReportQueue &queue)
{
    QList<int> firsts;
    hidReportQueue::block b{};
    while (queue.takeFirst(b)) {
        if (b != report(b[0]))
            return {-1};   // a report that did not come back whole
        firsts << b[0];
    }
    return firsts;
}

} // namespace

class tst_HidReportQueue : public QObject
{
    Q_OBJECT
private slots:
    void order_data();
    void order();
    void keepFirst();
};

void tst_HidReportQueue::order_data()
{
    QTest::addColumn<int>("first");     // reports appended at first
    QTest::addColumn<int>("taken");     // of them taken before the rest comes
    QTest::addColumn<int>("more");      // reports appended then
    QTest::newRow("taken before more") << 4 << 2 << 10;
    QTest::newRow("all taken, then more") << 3 << 3 << 5;
    QTest::newRow("none taken") << 5 << 0 << 40;
    QTest::newRow("one left, many more") << 16 << 15 << 100;
}

void tst_HidReportQueue::order()
{
    QFETCH(int, first);
    QFETCH(int, taken);
    QFETCH(int, more);
    hidReportQueue queue;
    int next = 0;
    for (int i = 0; i < first; ++i)
        queue.append(report(uint8_t(next++)).data());
    QList<int> seen;
    hidReportQueue::block b{};
    for (int i = 0; i < taken; ++i) {
        QVERIFY(queue.takeFirst(b));
        seen << b[0];
    }
    for (int i = 0; i < more; ++i)
        queue.append(report(uint8_t(next++)).data());
    QCOMPARE(queue.size(), first - taken + more);
    seen << drain(queue);
    QList<int> expected;
    for (int i = 0; i < next; ++i)
        expected << i;
    QCOMPARE(seen, expected);
    QVERIFY(queue.isEmpty());
    QVERIFY(!queue.takeFirst(b));
}

void tst_HidReportQueue::keepFirst()
{
    hidReportQueue queue;
    for (int i = 0; i < 8; ++i)
        queue.append(report(uint8_t(i * 10)).data());
    hidReportQueue::block b{};
    QVERIFY(queue.takeFirst(b));
    queue.keepFirst(3);
    queue.append(report(200).data());
    QCOMPARE(drain(queue), (QList<int>{10, 20, 30, 200}));
}

QTEST_GUILESS_MAIN(tst_HidReportQueue)
#include "tst_hidReportQueue.moc"
