// Key-function saves through the main window, against an emulated KBD70 whose
// profile file is the realistic 2 MB file:
//  - a macro binding saved with the macro page's OK, from the click to the
//    key marked (the old binding removed, the new one added, the macro's copy
//    replaced: four writes in one save of the file), and a remap saved the
//    same way; apart, the events the save left queued (processed at once);
//  - the custom-event list refreshed for the profile's 100 bound keys, and
//    its first build (a list page of its own, shown, without chips yet).
// Prints median and p99 in milliseconds per round, then the median over
// rounds:
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_keyFunctionSave [saves=30] [rounds=3]

#include "bench/common/percentile.h"
#include "bench/common/benchDevicePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListPage.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyFunctionController.h"
#include "ui/mainwidget/devicePage/keyFunction/DMacroCmdPage.h"
#include "ui/mainwidget/DMainWidget.h"
#include "emu/hidEmulator.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"
#include "core/xmlInterface.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

double elapsedMs(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.nsecsElapsed() / 1e6;
}

void report(const char *what, const std::vector<std::vector<double>> &rounds)
{
    std::vector<double> medians, p99s;
    for (size_t r = 0; r < rounds.size(); ++r) {
        const double med = percentile(rounds[r], 0.5), p99 = percentile(rounds[r], 0.99);
        std::printf("%s round %zu median_ms %.2f p99_ms %.2f (%zu runs)\n", what, r + 1, med, p99, rounds[r].size());
        medians.push_back(med);
        p99s.push_back(p99);
    }
    std::printf("%s median of rounds: median_ms %.2f p99_ms %.2f\n", what, percentile(medians, 0.5),
                percentile(p99s, 0.5));
}

} // namespace

int main(int argc, char **argv)
{
    benchWindowStart start(argc, argv, 30);
    QApplication &app = start.app();
    const int saves = start.samples();
    const int rounds = start.rounds();

    plugRealisticKbd70("ZLVBENCH0000000000000000000000KF");
    DMainWidget *window = showDeviceWindow(app, "bench_keyFunctionSave");
    if (!window)
        return 1;
    DDevicePage *page = window->devicePage();
    app.processEvents();
    page->onCurIndexChangedMainPage(0);
    xmlInterface *xml = page->shownModel()->store();
    const QByteArray profile = page->shownModel()->profileFilePath();
    const QByteArray macros = page->shownModel()->macroFilePath();
    keyboardPage *keys = page->currentKeyboardPage();
    auto *macroPage = qobject_cast<DMacroCmdPage *>(page->subPage(QStringLiteral("DMacroCmdPage")));
    auto *remapPage = qobject_cast<DChangeKeyPage *>(page->subPage(QStringLiteral("DChangeKeyPage")));
    auto *list = qobject_cast<DCustomEventListPage *>(page->subPage(QStringLiteral("DCustomEventListPage")));
    if (!xml || profile.isEmpty() || macros.isEmpty() || !keys || !macroPage || !remapPage || !list) {
        std::fprintf(stderr, "bench_keyFunctionSave: the device page is not ready\n");
        return 1;
    }
    // Macro 50 of 40 events, not yet copied into the profile.
    if (!(xml->addMacro(macros.constData(), "50", "Macro50")))
        qFatal("a set-up file was not written");
    QList<macroEventInfo> events;
    for (int e = 0; e < 40; ++e)
        events << benchMacroEvent("key", 4 + e / 2, e % 2 == 0, 10 + e);
    if (!(xml->writeMacroItems(macros.constData(), events, "50")))
        qFatal("a set-up file was not written");
    const QByteArray key = QByteArray::number(page->shownModel()->currentProfileIndex());
    constexpr int kUsage = 0x2C; // bound to a remap in the realistic file
    keyboardButCustom *button = keys->getKeyButtonMap().value(kUsage);
    if (!button) {
        std::fprintf(stderr, "bench_keyFunctionSave: no key %d\n", kUsage);
        return 1;
    }
    auto choose = [&](int functionButton) {
        page->findChild<QButtonGroup *>(QStringLiteral("keyFunction"))->button(functionButton)->click();
    };

    std::vector<std::vector<double>> macroSaves, remapSaves, drains, rebuilds, firstBuilds;
    for (int round = 0; round < rounds; ++round) {
        std::vector<double> macroMs, remapMs, drainMs, rebuildMs, firstBuildMs;
        for (int n = 0; n < saves; ++n) {
            // The key remapped and macro 50's copy gone: the macro save makes all four writes.
            if (!(xml->deleteBindMacro(profile.constData(), key.constData(), "50", "Macro50")))
                qFatal("a set-up file was not written");
            button->click();
            choose(1);
            auto *combo = macroPage->findChild<QComboBox *>(QStringLiteral("comboBox_Macro"));
            combo->setCurrentIndex(combo->findData(QStringLiteral("50")));
            app.processEvents();
            auto *ok = macroPage->findChild<QPushButton *>(QStringLiteral("pushButton_OK"));
            macroMs.push_back(elapsedMs([&] { ok->click(); }));
            drainMs.push_back(elapsedMs([&] { app.processEvents(); }));
            if (page->lastNoticeText() != QLatin1String("Operate successful")) {
                std::fprintf(stderr, "bench_keyFunctionSave: the macro save failed: %s\n", qPrintable(page->lastNoticeText()));
                return 1;
            }

            // Back to a remap (A to B or C in turn), through the remap page.
            button->click();
            choose(2);
            remapPage->inputKey(5 + n % 2);
            app.processEvents();
            auto *okRemap = remapPage->findChild<QPushButton *>(QStringLiteral("pushButton_OK"));
            remapMs.push_back(elapsedMs([&] { okRemap->click(); }));
            drainMs.push_back(elapsedMs([&] { app.processEvents(); }));

            rebuildMs.push_back(elapsedMs([&] {
                list->rebuildList(xml, profile.constData(), page->shownModel()->currentProfileIndex(), page->findChild<keyFunctionController *>()->pageState().keyCaptions);
            }));

            auto *fresh = new DCustomEventListPage;
            fresh->show();
            app.processEvents();
            firstBuildMs.push_back(elapsedMs([&] {
                fresh->rebuildList(xml, profile.constData(), page->shownModel()->currentProfileIndex(), page->findChild<keyFunctionController *>()->pageState().keyCaptions);
            }));
            delete fresh;
        }
        macroSaves.push_back(macroMs);
        remapSaves.push_back(remapMs);
        drains.push_back(drainMs);
        rebuilds.push_back(rebuildMs);
        firstBuilds.push_back(firstBuildMs);
    }
    std::printf("profile file %s (%lld bytes)\n", profile.constData(),
                static_cast<long long>(QFileInfo(QFile::decodeName(profile)).size()));
    report("macro binding save", macroSaves);
    report("remap save", remapSaves);
    report("events after a save", drains);
    report("custom-event list, 100 keys", rebuilds);
    report("custom-event list, 100 keys, first build", firstBuilds);
    delete window;
    hidemu::unplugAll();
    return 0;
}
