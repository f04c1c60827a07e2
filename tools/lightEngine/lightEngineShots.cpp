// Paints frames of the full-colour table effects (Wave in directions 0, 2
// and 4, Radar) through the lighting engine onto the keyboard view and saves
// them as pictures: the KBD70 over its picture and the 104-key arrangement
// (KeyInfo_KBD28.config). Runs offscreen:
//
//   QT_QPA_PLATFORM=offscreen build/bin/lightEngineShots /tmp/light-shots

#include "core/appPaths.h"
#include "lighting/engine/lightDealMain.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardImagePage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

namespace {

// Same wait as in the keyboard view shots, but in 10 ms passes with 2 ms sleeps, giving the
// engine's frames time to reach the buttons before the grab.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

// name goes into the file name; type and direction go to setKeyboardLightData.
struct effect
{
    const char *name;
    int type;
    int direction;
};

} // namespace

int main(int argc, char *argv[])
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    AppPaths::initResources();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    // The picture sizes and key counts of the device list.
    struct model
    {
        QString name;
        QSize size;
        int keyCount;
        bool picture;
    };
    // The KBD70 view is its picture plus 20 px each way (685x250). KBD28 has no picture, so only
    // its keys are drawn. keyCount goes to the engine.
    const QList<model> models = {{QStringLiteral("KBD70"), QSize(665 + 20, 230 + 20), 98, true},
                                 {QStringLiteral("KBD28"), QSize(780, 250), 104, false}};
    // The three Wave entries share type 2 and differ only in direction.
    const effect effects[] = {{"wave0", 2, 0}, {"wave2", 2, 2}, {"wave4", 2, 4}, {"radar", 4, 0}};
    int failures = 0;
    for (const model &m : models) {
        QWidget host;
        host.setObjectName(QStringLiteral("host"));
        host.setStyleSheet(QStringLiteral("#host{background-color: rgb(40, 42, 48);}"));
        // The host is 40 px larger than the view placed at (20,20), leaving a 20 px border on each
        // side.
        host.setFixedSize(m.size + QSize(40, 40));
        if (m.picture) {
            auto *image = new keyboardImagePage(&host);
            image->setGeometry(20, 20, m.size.width(), m.size.height());
            image->setKeyboardImage(m.name);
        }
        auto *page = new keyboardPage(&host);
        page->setGeometry(20, 20, m.size.width(), m.size.height());
        page->setModel(m.name);
        page->setKeyStatusDisplay(false, false);
        host.show();
        // Counts buttons with a nonzero key code and skips null slots in keyButtons. The total is
        // logged beside the engine's layout count so the two can be compared.
        int keys = 0;
        for (auto &row : page->keyButtons)
            for (keyboardButCustom *button : row)
                if (button) {
                    button->setRepaintOnColor(true);
                    keys += button->getKeyDec() != 0;
                }
        // One engine per model, fed that model's buttons. stopAllThreads runs before the engine
        // and host go out of scope at the end of the iteration.
        lightDealMain engine;
        engine.setSpeedAndBrightnessMax(4, 4, 4, 4);
        engine.setKeyButtons(page->keyButtons);
        engine.setLayoutKeyCount(m.keyCount);
        qInfo("%s: %d keys, layout key count %d", qPrintable(m.name), keys, engine.getLayoutKeyCount());
        for (const effect &e : effects) {
            // Slowest speed: the shot shows the table after a few frames.
            engine.setKeyboardLightData(0, e.type, 4, 0, 255, 0, 0, 0, 0, 0, e.direction, 1, 1, 0);
            settle(70);
            const QString path = QStringLiteral("%1/%2_%3.png").arg(out, m.name, QLatin1String(e.name));
            // grab renders the widget itself, so this works on the offscreen platform without a
            // screen. Each failed write counts toward a nonzero exit.
            if (!host.grab().save(path)) {
                qWarning("cannot write %s", qPrintable(path));
                ++failures;
            } else {
                qInfo("wrote %s", qPrintable(path));
            }
        }
        engine.stopAllThreads();
    }
    return failures ? 1 : 0;
}
