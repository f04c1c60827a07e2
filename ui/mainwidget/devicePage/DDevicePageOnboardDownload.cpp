// The on-board download and the factory reset. The download writes the
// current on-board profile into the keyboard: both layers' key maps (0x18)
// and every bound macro (0x19, five reports per slot, each waiting for the
// keyboard's acknowledgement), then, after a pause, clears the slots left
// over. It runs as an acknowledged report sequence from the event loop: the
// window goes on working, and the controls that could disturb it are
// disabled until it ends.

#include "DDevicePage.h"
#include "ui_DDevicePage.h"

#include "ArrowWidget.h"
#include "DChangProfilePage.h"
#include "DChangeKeyPage.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DHotKeyPage.h"
#include "DKeyCombinationPage.h"
#include "DKeyDisablePage.h"
#include "DKeyWithAppPage.h"
#include "DKeyWithTextPage.h"
#include "DMacroCmdPage.h"
#include "DMouseKeyPage.h"
#include "DMultimediaPage.h"
#include "DOnboardPage.h"
#include "DResetDefaultPage.h"
#include "MainHidInterFace.h"
#include "SoftKeyboardButCustom.h"
#include "ackedReportSequence.h"
#include "keyFunctionEncoding.h"
#include "keyFunctionFrame.h"
#include "onboardJobProgress.h"
#include "onboardModelRules.h"
#include "questionSeam.h"
#include "xmlInterface.h"

#include <QFile>
#include <QLoggingCategory>
#include <QScrollArea>

#include <tinyxml.h>

#include <cstring>

// One layer of the profile being downloaded, read once: the first item of
// each key, and the macro copies by their index.
struct onboardLayerSnapshot
{
    // Key bindings are keyed by the integer parsed from each item's keyCode attribute. QMap::value
    // returns an empty shared_ptr for a key with no item, and the build code tests for that.
    QMap<int, std::shared_ptr<keyFunctionInfo>> bindings;
    // Macro event lists are keyed by the text of the index attribute. downloadOnboardMacro looks
    // them up by a macro binding's Value text, so the two strings must match exactly. As with the
    // bindings, only the first macro with a given index is kept.
    QMap<QString, QList<macroEventInfo>> macros;
};

// The queue of report steps for the next job. The build functions and the factory reset append to
// it, startOnboardJob hands it to the sequence, and then it is emptied.
struct onboardDownloadPlan
{
    // Steps run in the order they were appended.
    QList<ackedReportSequence::step> steps;
};

// The plan is created on first use and kept afterwards. Every builder appends through this
// accessor, so they all share one list.
onboardDownloadPlan &DDevicePage::onboardPlan()
{
    if (!m_onboardPlan)
        m_onboardPlan = std::make_shared<onboardDownloadPlan>();
    return *m_onboardPlan;
}

namespace {

// Given to the sequence only once, when startOnboardJob first creates it.
const char kOnboardLabel[] = "Write keyboard Onboard-data";
// Long enough for a doubled acknowledgement, read right after the first, to
// be told from the next report's.
constexpr int kAckSettleMs = 1;
// The keyboard answers the factory reset once its memory is erased; the
// report is sent once more when no answer came in this time.
constexpr int kFactoryResetAckTimeoutMs = 2000;
constexpr int kFactoryResetResends = 1;

// qstrncpy copies at most size-1 characters and terminates the text. A 4-byte field given "12345"
// holds "123", and a missing attribute (null) becomes an empty field.
void copyText(char *to, size_t size, const char *from)
{
    qstrncpy(to, from ? from : "", uint(size));
}

// False when the file cannot be read or lacks the profile.
bool readLayer(xmlInterface *xml, const QByteArray &path, int profileIndex, onboardLayerSnapshot *out)
{
    // Any file status other than FileOk makes the layer unreadable before any lookup.
    if (xml->fileStatus(path.constData()) != xmlInterface::FileOk)
        return false;
    // The profile is found by its index written as text; index 2 is looked up as "2".
    const QByteArray key = QByteArray::number(profileIndex);
    const std::shared_ptr<TiXmlElement> config = xml->findElementByValue(path.constData(), key.constData());
    // An element that matches the value but is not named "config" counts as a missing profile.
    if (!config || std::strcmp(config->Value(), "config") != 0)
        return false;
    // A config with no macro element still succeeds, with no bindings for that layer.
    if (const TiXmlElement *macro = config->FirstChildElement("macro")) {
        for (const TiXmlElement *item = macro->FirstChildElement("item"); item; item = item->NextSiblingElement("item")) {
            const char *code = item->Attribute("keyCode");
            bool ok = false;
            // A keyCode that does not parse as an integer makes ok false, and the item is skipped.
            const int keyCode = QByteArray(code ? code : "").toInt(&ok);
            if (!ok || out->bindings.contains(keyCode))
                continue;   // the first item of a key wins
            // Each field is copied into its fixed buffer and cut short where the attribute is
            // longer.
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
            // A macro with no index attribute is filed under an empty index.
            const QString index = QString::fromUtf8(m->Attribute("index") ? m->Attribute("index") : "");
            if (out->macros.contains(index))
                continue;
            // Events are kept in document order, which is the order the encoder receives them.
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
    // True even when the config has neither a macro nor a bindMacro section.
    return true;
}

} // namespace

// ---- device codes ---------------------------------------------------------------------------

int DDevicePage::toOnboardMultimediaCode(const keyFunctionInfo &info)
{
    // The device code is taken from the integer at the start of the binding's Value text.
    return hidReport::multimediaDeviceCode(keyFunctionFrame::leadingInt(info.Value));
}

// Returns the wheel flag as 0 or 1, not as a bool.
int DDevicePage::isOnboardWheelFunction(const keyFunctionInfo &info)
{
    return hidReport::mouseFunctionCode(keyFunctionFrame::leadingInt(info.Value)).wheel ? 1 : 0;
}

int DDevicePage::toOnboardMouseCode(const keyFunctionInfo &info)
{
    return hidReport::mouseFunctionCode(keyFunctionFrame::leadingInt(info.Value)).code;
}

QList<int> DDevicePage::splitCombinationKeys(const keyFunctionInfo &info)
{
    // Value is read as "mask,usage". A missing or non-numeric part gives 0, because QList::value
    // returns an empty array and toInt returns 0 on failure. For example, "2,4" gives mask 2 and
    // usage 4, and "2" gives mask 2 and usage 0.
    const QList<QByteArray> parts = QByteArray(info.Value).split(',');
    const int mask = parts.value(0).trimmed().toInt();
    const int usage = parts.value(1).trimmed().toInt();
    const hidCombinationKeys k = hidReport::combinationKeys(mask, usage);
    // The three values come back in the order first, second, usage.
    return {k.first, k.second, k.usage};
}

// ---- building the download --------------------------------------------------------------------

void DDevicePage::sendOnboardKeyMapPacket(int layer, int packetNumber, const QList<int> &bytes)
{
    std::vector<hidReport::onboardKeyEntry> entries;
    // Bytes are grouped four to an entry, and a trailing group of one to three bytes is dropped.
    // For example, 10 bytes give two entries.
    for (int i = 0; i + 3 < bytes.size(); i += 4)
        entries.push_back({uint8_t(bytes[i]), uint8_t(bytes[i + 1]), uint8_t(bytes[i + 2]), uint8_t(bytes[i + 3])});
    // The 0x18 packets do not wait: the keyboard's acknowledgements carry
    // only the command and cannot be matched to a packet.
    onboardPlan().steps << ackedReportSequence::step::send(
        hidReport::onboardKeyMapPacket(layer, packetNumber, entries.data(), int(entries.size())));
}

// Takes the next slot, encodes the macro into it and returns the slot, or -1 when the macro cannot
// be encoded.
int DDevicePage::downloadKeyMacro(const keyFunctionInfo &info, bool isDefaultLayer)
{
    // The counter advances before the attempt, so a failed macro still uses up its number. The
    // build stops at that point anyway.
    m_onboardMacroSlot = m_onboardMacroSlot + 1;
    if (!downloadOnboardMacro(info, m_onboardMacroSlot, isDefaultLayer))
        return -1;
    return m_onboardMacroSlot;
}

bool DDevicePage::downloadOnboardMacro(const keyFunctionInfo &info, int slot, bool isDefaultLayer)
{
    // Snapshot 0 is the default layer and 1 is FN1. Both are null outside a build, because
    // buildOnboardDownload resets them at the end, so a call then returns false.
    const onboardLayerSnapshot *layer = m_onboardSnapshot[isDefaultLayer ? 0 : 1].get();
    if (!layer)
        return false;
    // The macro is found by the binding's Value text. An unmatched Value gives an empty event
    // list, and the encoder decides whether it accepts that.
    const QList<macroEventInfo> events = layer->macros.value(QString::fromUtf8(info.Value));
    // The encoder fills a fixed number of reports, one array per macro slot.
    std::array<hidReportData, hidReport::onboardMacroReportCount> reports;
    QString why;
    if (!keyFunctionEncoding::onboardMacroReports(info, events, slot, &reports, &why)) {
        // The encoder's reason is kept so that the caller's log line can show it.
        m_onboardBuildProblem = why;
        return false;
    }
    for (const hidReportData &r : reports)
        sendOnboardMacroReport(r);
    return true;
}

void DDevicePage::sendOnboardMacroReport(const hidReportData &report)
{
    // Each 0x19 waits for its acknowledgement, resent three times at most;
    // without one the download fails.
    onboardPlan().steps << ackedReportSequence::step::sendAwaitingAck(report, kOnboardMacroResends, true);
}

// The build runs in phases: read both layers, count the macro keys against the slots, encode both
// layers key by key, then queue the clearing of the unused slots. A false return leaves *why set,
// and nothing has been sent. Steps queued before the failure stay in the plan until the next build
// or reset clears it.
bool DDevicePage::buildOnboardDownload(QString *why)
{
    onboardPlan().steps.clear();
    // Starting at -1 means the first macro gets slot 0. With no macro at all, the clearing loop
    // starts at 0 and clears every slot.
    m_onboardMacroSlot = -1;
    m_onboardBuildProblem.clear();
    // Index 0 is the default layer and 1 is FN1. The same index is used for the snapshots and as
    // the layer number in the key-map packets.
    const QByteArray *files[2] = {&m_onboardDefaultProFilePath, &m_onboardFN1ProFilePath};
    for (int layer = 0; layer < 2; ++layer) {
        auto snapshot = std::make_shared<onboardLayerSnapshot>();
        // Both layers are read before any encoding, so an unreadable FN1 stops the job before the
        // default layer is queued.
        if (!readLayer(m_pXmlInterface, *files[layer], m_onboardProfileIndex, snapshot.get())) {
            *why = layer == 0 ? tr("The default layer of this config cannot be read: nothing was downloaded")
                              : tr("The FN1 layer of this config cannot be read: nothing was downloaded");
            logLine(QStringLiteral("Onboard Download refused: %1 holds no readable config %2")
                        .arg(QFile::decodeName(*files[layer]))
                        .arg(m_onboardProfileIndex));
            return false;
        }
        // After a failure further down, these snapshots stay until the next build replaces them.
        m_onboardSnapshot[layer] = snapshot;
    }
    // The order of the button list fixes the order of the entries in the packets of both layers.
    const QList<SoftKeyboardButCustom *> keys = m_pOnboardPage->getKeyButtonList();
    // The keyboard has ten macro slots: more macro keys are refused before anything goes.
    int macroKeys = 0;
    // The count runs over both layers. A key bound to a macro in the default and the FN1 layer
    // uses two slots, and keys whose keyDec is 0 are never counted.
    for (int layer = 0; layer < 2; ++layer)
        for (SoftKeyboardButCustom *key : keys)
            if (key->getKeyDec() != 0)
                if (const auto b = m_onboardSnapshot[layer]->bindings.value(key->getKeyDec()))
                    if (keyFunctionEncoding::isOnboardMacroBinding(*b))
                        ++macroKeys;
    // For example, six macro keys in each layer make 12, which is refused when there are 10 slots.
    if (macroKeys > hidReport::onboardMacroSlots) {
        *why = tr("At most %1 keys can play a macro on the keyboard, this config has %2: nothing was downloaded")
                   .arg(hidReport::onboardMacroSlots)
                   .arg(macroKeys);
        return false;
    }
    for (int layer = 0; layer < 2; ++layer) {
        const bool isDefault = layer == 0;
        QList<int> bytes;
        int packet = 0;
        int counter = 0;
        for (SoftKeyboardButCustom *key : keys) {
            const int keyDec = key->getKeyDec();
            // Every key adds an entry, an empty one when it has no binding, so that each position
            // in a packet stays tied to its key.
            hidReport::onboardKeyEntry entry = hidReport::onboardEmptyEntry();
            const auto binding = keyDec != 0 ? m_onboardSnapshot[layer]->bindings.value(keyDec) : nullptr;
            if (binding) {
                // Bindings that are not macros are encoded with slot 0.
                int slot = 0;
                if (keyFunctionEncoding::isOnboardMacroBinding(*binding)) {
                    // Slots are handed out in key order, the default layer first and then FN1,
                    // matching the count above.
                    slot = downloadKeyMacro(*binding, isDefault);
                    if (slot < 0) {
                        *why = tr("The macro of key %1 cannot be read: nothing was downloaded").arg(key->getKeyCharacter());
                        logLine(QStringLiteral("Onboard Download refused: key %1: %2")
                                    .arg(keyDec)
                                    .arg(m_onboardBuildProblem));
                        return false;
                    }
                }
                QString problem;
                // Only BadValue stops the build. With any other status the entry is used as the
                // encoder left it.
                if (keyFunctionEncoding::onboardKeyEntry(keyDec, *binding, slot, &entry, &problem)
                    == keyFunctionEncoding::onboardEntryStatus::BadValue) {
                    *why = tr("The function of key %1 cannot be read: nothing was downloaded").arg(key->getKeyCharacter());
                    logLine(QStringLiteral("Onboard Download refused: key %1: %2")
                                .arg(keyDec)
                                .arg(problem));
                    return false;
                }
            }
            for (uint8_t b : entry)
                bytes << b;
            ++counter;
            // A packet is sent each time a full packet's worth of keys is reached, and once more
            // at the last key. With 4 keys per packet and 10 keys, packets 0, 1 and 2 would carry
            // 4, 4 and 2 keys. Packet numbers start again at 0 for each layer, and an empty key
            // list sends no packet.
            if (counter % hidReport::onboardKeysPerPacket == 0 || counter == keys.size()) {
                sendOnboardKeyMapPacket(layer, packet++, bytes);
                bytes.clear();
            }
        }
        logLine(isDefault ? QStringLiteral("-------------------- ****** Download Over [ Default ] ****** --------------------")
                          : QStringLiteral("-------------------- ****** Download Over [ FN1 ] ****** --------------------"));
    }
    // The pause separates the key maps and the used macros from the clearing of the slots left
    // over.
    onboardPlan().steps << ackedReportSequence::step::pause(kOnboardClearPauseMs);
    // The slots after the last one used are cleared. For example, three macros use slots 0 to 2,
    // so slots 3 and up are cleared.
    for (int slot = m_onboardMacroSlot + 1; slot < hidReport::onboardMacroSlots; ++slot)
        for (const hidReportData &r : hidReport::onboardClearedSlotReports(slot))
            sendOnboardMacroReport(r);
    // The snapshots are dropped so that no later downloadOnboardMacro call reads a finished
    // build's data.
    m_onboardSnapshot[0].reset();
    m_onboardSnapshot[1].reset();
    return true;
}

// ---- running it -------------------------------------------------------------------------------

bool DDevicePage::isOnboardJobRunning() const
{
    // The job is set only after a successful start in startOnboardJob, and set back to
    // OnboardNoJob first thing in onOnboardSequenceFinished.
    return m_onboardJob != OnboardNoJob;
}

void DDevicePage::setOnboardControlsEnabled(bool on)
{
    // These are the controls that could change the profile, the layer or the mode while the
    // keyboard is being written.
    for (QWidget *w : {static_cast<QWidget *>(ui->toolButton_OnboardDownload),
                       static_cast<QWidget *>(ui->toolButton_RestoreFactorySettings),
                       static_cast<QWidget *>(ui->pushButton_AppMode), static_cast<QWidget *>(ui->pushButton_OnboardMode),
                       static_cast<QWidget *>(ui->pushButton_OnboardMoreOperate),
                       static_cast<QWidget *>(ui->pushButton_OnboardConfigMoreOperate),
                       static_cast<QWidget *>(ui->comboBox_OnboardProfile), static_cast<QWidget *>(ui->pushButton_Fn1Key),
                       static_cast<QWidget *>(ui->pushButton_Default), static_cast<QWidget *>(ui->pushButton_FN1),
                       static_cast<QWidget *>(ui->scrollArea)})
        w->setEnabled(on);
    // The arrow is hidden on disabling but not shown again on enabling.
    if (!on && m_pOnboardMenuArrow)
        m_pOnboardMenuArrow->hide();
}

bool DDevicePage::startOnboardJob(int job)
{
    // The sequence is made once and reused, so its signals are connected once and each handler
    // runs once per event.
    if (!m_pOnboardSequence) {
        m_pOnboardSequence = new ackedReportSequence(this);
        m_pOnboardSequence->setLabel(QString::fromLatin1(kOnboardLabel));
        m_pOnboardSequence->setAckSettle(kAckSettleMs);
        connect(m_pOnboardSequence, &ackedReportSequence::finished, this, &DDevicePage::onOnboardSequenceFinished);
        connect(m_pOnboardSequence, &ackedReportSequence::strayAcknowledgement, this, [this](int stepIndex) {
            logLine(QStringLiteral("Onboard Download [0x19 acknowledgement not awaited: "
                                   "doubled or late, not counted] step:%1")
                        .arg(stepIndex));
        });
    }
    // The sequence is shared between jobs, so its timeout is set again before every start.
    m_pOnboardSequence->setAckTimeout(job == OnboardResetJob ? kFactoryResetAckTimeoutMs : kOnboardAckTimeoutMs);
    // The step count is taken before the plan is emptied, and it is the total the progress display
    // counts against.
    const int steps = onboardPlan().steps.size();
    // When the start is refused, the job stays OnboardNoJob, the plan keeps its steps and the
    // controls stay enabled.
    if (!m_pOnboardSequence->start(m_pCurrentHidInterFace, onboardPlan().steps))
        return false;
    m_onboardJob = job;
    if (!m_pOnboardProgress)
        m_pOnboardProgress = new onboardJobProgress(ui->label_LogMsg, this);
    const QString name = m_pCurrentDeviceItem ? m_pCurrentDeviceItem->getLikeName() : currentModelName();
    m_pOnboardProgress->start(m_pOnboardSequence,
                              job == OnboardResetJob ? onboardJobProgress::FactoryReset : onboardJobProgress::Download,
                              steps, name.isEmpty() ? currentModelName() : name, currentHidPath());
    // The 0x18 sends counted here are compared at the end with the acknowledgements counted by
    // onRuningOnboard0x18Cmd. A shortfall is only logged.
    m_onboard0x18Acks = 0;
    m_onboard0x18Sent = 0;
    for (const ackedReportSequence::step &s : qAsConst(onboardPlan().steps))
        if (s.kind == ackedReportSequence::step::Send && s.report.command() == HID_CMD_ONBOARD_KEYMAP)
            ++m_onboard0x18Sent;
    // The plan is emptied once the sequence has been given its steps, so that the next build
    // starts from nothing.
    onboardPlan().steps.clear();
    setOnboardControlsEnabled(false);
    return true;
}

// The order is: refuse a second job, reset the per-download state, check that the device is open,
// build the plan, then start it.
void DDevicePage::on_toolButton_OnboardDownload_clicked()
{
    if (isOnboardJobRunning()) {
        logLine(QStringLiteral("---------- *** Onboard Download: one is running already *** ----------"));
        return;
    }
    logLine(QStringLiteral("-------------------------- *** Start Onboard Download *** --------------------------"));
    // Set to -1 so that the first 0x19 acknowledgement is logged as 0.
    m_onboard0x19SendCount = -1;
    ui->label_LogMsg->setText(tr("Write Start"));
    m_isOnboard0x19Ack = true;
    m_isOnboardDownloadRun = true;
    m_lastOnboardData = QByteArray(hidReportData::size, '\0');
    if (!m_pOnboardPage || !isCurrentOpen()) {
        showNotice(tr("Please open hid first!"));
        return;
    }
    QString why;
    // A failed build clears the run flag and shows the build's own reason.
    if (!buildOnboardDownload(&why)) {
        m_isOnboardDownloadRun = false;
        showNotice(why);
        return;
    }
    if (!startOnboardJob(OnboardDownloadJob)) {
        m_isOnboardDownloadRun = false;
        showNotice(tr("Download config failed, Please try again"));
    }
}

void DDevicePage::onRuningOnboard0x19Cmd()
{
    // The counter goes up for every 0x19 acknowledgement signal, including those from another
    // keyboard or those that arrive with no job running.
    ++m_onboard0x19SendCount;
    logLine(QStringLiteral("-------------------------- *** Onboard Download [Write 0x19 Recv] *** "
                           "--------------------------%1")
                .arg(m_onboard0x19SendCount));
    if (!isOnboardJobRunning())
        return;
    // Only the keyboard being written to acknowledges its download.
    auto *link = qobject_cast<DDeviceKeyboardLink *>(sender());
    // A sender that is not a DDeviceKeyboardLink leaves link null, and its acknowledgement is
    // accepted.
    if (link && link->getMainHidInterFace() != m_pOnboardSequence->worker())
        return;
    // The flag is set only when the sequence accepts the acknowledgement.
    if (m_pOnboardSequence->acknowledge())
        m_isOnboard0x19Ack = true;
}

void DDevicePage::onOnboardFactoryResetAcknowledged()
{
    auto *link = qobject_cast<DDeviceKeyboardLink *>(sender());
    // The reset acknowledgement counts only during a factory-reset job and only from the job's own
    // device.
    if (m_onboardJob != OnboardResetJob || (link && link->getMainHidInterFace() != m_pOnboardSequence->worker()))
        return;
    logLine(QStringLiteral("[Reset] acknowledged by the keyboard"));
    m_pOnboardSequence->acknowledge();
}

// 0x18 acknowledgements are only counted. They are never passed to the sequence, because its 0x18
// steps do not wait for them.
void DDevicePage::onRuningOnboard0x18Cmd()
{
    auto *link = qobject_cast<DDeviceKeyboardLink *>(sender());
    if (!isOnboardJobRunning() || (link && link->getMainHidInterFace() != m_pOnboardSequence->worker()))
        return;
    m_isOnboard0x18Ack = true;
    ++m_onboard0x18Acks;
}

void DDevicePage::onOnboardSequenceFinished(int result, const QString &reason)
{
    // The job is read before it is cleared, so that the branch below knows what ran. Clearing it
    // first means isOnboardJobRunning is already false for anything this handler calls.
    const int job = m_onboardJob;
    m_onboardJob = OnboardNoJob;
    setOnboardControlsEnabled(true);
    // Only Done counts as success; every other result is a failure.
    const bool ok = result == ackedReportSequence::Done;
    // A keyboard that left is named, with what was cut; the page may show
    // another device by now.
    QString unplugged;
    if (m_pOnboardProgress) {
        m_pOnboardProgress->end();
        const QString path = m_pOnboardProgress->hidPath();
        // The device is found by the job's own hid path, not by the device the page shows now.
        DDeviceKeyboardLink *jobLink = m_pLinkReadiness->link(path);
        MainHidInterFace *jobWorker = jobLink ? jobLink->getMainHidInterFace() : nullptr;
        // The keyboard counts as gone when its path was recorded as gone, it has no worker, its
        // worker is closed, or the reason is a disconnect.
        const bool gone = m_goneHidPaths.contains(path) || !jobWorker || !jobWorker->isHidOpen()
                          || onboardJobProgress::isDisconnectReason(reason);
        // The unplug notice replaces the generic failure notice, and only when the job failed.
        if (!ok && gone)
            unplugged = onboardJobProgress::unpluggedNotice(m_pOnboardProgress->kind(), m_pOnboardProgress->deviceName());
    }
    // The reset branch returns before the download flags, so m_isOnboardDownloadRun is left as it
    // was.
    if (job == OnboardResetJob) {
        logLine(ok ? QStringLiteral("---------- *** [Reset] Successful *** ---------- ")
                   : QStringLiteral("---------- *** [Reset] Failed *** ---------- %1").arg(reason));
        if (!unplugged.isEmpty())
            showNotice(unplugged);
        else
            showNotice(ok ? tr("Restore the factory settings successful") : tr("Restore the factory settings failed"));
        return;
    }
    m_isOnboardDownloadRun = ok;
    // Missing key-map acknowledgements never fail the download; they only appear in the log.
    if (m_onboard0x18Acks < m_onboard0x18Sent)
        logLine(QStringLiteral("-------------------------- *** Onboard Download: %1 of %2 key-map packets acknowledged "
                               "*** --------------------------")
                    .arg(m_onboard0x18Acks)
                    .arg(m_onboard0x18Sent));
    if (ok) {
        logLine(QStringLiteral("-------------------------- *** End Onboard Download *** --------------------------"));
        showNotice(tr("Download config successful"));
        ui->label_LogMsg->setText(tr("Write Over"));
    } else {
        logLine(QStringLiteral("-------------------------- *** Onboard Download [Failed] *** -------------------------- %1")
                    .arg(reason));
        ui->label_LogMsg->setText(tr("Onboard Download [Failed]"));
        showNotice(unplugged.isEmpty() ? tr("Download config failed, Please try again") : unplugged);
    }
}

// Returns true when a job is running for a different hid path, meaning that device must not be
// shown yet. It returns false when no job runs or when the path is the job's own. Only when tell
// is true is the user shown a notice.
bool DDevicePage::keepsOnboardJobDevice(const QString &hidPath, bool tell)
{
    if (!isOnboardJobRunning() || !m_pOnboardProgress || hidPath == m_pOnboardProgress->hidPath())
        return false;
    logLine(QStringLiteral("%1 not shown: a job runs for %2")
                .arg(hidPath, m_pOnboardProgress->hidPath()));
    if (tell)
        showNotice(m_pOnboardProgress->kind() == onboardJobProgress::Download
                       ? tr("Wait until the download to %1 has finished").arg(m_pOnboardProgress->deviceName())
                       : tr("Wait until the factory reset of %1 has finished").arg(m_pOnboardProgress->deviceName()));
    return true;
}

void DDevicePage::cancelOnboardJob(const QString &why)
{
    // When no job is running, nothing happens.
    if (isOnboardJobRunning())
        m_pOnboardSequence->cancel(why);
}

// ---- factory reset ----------------------------------------------------------------------------

void DDevicePage::on_toolButton_RestoreFactorySettings_clicked()
{
    // A second click while a job runs is ignored without a notice.
    if (isOnboardJobRunning())
        return;
    // The user is asked before the device is checked, so a closed device is reported only after a
    // yes.
    if (!questionSeam::askYesNo(this, tr("Tip"), tr("Whether to restore the factory settings?")))
        return;
    if (!isCurrentOpen()) {
        showNotice(tr("Please open hid first!"));
        return;
    }
    // The file-ready flag is false while both layers are rewritten. The default layer is laid out
    // while the layer index is 0, and FN1 is cleaned while it is 1. Because of the &&, a failed
    // layout skips the cleaning.
    m_isOnboardFileReady = false;
    m_onboardLayerIndex = 0;
    bool filesReset = applyOnboardLayout(1);
    m_onboardLayerIndex = 1;
    filesReset = filesReset && cleanOnboardLayer(false);
    m_isOnboardFileReady = true;
    // The KBD05's fixed keys, in both layers, where they have no item yet.
    for (const QByteArray *file : {&m_onboardDefaultProFilePath, &m_onboardFN1ProFilePath}) {
        // Each file's edits are grouped in one batch.
        xmlBatchScope batch(m_pXmlInterface, file->constData());
        addFixedOnboardBindingsIfMissing(*file);
        // commit() comes first in the && so that it runs for both files even after an earlier
        // failure.
        filesReset = batch.commit() && filesReset;
    }
    // The view returns to the default layer, and the key pages are given the profile index again.
    m_onboardLayerIndex = 0;
    onCurIndexChangedOn_board(0);
    ui->pushButton_Default->setChecked(true);
    giveKeyPagesProfileIndex(m_onboardProfileIndex);
    // The keyboard is reset only with the program's copy of its layers.
    if (!filesReset) {
        logLine(QStringLiteral("[Reset] the on-board files could not be written: nothing sent"));
        showNotice(tr("Restore the factory settings failed: the on-board files could not be written"));
        return;
    }
    // Whatever an earlier build left is dropped, so the job sends only the reset report.
    onboardPlan().steps.clear();
    // Done only when the keyboard said so: no answer, a refused write or an
    // unplug ends the job as failed.
    onboardPlan().steps << ackedReportSequence::step::sendAwaitingAck(hidReport::onboardFactoryReset(),
                                                                      kFactoryResetResends, true);
    // A failed start queues nothing and leaves the controls enabled.
    if (!startOnboardJob(OnboardResetJob)) {
        logLine(QStringLiteral("---------- *** [Reset] Failed *** ----------"));
        showNotice(tr("Restore the factory settings failed"));
    }
}
