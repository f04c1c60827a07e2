/*
 * Writes a firmware image on its own thread. start spawns run, which repeats attempt until one
 * succeeds, is cancelled, or the retries run out, then emits sigFinished. Each attempt opens the
 * bootloader port, sends the image block by block, waits for a reply after each block, and writes
 * the end marker. The failure fields are written on the writer thread and are read after
 * sigFinished.
 */
#include "device/firmwareWriter.h"

#include "device/hidReportData.h"
#include "platform/bootloaderPort.h"
#include "platform/log/logCategories.h"

#include <QDebug>
#include <QLoggingCategory>

#include <chrono>
#include <random>

firmwareWriter::firmwareWriter(std::shared_ptr<const firmwareUpgradeJob> job, const QString &bootloaderPath,
                               const timing &t, QObject *parent)
    : QObject(parent)
    , m_job(std::move(job))
    , m_path(bootloaderPath)
    , m_timing(t)
{
}

firmwareWriter::~firmwareWriter()
{
    // Cancel first, so a running attempt stops before its next block; join then waits for the
    // thread.
    cancel();
    join();
}

void firmwareWriter::start()
{
    if (m_thread.joinable())
        return;
    m_running.store(true);
    m_thread = std::thread([this] { run(); });
}

void firmwareWriter::join()
{
    // A join from the writer thread itself would never return, so that case is skipped.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void firmwareWriter::run()
{
    int code = NoFailure;
    int attempts = 0;
    // With the default retries of 4, rounds 0 to 4 allow five attempts.
    for (int round = 0; round <= m_timing.retries; ++round) {
        if (m_cancel.load()) {
            code = Cancelled;
            break;
        }
        int done = 0;
        int failedAt = -1;
        code = attempt(&done, &failedAt);
        // An attempt counts when it reached the bootloader: one that cannot
        // open it (it left) tried nothing.
        if (code != BootloaderNotOpened)
            ++attempts;
        m_lastBlock = failedAt;
        if (round == 0) {
            m_firstCode = code;
            m_firstBlock = failedAt;
        }
        if (code == NoFailure) {
            qCDebug(lcFirmware) << "WriteFile Stop succerssful";
            break;
        }
        if (code == EndNotWritten)
            qCInfo(lcFirmware, "Upgrade failed !  ErrorCode[%d]", code);
        else
            qCInfo(lcFirmware, "Upgrade failed ! ErrorCode[%d]", code);
        qCInfo(lcFirmware) << "attempt" << round + 1 << "ended after" << done << "blocks with code" << code;
        if (code == Cancelled)
            break;
    }
    m_running.store(false);
    emit sigFinished(code == NoFailure, code, attempts);
}

int firmwareWriter::attempt(int *blocksDone, int *failedAt)
{
    BootloaderPort port;
    if (!port.open(m_path))
        return BootloaderNotOpened;
    const int size = m_job->imageSize;
    const auto *image = reinterpret_cast<const uint8_t *>(m_job->image.constData());
    const int total = hidReport::bootloaderBlockCount(size);
    // The two pad bytes of a block are noise to the bootloader.
    std::minstd_rand pads(unsigned(std::chrono::steady_clock::now().time_since_epoch().count()));
    uint8_t reply[hidReportData::size];
    for (int i = 0; i < total; ++i) {
        // failedAt is set to the current block before it is sent, so any failure below reports
        // that block.
        if (m_cancel.load())
            return Cancelled;
        *failedAt = i;
        const int at = i * hidReport::bootloaderBlockBytes;
        // The last block carries the remainder. A 0x8000-byte image in 48-byte blocks puts 32
        // bytes in block 682, at offset 32736.
        const int count = std::min(hidReport::bootloaderBlockBytes, size - at);
        const hidReportData block =
            hidReport::bootloaderBlock(i, image + at, count, uint8_t(pads() & 0xFF), uint8_t(pads() & 0xFF));
        if (!port.write(block.bytes(), hidReportData::size))
            return BlockNotWritten;
        emit sigProgress(total, i + 1);
        // Zeroed so that a short reply cannot leave an earlier status byte in place.
        std::fill(std::begin(reply), std::end(reply), uint8_t(0));
        const int n = port.read(reply, hidReportData::size, i == 0 ? m_timing.firstReplyWaitMs : m_timing.replyWaitMs);
        // The status is byte 2, so a read of two bytes or fewer cannot hold it.
        if (n <= 2)
            return NoReply;
        if (reply[2] == 1)
            return BlockRefused;
        if (reply[2] == 2)
            return BlockRefusedOther;
        *blocksDone = i + 1;
    }
    *failedAt = -1;
    // failedAt is -1 here, so an end-marker failure is reported against no block.
    const hidReportData end = hidReport::bootloaderEndMarker();
    if (!port.write(end.bytes(), hidReportData::size))
        return EndNotWritten;
    return NoFailure;
}
