/*
 * Builds and runs the on-board download of a keyboard profile and the keyboard's factory reset.
 * build reads the default and FN1 layer files once, refuses too many macro keys or an unreadable
 * function before anything is sent, and queues key-map packets, macro reports and slot clears as
 * ackedReportSequence steps. start hands those steps to the sequence; acknowledgements and
 * refusals from the keyboard links are passed to it only when they come from the device the job
 * runs on. onSequenceFinished logs the result and emits sigFinished with the job that ended.
 */
#include "device/onboardDownload.h"

#include "core/DDataManager.h"
#include "core/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "device/MainHidInterFace.h"
#include "device/keyFunctionEncoding.h"
#include "platform/log/logCategories.h"

#include <QFile>

#include <tinyxml.h>

#include <cstring>

// One layer of the profile being downloaded, read once: the first item of
// each key, and the macro copies by their index.
struct onboardLayerSnapshot
{
    // Keyed by key code; only the first item of each code is stored, so a later duplicate can
    // never override it.
    QMap<int, std::shared_ptr<keyFunctionInfo>> bindings;
    // Keyed by the macro's index attribute as text, which is what a macro binding's Value names.
    QMap<QString, QList<macroEventInfo>> macros;
};

namespace {

const char kOnboardLabel[] = "Write keyboard Onboard-data";
// Long enough for a doubled acknowledgement, read right after the first, to
// be told from the next report's.
constexpr int kAckSettleMs = 1;
// The keyboard answers the factory reset once its memory is erased; the
// report is sent once more when no answer came in this time.
constexpr int kFactoryResetAckTimeoutMs = 2000;
// The factory reset report is sent once more when no answer comes.
constexpr int kFactoryResetResends = 1;

void copyText(char *to, size_t size, const char *from)
{
    // qstrncpy truncates to the buffer and always ends it with a zero, and a missing attribute
    // becomes an empty text.
    qstrncpy(to, from ? from : "", uint(size));
}

// False when the file cannot be read or lacks the profile.
bool readLayer(xmlInterface *xml, const QByteArray &path, int profileIndex, onboardLayerSnapshot *out)
{
    // Fails unless the file store reports the file as readable, so a missing or broken file
    // refuses the download.
    if (xml->fileStatus(path.constData()) != xmlInterface::FileOk)
        return false;
    const QByteArray key = QByteArray::number(profileIndex);
    const std::shared_ptr<TiXmlElement> config = xml->findElementByValue(path.constData(), key.constData());
    // The element found for the profile number must itself be a config element; anything else
    // counts as no profile.
    if (!config || std::strcmp(config->Value(), "config") != 0)
        return false;
    if (const TiXmlElement *macro = config->FirstChildElement("macro")) {
        for (const TiXmlElement *item = macro->FirstChildElement("item"); item; item = item->NextSiblingElement("item")) {
            const char *code = item->Attribute("keyCode");
            bool ok = false;
            // A key code that is not a number is skipped, so such an item never binds a key.
            const int keyCode = QByteArray(code ? code : "").toInt(&ok);
            if (!ok || out->bindings.contains(keyCode))
                continue;   // the first item of a key wins
            auto b = std::make_shared<keyFunctionInfo>();
            copyText(b->keyCode, sizeof b->keyCode, code);
            copyText(b->keyChar, sizeof b->keyChar, item->Attribute("keyChar"));
            copyText(b->operateType, sizeof b->operateType, item->Attribute("operateType"));
            copyText(b->repeatNum, sizeof b->repeatNum, item->Attribute("repeatNum"));
            copyText(b->mode, sizeof b->mode, item->Attribute("mode"));
            copyText(b->Value, sizeof b->Value, item->Attribute("Value"));
            out->bindings.insert(keyCode, b);
        }
    }
    if (const TiXmlElement *bound = config->FirstChildElement("bindMacro")) {
        for (const TiXmlElement *m = bound->FirstChildElement("macro"); m; m = m->NextSiblingElement("macro")) {
            // A macro without an index attribute is stored under the empty text, and again only
            // the first one of each index is kept.
            const QString index = QString::fromUtf8(m->Attribute("index") ? m->Attribute("index") : "");
            if (out->macros.contains(index))
                continue;
            QList<macroEventInfo> events;
            for (const TiXmlElement *e = m->FirstChildElement("item"); e; e = e->NextSiblingElement("item")) {
                macroEventInfo ev;
                copyText(ev.mark, sizeof ev.mark, e->Attribute("mark"));
                copyText(ev.delay, sizeof ev.delay, e->Attribute("delay"));
                copyText(ev.type, sizeof ev.type, e->Attribute("type"));
                copyText(ev.keyCode, sizeof ev.keyCode, e->Attribute("keyCode"));
                copyText(ev.codeName, sizeof ev.codeName, e->Attribute("codeName"));
                copyText(ev.operateExplain, sizeof ev.operateExplain, e->Attribute("operateExplain"));
                events << ev;
            }
            out->macros.insert(index, events);
        }
    }
    return true;
}

} // namespace

onboardDownload::onboardDownload(QObject *parent) : QObject(parent) {}

onboardDownload::~onboardDownload() = default;

// ---- building the download --------------------------------------------------------------------

void onboardDownload::sendOnboardKeyMapPacket(int layer, int packetNumber, const QList<int> &bytes)
{
    std::vector<hidReport::onboardKeyEntry> entries;
    // Ints are grouped four to an entry; a trailing group of one to three ints would be dropped,
    // so callers must pass whole entries.
    for (int i = 0; i + 3 < bytes.size(); i += 4)
        entries.push_back({uint8_t(bytes[i]), uint8_t(bytes[i + 1]), uint8_t(bytes[i + 2]), uint8_t(bytes[i + 3])});
    // The 0x18 packets do not wait: the keyboard's acknowledgements carry
    // only the command and cannot be matched to a packet.
    m_steps << ackedReportSequence::step::send(
        hidReport::onboardKeyMapPacket(layer, packetNumber, entries.data(), int(entries.size())));
}

int onboardDownload::downloadKeyMacro(const keyFunctionInfo &info, bool isDefaultLayer)
{
    // m_macroSlot starts at -1 in build, so the first macro key gets slot 0. The counter moves on
    // even when the macro then fails, so slots stay unique.
    m_macroSlot = m_macroSlot + 1;
    if (!downloadOnboardMacro(info, m_macroSlot, isDefaultLayer))
        return -1;
    return m_macroSlot;
}

bool onboardDownload::downloadOnboardMacro(const keyFunctionInfo &info, int slot, bool isDefaultLayer)
{
    // Snapshot 0 is the default layer and 1 the FN1 layer; both exist only during build.
    const onboardLayerSnapshot *layer = m_snapshot[isDefaultLayer ? 0 : 1].get();
    if (!layer)
        return false;
    // The macro copy is found by the binding's Value. An index with no copy gives no events, and
    // its reports are built from an empty list when mode and repeat count are valid.
    const QList<macroEventInfo> events = layer->macros.value(QString::fromUtf8(info.Value));
    std::array<hidReportData, hidReport::onboardMacroReportCount> reports;
    QString why;
    if (!keyFunctionEncoding::onboardMacroReports(info, events, slot, &reports, &why)) {
        m_buildProblem = why;
        return false;
    }
    for (const hidReportData &r : reports)
        sendOnboardMacroReport(r);
    return true;
}

void onboardDownload::sendOnboardMacroReport(const hidReportData &report)
{
    // Each 0x19 waits for its acknowledgement, resent three times at most;
    // without one the download fails.
    m_steps << ackedReportSequence::step::sendAwaitingAck(report, kMacroResends, true);
}

bool onboardDownload::build(xmlInterface *xml, const QByteArray &defaultLayer, const QByteArray &fn1Layer,
                            int profileIndex, const QList<key> &keys, problem *out)
{
    // Every build starts from an empty step list and fresh counters, so nothing from an earlier
    // download or reset is queued again.
    m_steps.clear();
    m_macroSlot = -1;
    m_macroAcksSeen = -1;
    m_buildProblem.clear();
    *out = problem();
    // The two layers are read in order, default first, so a refusal names which layer could not be
    // read.
    const QByteArray *files[2] = {&defaultLayer, &fn1Layer};
    for (int layer = 0; layer < 2; ++layer) {
        auto snapshot = std::make_shared<onboardLayerSnapshot>();
        if (!readLayer(xml, *files[layer], profileIndex, snapshot.get())) {
            out->why = layer == 0 ? refusal::DefaultLayerUnreadable : refusal::Fn1LayerUnreadable;
            DDataManager::getInstance()->writeLog(
                lcDevice(), QStringLiteral("Onboard Download refused: %1 holds no readable config %2")
                                .arg(QFile::decodeName(*files[layer]))
                                .arg(profileIndex));
            return false;
        }
        m_snapshot[layer] = snapshot;
    }
    // The keyboard has ten macro slots: more macro keys are refused before anything goes.
    int macroKeys = 0;
    // Counted over the same keys and bindings the queueing loop below uses, so once the count
    // passes this check, downloadKeyMacro never hands out a slot at or above onboardMacroSlots.
    for (int layer = 0; layer < 2; ++layer)
        for (const key &k : keys)
            if (k.keyDec != 0)
                if (const auto b = m_snapshot[layer]->bindings.value(k.keyDec))
                    if (keyFunctionEncoding::isOnboardMacroBinding(*b))
                        ++macroKeys;
    if (macroKeys > hidReport::onboardMacroSlots) {
        out->why = refusal::TooManyMacroKeys;
        out->count = macroKeys;
        return false;
    }
    for (int layer = 0; layer < 2; ++layer) {
        const bool isDefault = layer == 0;
        QList<int> bytes;
        int packet = 0;
        int counter = 0;
        for (const key &k : keys) {
            const int keyDec = k.keyDec;
            hidReport::onboardKeyEntry entry = hidReport::onboardEmptyEntry();
            // A key whose code is 0 is never looked up and is sent as an empty entry.
            const auto binding = keyDec != 0 ? m_snapshot[layer]->bindings.value(keyDec) : nullptr;
            if (binding) {
                int slot = 0;
                if (keyFunctionEncoding::isOnboardMacroBinding(*binding)) {
                    slot = downloadKeyMacro(*binding, isDefault);
                    if (slot < 0) {
                        out->why = refusal::MacroUnreadable;
                        out->caption = k.caption;
                        DDataManager::getInstance()->writeLog(
                            lcDevice(),
                            QStringLiteral("Onboard Download refused: key %1: %2").arg(keyDec).arg(m_buildProblem));
                        return false;
                    }
                }
                QString why;
                // Only BadValue refuses the download; Empty and Ok both queue the entry, which
                // onboardKeyEntry has already reset to empty.
                if (keyFunctionEncoding::onboardKeyEntry(keyDec, *binding, slot, &entry, &why)
                    == keyFunctionEncoding::onboardEntryStatus::BadValue) {
                    out->why = refusal::FunctionUnreadable;
                    out->caption = k.caption;
                    DDataManager::getInstance()->writeLog(
                        lcDevice(), QStringLiteral("Onboard Download refused: key %1: %2").arg(keyDec).arg(why));
                    return false;
                }
            }
            for (uint8_t b : entry)
                bytes << b;
            ++counter;
            // A packet goes out each time onboardKeysPerPacket entries are gathered and once more
            // after the last key, so with twice that many keys plus one, a layer sends three
            // packets and the last holds one entry. Packet numbers start at 0 again for each
            // layer.
            if (counter % hidReport::onboardKeysPerPacket == 0 || counter == keys.size()) {
                sendOnboardKeyMapPacket(layer, packet++, bytes);
                bytes.clear();
            }
        }
        qCDebug(lcDevice, "Onboard download: %s layer queued", isDefault ? "default" : "FN1");
    }
    // The pause and the clearing of every unused slot come after both layers. Example: with three
    // macro keys, slots 0 to 2 were written, and each slot from 3 up to onboardMacroSlots minus
    // one is cleared.
    m_steps << ackedReportSequence::step::pause(kClearPauseMs);
    for (int slot = m_macroSlot + 1; slot < hidReport::onboardMacroSlots; ++slot)
        for (const hidReportData &r : hidReport::onboardClearedSlotReports(slot))
            sendOnboardMacroReport(r);
    // The layer snapshots are needed only while the steps are built, so they are released once the
    // steps are complete.
    m_snapshot[0].reset();
    m_snapshot[1].reset();
    return true;
}

// ---- running it -------------------------------------------------------------------------------

bool onboardDownload::start(job kind, MainHidInterFace *worker, int *steps)
{
    // The sequence is created on the first start and reused afterwards, so its signals are
    // connected only once.
    if (!m_sequence) {
        m_sequence = new ackedReportSequence(this);
        m_sequence->setLabel(QString::fromLatin1(kOnboardLabel));
        m_sequence->setAckSettle(kAckSettleMs);
        connect(m_sequence, &ackedReportSequence::finished, this, &onboardDownload::onSequenceFinished);
        connect(m_sequence, &ackedReportSequence::strayAcknowledgement, this, [](int stepIndex) {
            DDataManager::getInstance()->writeLog(lcDevice(),
                                                  QStringLiteral("Onboard Download [0x19 acknowledgement not awaited: "
                                                                 "doubled or late, not counted] step:%1")
                                                      .arg(stepIndex));
        });
    }
    if (kind == ResetJob) {
        // A reset drops any steps left from a build and sends only the factory reset report, which
        // waits for its answer.
        m_steps.clear();
        // Done only when the keyboard said so: no answer, a refused write or an
        // unplug ends the job as failed.
        m_steps << ackedReportSequence::step::sendAwaitingAck(hidReport::onboardFactoryReset(), kFactoryResetResends,
                                                              true);
    }
    m_sequence->setAckTimeout(kind == ResetJob ? kFactoryResetAckTimeoutMs : kAckTimeoutMs);
    // The step count is reported before the sequence starts, even when starting fails.
    if (steps)
        *steps = m_steps.size();
    if (!m_sequence->start(worker, m_steps))
        return false;
    m_job = kind;
    m_keyMapAcks = 0;
    m_keyMapSent = 0;
    // Key-map packets are counted from the steps still held, before they are cleared, so the
    // finish log can compare them with the acknowledgements seen.
    for (const ackedReportSequence::step &s : qAsConst(m_steps))
        if (s.kind == ackedReportSequence::step::Send && s.report.command() == HID_CMD_ONBOARD_KEYMAP)
            ++m_keyMapSent;
    m_steps.clear();
    return true;
}

bool onboardDownload::runsOn(const DDeviceKeyboardLink *link) const
{
    // Unlike isFromJobDevice, a null link never counts as the job's device.
    return isRunning() && link && link->getMainHidInterFace() == m_sequence->worker();
}

bool onboardDownload::isFromJobDevice(const DDeviceKeyboardLink *from) const
{
    // A null sender counts as the job's device; every caller checks isRunning or the running job
    // before relying on this.
    return !from || from->getMainHidInterFace() == m_sequence->worker();
}

void onboardDownload::cancel(const QString &why)
{
    if (isRunning())
        m_sequence->cancel(why);
}

void onboardDownload::macroAcknowledged(const DDeviceKeyboardLink *from)
{
    // Counts every 0x19 acknowledgement, also from other devices or when no job runs; build resets
    // it to -1, so the first acknowledgement logs 0.
    ++m_macroAcksSeen;
    qCDebug(lcDevice, "Onboard download: macro packet acknowledged (0x19), %d so far", m_macroAcksSeen);
    // Only the keyboard being written to acknowledges its download.
    if (isRunning() && isFromJobDevice(from))
        m_sequence->acknowledge();
}

void onboardDownload::keyMapAcknowledged(const DDeviceKeyboardLink *from)
{
    // Key-map acknowledgements are only counted and never passed to the sequence, since the 0x18
    // steps do not wait for them.
    if (isRunning() && isFromJobDevice(from))
        ++m_keyMapAcks;
}

void onboardDownload::resetAcknowledged(const DDeviceKeyboardLink *from)
{
    // Checks the job kind rather than isRunning: m_job becomes ResetJob only after a successful
    // start and returns to NoJob when the sequence finishes.
    if (m_job != ResetJob || !isFromJobDevice(from))
        return;
    qCDebug(lcDevice, "Onboard reset acknowledged by the keyboard");
    m_sequence->acknowledge();
}

void onboardDownload::writeRefused(const DDeviceKeyboardLink *from, const QString &errorInfo)
{
    if (runsOn(from))
        m_sequence->writeRefused(errorInfo);
}

void onboardDownload::onSequenceFinished(int result, const QString &reason)
{
    // The job is cleared before sigFinished is emitted, so a receiver can start the next job from
    // its handler.
    const job ended = m_job;
    m_job = NoJob;
    const bool ok = result == ackedReportSequence::Done;
    DDataManager *data = DDataManager::getInstance();
    if (ended == ResetJob) {
        data->writeLog(lcDevice(), ok ? QStringLiteral("Onboard reset successful")
                                      : QStringLiteral("Onboard reset failed: %1").arg(reason));
    } else {
        // A shortfall in key-map acknowledgements is only logged; it does not change the result.
        if (m_keyMapAcks < m_keyMapSent)
            data->writeLog(lcDevice(), QStringLiteral("Onboard download: %1 of %2 key-map packets acknowledged")
                                           .arg(m_keyMapAcks)
                                           .arg(m_keyMapSent));
        data->writeLog(lcDevice(), ok ? QStringLiteral("Onboard download successful")
                                      : QStringLiteral("Onboard download failed: %1").arg(reason));
    }
    emit sigFinished(ended, result, reason);
}
