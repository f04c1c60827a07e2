// The acknowledged report sequence against an emulated mouse, through its
// keyboard link: an acknowledgement ends a wait at once, a mouse that never
// acknowledges still gets every report (in order, resent where asked),
// cancelling stops the sending, a refused write fails the sequence through
// the link's relay (an earlier write's error, told late, does not), and the
// steps go out as they were at the start.

#include "device/ackedReportSequence.h"
#include "tests/device/link/linkTestFixture.h"

#include "device/MainHidInterFace.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using namespace linkFixture;

namespace {

// Distinct 0x47 reports: byte 4 numbers them.
hidReportData numbered(int n)
{
    hidReportData r(HID_CMD_MOUSE_BUTTONS);
    r[2] = 0x03;
    r[4] = uint8_t(n);
    r[5] = 8;
    return r;
}

QList<int> numbersReceived(int id)
{
    QList<int> out;
    for (const hidemu::ReceivedReport &r : emuFixture::receivedWith(id, HID_CMD_MOUSE_BUTTONS))
        out << r.data[4];
    return out;
}

} // namespace

class tst_AckedReportSequence : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();
    void acknowledgementEndsTheWaitAtOnce();
    void silentMouseStillGetsEveryReport();
    void requiredAcknowledgementIsResentThenFails();
    void pausesKeepTheOrder();
    void cancelSendsNothingMore();
    void refusedWriteFailsThroughTheLink();
    void lateErrorOfAnEarlierWriteIsNotTheRunsOwn();
    void closedDeviceFailsAtOnce();
    void stepsAreCopiedAtStart();
    void busyOrEmptyStartsNothing();
    void goneWorkerCancels();

private:
    // Starts the sequence with the link's acknowledgements and write errors wired.
    void wire();

    std::unique_ptr<openedLink> m_mouse;
    std::unique_ptr<ackedReportSequence> m_sequence;
};

void tst_AckedReportSequence::init()
{
    m_mouse.reset(new openedLink);
    QVERIFY(m_mouse->open("MSE01"));
    m_sequence.reset(new ackedReportSequence);
    m_sequence->setLabel(QStringLiteral("test"));
    wire();
}

void tst_AckedReportSequence::cleanup()
{
    m_sequence.reset();
    m_mouse.reset();
}

void tst_AckedReportSequence::wire()
{
    connect(m_mouse->link.get(), &DDeviceKeyboardLink::sigRuningMouse0x47Cmd, m_sequence.get(),
            &ackedReportSequence::acknowledge);
    connect(m_mouse->link.get(), &DDeviceKeyboardLink::sigHidWriteErrorInfo, m_sequence.get(),
            &ackedReportSequence::writeRefused);
}

void tst_AckedReportSequence::acknowledgementEndsTheWaitAtOnce()
{
    // A timeout no test run reaches: only the acknowledgements can move it on.
    m_sequence->setAckTimeout(60 * 60 * 1000);
    QList<ackedReportSequence::step> steps;
    for (int i = 0; i < 5; ++i)
        steps << ackedReportSequence::step::sendAwaitingAck(numbered(i), 0, true);
    QSignalSpy finished(m_sequence.get(), &ackedReportSequence::finished);
    QVERIFY(m_sequence->start(m_mouse->link->getMainHidInterFace(), steps));
    QVERIFY(m_sequence->isRunning());
    QCOMPARE(finished.count(), 0);   // never from inside start
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(ackedReportSequence::Done));
    QCOMPARE(numbersReceived(m_mouse->id), (QList<int>{0, 1, 2, 3, 4}));
    QVERIFY(!m_sequence->isRunning());
}

void tst_AckedReportSequence::silentMouseStillGetsEveryReport()
{
    QCOMPARE(hidemu::execute("late 47 never @" + std::to_string(m_mouse->id)), std::string("ok\n"));
    m_sequence->setAckTimeout(20);
    QList<ackedReportSequence::step> steps;
    for (int i = 0; i < 4; ++i)
        steps << ackedReportSequence::step::sendAwaitingAck(numbered(i));
    steps << ackedReportSequence::step::send(numbered(9));
    QSignalSpy finished(m_sequence.get(), &ackedReportSequence::finished);
    QVERIFY(m_sequence->start(m_mouse->link->getMainHidInterFace(), steps));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(ackedReportSequence::Done));
    QTRY_COMPARE(numbersReceived(m_mouse->id), (QList<int>{0, 1, 2, 3, 9}));
    QCOMPARE(m_sequence->reportsQueued(), 5);
}

void tst_AckedReportSequence::requiredAcknowledgementIsResentThenFails()
{
    QCOMPARE(hidemu::execute("late 47 never @" + std::to_string(m_mouse->id)), std::string("ok\n"));
    m_sequence->setAckTimeout(20);
    QSignalSpy finished(m_sequence.get(), &ackedReportSequence::finished);
    QVERIFY(m_sequence->start(m_mouse->link->getMainHidInterFace(),
                              {ackedReportSequence::step::sendAwaitingAck(numbered(1), 3, true),
                               ackedReportSequence::step::send(numbered(2))}));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(ackedReportSequence::Failed));
    QCOMPARE(finished.at(0).at(1).toString(), QStringLiteral("no acknowledgement"));
    // Sent once and resent three times; the next step never.
    QTRY_COMPARE(numbersReceived(m_mouse->id), (QList<int>{1, 1, 1, 1}));
}

void tst_AckedReportSequence::pausesKeepTheOrder()
{
    QSignalSpy queued(m_sequence.get(), &ackedReportSequence::reportQueued);
    QSignalSpy finished(m_sequence.get(), &ackedReportSequence::finished);
    QVERIFY(m_sequence->start(m_mouse->link->getMainHidInterFace(),
                              {ackedReportSequence::step::send(numbered(1)), ackedReportSequence::step::pause(30),
                               ackedReportSequence::step::sendAwaitingAck(numbered(2)),
                               ackedReportSequence::step::send(numbered(3))}));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(ackedReportSequence::Done));
    QCOMPARE(queued.count(), 3);
    QCOMPARE(queued.at(1).at(0).toInt(), 2);   // the pause is step 1
    QTRY_COMPARE(numbersReceived(m_mouse->id), (QList<int>{1, 2, 3}));
}

void tst_AckedReportSequence::cancelSendsNothingMore()
{
    QCOMPARE(hidemu::execute("late 47 never @" + std::to_string(m_mouse->id)), std::string("ok\n"));
    m_sequence->setAckTimeout(10);
    QList<ackedReportSequence::step> steps;
    for (int i = 0; i < 6; ++i)
        steps << ackedReportSequence::step::sendAwaitingAck(numbered(i));
    QSignalSpy finished(m_sequence.get(), &ackedReportSequence::finished);
    // Cancelled once the second report is queued.
    connect(m_sequence.get(), &ackedReportSequence::reportQueued, this, [this](int step) {
        if (step == 1)
            m_sequence->cancel(QStringLiteral("profile switched"));
    });
    QVERIFY(m_sequence->start(m_mouse->link->getMainHidInterFace(), steps));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(ackedReportSequence::Cancelled));
    QCOMPARE(finished.at(0).at(1).toString(), QStringLiteral("profile switched"));
    QTRY_COMPARE(numbersReceived(m_mouse->id), (QList<int>{0, 1}));
    // Ended: no timer left that could resend or go on, and once what the
    // worker was handed is written, still nothing more.
    QVERIFY(!m_sequence->isRunning());
    for (QTimer *timer : m_sequence->findChildren<QTimer *>())
        QVERIFY(!timer->isActive());
    QCOMPARE(m_sequence->reportsQueued(), 2);
    QVERIFY(emuFixture::handedCommandsWritten(m_mouse->link->getMainHidInterFace()));
    QCOMPARE(numbersReceived(m_mouse->id), (QList<int>{0, 1}));
    QCOMPARE(finished.count(), 1);
    // A late acknowledgement or write error of the ended sequence is ignored.
    m_sequence->acknowledge();
    m_sequence->writeRefused(QStringLiteral("late"));
    QCOMPARE(finished.count(), 1);
}

void tst_AckedReportSequence::refusedWriteFailsThroughTheLink()
{
    m_sequence->setAckTimeout(60 * 60 * 1000);
    QVERIFY(hidemu::setFault(m_mouse->id, hidemu::Fault::RefuseWrites, 1));
    QSignalSpy relayed(m_mouse->link.get(), &DDeviceKeyboardLink::sigHidWriteErrorInfo);
    QSignalSpy finished(m_sequence.get(), &ackedReportSequence::finished);
    QVERIFY(m_sequence->start(m_mouse->link->getMainHidInterFace(),
                              {ackedReportSequence::step::sendAwaitingAck(numbered(1)),
                               ackedReportSequence::step::sendAwaitingAck(numbered(2))}));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(ackedReportSequence::Failed));
    QVERIFY(relayed.count() >= 1);
    QCOMPARE(finished.at(0).at(1).toString(), relayed.at(0).at(0).toString());
    QCOMPARE(m_sequence->reportsQueued(), 1);
    QVERIFY(hidemu::setFault(m_mouse->id, hidemu::Fault::RefuseWrites, 0));
}

// The worker tells write errors from its thread, queued: the error of a
// report refused just before a run reaches the run after it began. The run's
// own reports were written, so it goes on.
void tst_AckedReportSequence::lateErrorOfAnEarlierWriteIsNotTheRunsOwn()
{
    MainHidInterFace *worker = m_mouse->link->getMainHidInterFace();
    // Counted on the worker's thread; shared, so that a call after an early
    // return of a failed check still has its counter.
    const auto told = std::make_shared<std::atomic<int>>(0);
    connect(worker, &MainHidInterFace::sigHidWriteErrorInfo, worker, [told](const QString &) { ++*told; },
            Qt::DirectConnection);
    QSignalSpy relayed(m_mouse->link.get(), &DDeviceKeyboardLink::sigHidWriteErrorInfo);
    QVERIFY(hidemu::setFault(m_mouse->id, hidemu::Fault::RefuseWrites, 1));
    hidReportData earlier = numbered(7);
    QCOMPARE(worker->hidWriteData(earlier.bytes(), hidReportData::size), 0);
    QVERIFY(!worker->waitCommandsWritten(5000));
    // Told by the worker, not yet relayed: no event has been handled here.
    for (int i = 0; i < 500 && told->load() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    QCOMPARE(told->load(), 1);
    QCOMPARE(relayed.count(), 0);
    QVERIFY(hidemu::setFault(m_mouse->id, hidemu::Fault::RefuseWrites, 0));

    m_sequence->setAckTimeout(60 * 60 * 1000);
    QSignalSpy finished(m_sequence.get(), &ackedReportSequence::finished);
    QVERIFY(m_sequence->start(worker, {ackedReportSequence::step::sendAwaitingAck(numbered(1)),
                                       ackedReportSequence::step::sendAwaitingAck(numbered(2))}));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(relayed.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(ackedReportSequence::Done));
    QTRY_COMPARE(numbersReceived(m_mouse->id), (QList<int>{1, 2}));
}

void tst_AckedReportSequence::closedDeviceFailsAtOnce()
{
    MainHidInterFace *worker = m_mouse->link->getMainHidInterFace();
    m_mouse->link->closeHidDevice();
    QSignalSpy finished(m_sequence.get(), &ackedReportSequence::finished);
    QVERIFY(m_sequence->start(worker, {ackedReportSequence::step::sendAwaitingAck(numbered(1))}));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(ackedReportSequence::Failed));
    QCOMPARE(finished.at(0).at(1).toString(), QStringLiteral("device not open"));
    QCOMPARE(m_sequence->reportsQueued(), 0);
}

void tst_AckedReportSequence::stepsAreCopiedAtStart()
{
    QList<ackedReportSequence::step> steps{ackedReportSequence::step::sendAwaitingAck(numbered(1)),
                                           ackedReportSequence::step::sendAwaitingAck(numbered(2))};
    QSignalSpy finished(m_sequence.get(), &ackedReportSequence::finished);
    QVERIFY(m_sequence->start(m_mouse->link->getMainHidInterFace(), steps));
    steps[1].report[4] = 7;
    steps.append(ackedReportSequence::step::send(numbered(8)));
    QTRY_COMPARE(finished.count(), 1);
    QTRY_COMPARE(numbersReceived(m_mouse->id), (QList<int>{1, 2}));
}

void tst_AckedReportSequence::busyOrEmptyStartsNothing()
{
    MainHidInterFace *worker = m_mouse->link->getMainHidInterFace();
    QVERIFY(!m_sequence->start(worker, {}));
    QVERIFY(!m_sequence->start(nullptr, {ackedReportSequence::step::send(numbered(1))}));
    m_sequence->setAckTimeout(60 * 60 * 1000);
    QCOMPARE(hidemu::execute("late 47 never @" + std::to_string(m_mouse->id)), std::string("ok\n"));
    QVERIFY(m_sequence->start(worker, {ackedReportSequence::step::sendAwaitingAck(numbered(1))}));
    QVERIFY(!m_sequence->start(worker, {ackedReportSequence::step::send(numbered(2))}));
    QTRY_COMPARE(numbersReceived(m_mouse->id), (QList<int>{1}));
    QSignalSpy finished(m_sequence.get(), &ackedReportSequence::finished);
    m_sequence->cancel(QStringLiteral("profile switched"));
    QCOMPARE(finished.count(), 1);
    // Ended, it starts again.
    QVERIFY(m_sequence->start(worker, {ackedReportSequence::step::send(numbered(3))}));
    QTRY_COMPARE(finished.count(), 2);
    QCOMPARE(finished.at(1).at(0).toInt(), int(ackedReportSequence::Done));
}

void tst_AckedReportSequence::goneWorkerCancels()
{
    m_sequence->setAckTimeout(60 * 60 * 1000);
    QCOMPARE(hidemu::execute("late 47 never @" + std::to_string(m_mouse->id)), std::string("ok\n"));
    QSignalSpy finished(m_sequence.get(), &ackedReportSequence::finished);
    QVERIFY(m_sequence->start(m_mouse->link->getMainHidInterFace(),
                              {ackedReportSequence::step::sendAwaitingAck(numbered(1)),
                               ackedReportSequence::step::send(numbered(2))}));
    QTRY_COMPARE(numbersReceived(m_mouse->id), (QList<int>{1}));
    // The link goes, and its worker with it, while the report waits.
    m_mouse->link.reset();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(ackedReportSequence::Cancelled));
    QCOMPARE(finished.at(0).at(1).toString(), QStringLiteral("device gone"));
    QVERIFY(!m_sequence->worker());
}

QTEST_MAIN(tst_AckedReportSequence)
#include "emu_tst_ackedReportSequence.moc"
