#pragma once

// A keyboard link opened on an emulated device, with its own profile file,
// and helpers that press keys on the device and read back the reports the
// program answers with.

#include "device/DDeviceKeyboardLink.h"
#include "tests/device/emuDeviceFixture.h"
#include "device/hidReportData.h"
#include "lighting/engine/lightDealMain.h"
#include "lighting/engine/mouseLightDealMain.h"
#include "core/xmlInterface.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QPair>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace linkFixture {

inline QByteArray bytes(const std::vector<uint8_t> &v)
{
    return QByteArray(reinterpret_cast<const char *>(v.data()), int(v.size()));
}

inline QByteArray bytes(const hidReportData &r)
{
    return QByteArray(reinterpret_cast<const char *>(r.data), hidReportData::size);
}

inline QByteArray keys(uint8_t modifiers, std::initializer_list<uint8_t> usages)
{
    QByteArray k(8, '\0');
    k[0] = char(modifiers);
    int i = 2;
    for (uint8_t u : usages)
        k[i++] = char(u);
    return k;
}

// The 0x04 report the program writes for a key state.
inline QByteArray keyReport(const QByteArray &k)
{
    return bytes(hidReport::keyReport(reinterpret_cast<const uint8_t *>(k.constData())));
}

inline QByteArray multimediaReport(uint8_t media, uint8_t browser, uint8_t tools)
{
    const uint8_t b[3] = {media, browser, tools};
    return bytes(hidReport::multimediaReport(b));
}

inline QByteArray mouseReport(uint8_t buttons, uint8_t wheel)
{
    return bytes(hidReport::mouseReport(buttons, wheel));
}

// A report without its report id (the mouse's interface uses id 6).
inline QByteArray body(const QByteArray &report)
{
    return report.mid(1);
}

// Keyboard lighting engine that records what the link asks of it.
class recordingLightDeal : public lightDealMain
{
public:
    QList<QPair<int, int>> reactions;
    void triggerKeyReaction(int row, int column) override { reactions.append(qMakePair(row, column)); }
};

class recordingMouseLightDeal : public mouseLightDealMain
{
public:
    int countCalls = 0;
    int reactionCalls = 0;
    void countMouseKeyPress() override { ++countCalls; }
    void triggerKeyReaction() override { ++reactionCalls; }
};

struct openedLink
{
    int id = -1;
    QTemporaryDir dir;
    QByteArray profilePath;
    xmlInterface xml;
    std::unique_ptr<DDeviceKeyboardLink> link;

    // Plugs the model, opens a link on it and waits until it is ready; the
    // profile file holds profiles 1 and 2 and is given to the link unless
    // withProfile is false.
    bool open(const char *model, bool withProfile = true)
    {
        id = hidemu::plug(model);
        hidemu::ModelInfo m;
        if (id < 0 || !hidemu::modelInfo(model, &m))
            return false;
        hidStructInfo info;
        info.vid = m.vid;
        info.pid = m.pid;
        info.type = static_cast<deviceKind>(m.kind);
        qstrncpy(info.hidName, model, sizeof info.hidName);
        qstrncpy(info.hidPath, emuFixture::commandPath(id).toLocal8Bit().constData(), sizeof info.hidPath);
        link.reset(new DDeviceKeyboardLink(1));
        link->openHidDevice(info);
        QElapsedTimer t;
        t.start();
        while (!link->isDeviceInfoReady() && t.elapsed() < 30000)
            QTest::qWait(5);
        if (!link->isDeviceInfoReady())
            return false;
        profilePath = QFile::encodeName(dir.filePath(QStringLiteral("profile.xml")));
        bool written = xml.createXmlFile(profilePath.constData());
        written = xml.addProfile(profilePath.constData(), "1", "Profile1", "", "", m.kind) && written;
        written = xml.addProfile(profilePath.constData(), "2", "Profile2", "", "", m.kind) && written;
        written = xml.writeFunctionSetting(profilePath.constData(), "1", "0", "0", "0", "0") && written;
        if (!written)
            return false;
        if (withProfile)
            link->setProfileReader(&xml, profilePath.constData());
        hidemu::clearReceived(id);
        return true;
    }

    void bind(int code, int operateType, const QByteArray &value, int mode = 1, int repeat = 1, const char *profile = "1")
    {
        const QByteArray c = QByteArray::number(code);
        if (xml.hasKeyBinding(profilePath.constData(), profile, c.constData()))
            QVERIFY(xml.deleteKeyBinding(profilePath.constData(), profile, c.constData()));
        QVERIFY(xml.addKeyBinding(profilePath.constData(), profile, c.constData(), "K",
                                  QByteArray::number(operateType).constData(), QByteArray::number(repeat).constData(),
                                  QByteArray::number(mode).constData(), value.constData()));
    }

    QList<QByteArray> reportsWith(uint8_t command) const
    {
        QList<QByteArray> out;
        for (const hidemu::ReceivedReport &r : emuFixture::receivedWith(id, command))
            out.append(bytes(r.data));
        return out;
    }

    // Runs device input and waits until the program has written `count`
    // more reports with the command; returns the last one.
    template <typename Input>
    QByteArray answer(uint8_t command, Input input, int count = 1)
    {
        const int before = emuFixture::receivedWith(id, command).size();
        input();
        QElapsedTimer t;
        t.start();
        while (emuFixture::receivedWith(id, command).size() < before + count && t.elapsed() < 2000)
            QTest::qWait(1);
        const auto got = emuFixture::receivedWith(id, command);
        return got.size() >= before + count ? bytes(got[before + count - 1].data) : QByteArray();
    }

    QByteArray press(int usage) { return answer(0x04, [&] { hidemu::press(id, usage); }); }
    QByteArray release(int usage) { return answer(0x04, [&] { hidemu::release(id, usage); }); }
    QByteArray inject(const hidReportData &r, uint8_t answerCommand, int count = 1)
    {
        std::vector<uint8_t> v(r.data, r.data + hidReportData::size);
        return answer(answerCommand, [&] { hidemu::inject(id, v); }, count);
    }

    ~openedLink()
    {
        link.reset();
        if (id > 0)
            hidemu::unplug(id);
    }
};

} // namespace linkFixture
