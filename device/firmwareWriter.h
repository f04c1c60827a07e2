#pragma once

// The firmware upgrade's job and its writer thread.
//
// A job is made once, when the user starts an upgrade, and never changes:
// the image that was checked against the device is the image sent, whatever
// rescans or checks happen meanwhile. The writer is a std::thread that sends
// the job's image to one bootloader interface in 48-byte blocks, reads the
// bootloader's reply to each, and writes the end marker; a failed attempt is
// tried again from block 0, at most four times, on the same interface. Its
// results reach the GUI thread only as queued signals; the object that owns
// it (the main window) joins it before it goes.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>

struct firmwareUpgradeJob
{
    QString model;              // the device's model name
    QString imagePath;          // where the image was read from
    int imageSize = 0;          // the chip's image size
    QByteArray image;           // the checked image, imageSize bytes
    QString newVersion;         // the image's firmware version
    QString hidPath;            // the keyboard's path when the upgrade began
    unsigned short vid = 0;     // the keyboard's ids
    unsigned short pid = 0;
    int interfaceNumber = -1;   // the keyboard's interface
    QString portChain;          // the keyboard's USB socket; empty when unknown
    QString serialNumber;       // handed back to the device when it returns
};

class firmwareWriter : public QObject
{
    Q_OBJECT
public:
    // How long the writer waits, each bounded: a reply to a block, and the
    // reply to block 0, which on a real chip may first erase the flash.
    struct timing
    {
        int replyWaitMs = 1000;
        int firstReplyWaitMs = 10000;
        int retries = 4;
    };

    // Failure codes: the first five as the bootloader protocol numbers them.
    enum failureCode {
        NoFailure = 0,
        BlockNotWritten = 100,
        NoReply = 101,
        BlockRefused = 102,        // reply status 1
        BlockRefusedOther = 103,   // reply status 2
        EndNotWritten = 104,
        BootloaderNotOpened = 105,
        Cancelled = 106
    };

    firmwareWriter(std::shared_ptr<const firmwareUpgradeJob> job, const QString &bootloaderPath, const timing &t,
                   QObject *parent = nullptr);
    // Cancels and joins.
    ~firmwareWriter() override;

    void start();
    // The writer stops before its next block (and gives up its retries).
    void cancel() { m_cancel.store(true); }
    // Waits for the thread to end (it ends by itself once it has reported).
    void join();
    bool isRunning() const { return m_running.load(); }
    // How the attempts went, read once sigFinished has come (the thread is
    // done with them then): the first attempt's failure code and the block
    // it failed at (-1 when it failed before a block, or did not fail).
    int firstFailureCode() const { return m_firstCode; }
    int firstFailedBlock() const { return m_firstBlock; }
    // The block the last attempt failed at (-1 as above).
    int lastFailedBlock() const { return m_lastBlock; }
    std::shared_ptr<const firmwareUpgradeJob> job() const { return m_job; }
    QString bootloaderPath() const { return m_path; }

signals:
    // After each block written: blocks of the image, blocks written so far.
    void sigProgress(int total, int done);
    // The last report of a writer: every block accepted and the end marker
    // written (ok), or the failure of its last attempt. attempts counts
    // those that reached the bootloader (opened it).
    void sigFinished(bool ok, int code, int attempts);

private:
    void run();
    int attempt(int *blocksDone, int *failedAt);

    const std::shared_ptr<const firmwareUpgradeJob> m_job;
    const QString m_path;
    const timing m_timing;
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_running{false};
    std::thread m_thread;
    int m_firstCode = NoFailure;
    int m_firstBlock = -1;
    int m_lastBlock = -1;
};
