// Draws the keyboard view of every keyboard in the device list over its
// picture and saves screen shots: assignment mode with a selected key and its
// tip, light-edit mode with a rubber band being dragged, and the lighting
// preview; the soft keyboard; custom-light rows (plain, selected, in the rename
// editor, and the editor with its buttons held down). Run on a virtual X screen:
//
//   xvfb-run -a -s "-screen 0 1280x800x24" build/bin/keyboardViewShots <folder>

#include "core/appPaths.h"
#include "core/xmlInterface.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/keyboardView/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardImagePage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QXmlStreamReader>

namespace {

// Runs the event loop for at least ms milliseconds so layouts, style sheets and repaints finish
// before a grab. Each pass handles events for up to 20 ms and then sleeps 5 ms, so the wait can
// run past ms by about one pass.
void settle(int ms = 150)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

// Grabs the rectangle from the whole screen (window id 0) rather than rendering one widget, so
// whatever is on screen there is captured, including other windows. A failed write only warns, and
// main still returns 0.
void save(const QRect &area, const QString &path)
{
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    if (!shot.save(path))
        qWarning("cannot write %s", qPrintable(path));
    else
        qInfo("wrote %s", qPrintable(path));
}

// Builds a mouse event at pos in the widget's own coordinates, with the global position mapped
// from it, and delivers it synchronously. The handler has therefore run before this returns.
// button is the button that changed; buttons are those held after the event.
void mouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// One keyboard of the device list. The picture size sets the host and view geometry in main.
struct Model
{
    QString name;
    QSize picture;
};

// Reads the device list from the resources and keeps each item element whose hidType is keyboard,
// taking its hidName and SizeWidth/SizeHeight. A missing size attribute becomes 0 through toInt.
// If the file cannot be opened, the list is empty and no per-keyboard shots are made.
QList<Model> keyboards()
{
    QList<Model> list;
    QFile file(QStringLiteral(":/images/configDir/hidList.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return list;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // Skipping every token but start tags named item ignores end tags, text and all other
        // elements.
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("item"))
            continue;
        const auto a = xml.attributes();
        if (a.value(QLatin1String("hidType")) != QLatin1String("keyboard"))
            continue;
        list << Model{a.value(QLatin1String("hidName")).toString(),
                      QSize(a.value(QLatin1String("SizeWidth")).toInt(), a.value(QLatin1String("SizeHeight")).toInt())};
    }
    return list;
}

} // namespace

int main(int argc, char *argv[])
{
    // Test mode points the standard locations at test folders, so the run does not touch the
    // user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    AppPaths::initResources();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    // The temporary folder, the profile in it and xml must outlive every view given the profile
    // path and &xml below; all live until main returns.
    QTemporaryDir dir;
    const QByteArray profile = dir.filePath(QStringLiteral("profile.xml")).toUtf8();
    xmlInterface xml;
    if (!(xml.createXmlFile(profile.constData())))
        qFatal("a set-up file was not written");
    if (!(xml.addProfile(profile.constData(), "1", "Profile1", "", "", 0)))
        qFatal("a set-up file was not written");
    // Keys 4 and 95 get bindings here; they are the two codes later marked as having a function.
    if (!(xml.addKeyBinding(profile.constData(), "1", "4", "A", "2", "1", "1", "3,5")))
        qFatal("a set-up file was not written");
    if (!(xml.addKeyBinding(profile.constData(), "1", "95", "Num 7", "3", "1", "1", "2")))
        qFatal("a set-up file was not written");

    // The soft keyboard is shot first, and its key-name map is then passed to each keyboard view,
    // so it stays alive after being hidden.
    DSoftKeyboardPage soft;
    soft.loadKeyboardInfo();
    soft.move(40, 40);
    soft.show();
    settle();
    save(QRect(soft.pos(), soft.size()), out + QStringLiteral("/softKeyboard.png"));
    soft.hide();

    {
        // Custom-light rows on the device page's dark list background.
        QWidget host;
        host.setStyleSheet(QStringLiteral("background-color: rgb(30, 30, 30);"));
        auto *layout = new QVBoxLayout(&host);
        layout->setContentsMargins(10, 10, 10, 10);
        QList<DCustomLightListItem *> rows;
        const char *names[] = {"Custom light 1", "Custom light 2", "Custom light 3", "Custom light 4"};
        for (int i = 0; i < 4; ++i) {
            auto *row = new DCustomLightListItem(&host);
            row->setXmlInfo(profile.constData(), &xml);
            // Only row 1 gets Using and is also selected; the others get UnUsing, and each row's
            // last argument is its index.
            row->setItemInfo(QStringLiteral("1"), QString::number(i), QLatin1String(names[i]),
                             i == 1 ? QStringLiteral("Using") : QStringLiteral("UnUsing"), i);
            row->setSelected(i == 1);
            layout->addWidget(row);
            rows << row;
        }
        host.move(40, 40);
        host.show();
        settle();
        // Rows 2 and 3 are double-clicked into their rename editors, while rows 0 and 1 stay
        // plain.
        for (int i : {2, 3})
            mouse(rows[i], QEvent::MouseButtonDblClick, QPoint(100, 16), Qt::LeftButton, Qt::LeftButton);
        // The last editor's buttons held down: they show their "Sel" pictures.
        for (QPushButton *b : rows[3]->findChildren<QPushButton *>()) {
            // setDown only changes the look and emits no clicked signal, so the Save and Cancel
            // buttons show as held without saving or cancelling the rename.
            if (b->objectName() == QLatin1String("pushButton_Save") || b->objectName() == QLatin1String("pushButton_Cancel"))
                b->setDown(true);
        }
        settle();
        save(QRect(host.pos(), host.size()), out + QStringLiteral("/customLightRows.png"));
        host.hide();
    }

    for (const Model &model : keyboards()) {
        // The view starts tipRoom pixels down the host, leaving an empty band above the keys
        // inside the saved area.
        const int tipRoom = 130;
        QWidget host;
        host.setObjectName(QStringLiteral("host"));
        host.setStyleSheet(QStringLiteral("#host{background-color: rgb(40, 42, 48);}"));
        // For a 665x230 picture the host is 845x380. The view is 685 wide with 80 px on each side
        // (80+685+80), and 250 high below the 130 px band.
        host.setFixedSize(model.picture.width() + 20 + 160, model.picture.height() + 20 + tipRoom);
        auto *image = new keyboardImagePage(&host);
        image->setGeometry(80, tipRoom, model.picture.width() + 20, model.picture.height() + 20);
        image->setKeyboardImage(model.name);
        auto *page = new keyboardPage(&host);
        // The key view lies exactly over the picture so the keys line up with it.
        page->setGeometry(image->geometry());
        page->setModel(model.name);
        page->setProfileInfo(QString::fromUtf8(profile), QString(), &xml);
        page->setKeyNameMap(soft.getKeyNameMap());
        host.move(20, 20);
        host.show();
        settle();
        // Taken once after show; the host has a fixed size and does not move, so the same area
        // serves all three shots.
        const QRect area(host.pos(), host.size());

        // Assignment mode: keys with a function, the selected key and the tip
        // of the key under the pointer.
        const QMap<int, keyboardButCustom *> keys = page->getKeyButtonMap();
        // Only codes present in this layout are marked, since layouts differ in their keys.
        for (int code : {4, 95}) {
            if (keys.contains(code))
                keys.value(code)->setHaveCustom(true);
        }
        // Falls back to code 96 or 95 when a layout lacks 22 or 4.
        keyboardButCustom *chosen = keys.value(keys.contains(22) ? 22 : 96);
        keyboardButCustom *hovered = keys.value(keys.contains(4) ? 4 : 95);
        chosen->click();
        // Sending Enter straight to the button brings up its tip without moving a real pointer.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(hovered, &enter);
        settle(300);
        save(area, QStringLiteral("%1/%2_assign.png").arg(out, model.name));
        // The tip is hidden, Leave is sent and the current key is cleared, so light-edit mode
        // starts with no selection or tip.
        page->hideKeyTips();
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(hovered, &leave);
        page->clearCurrentKey();

        // Light-edit mode: a band already coloured, and a second band being dragged.
        page->setLightEditMode(true);
        page->setDragSelectEnabled(true);
        // The first band covers half the width and height from the corner, 332 and 115 for a
        // 665x230 picture. It is coloured and then cleared, so its keys keep the colour but are no
        // longer selected.
        page->onDragArea(0, 0, model.picture.width() / 2, model.picture.height() / 2);
        page->setSelectedKeysColor(0, 150, 255);
        page->clearDragSelection();
        dragShowArea *band = page->rubberBand();
        // For 665x230 the drag goes from (221,76) to (655,220). The button is pressed and moved
        // but not yet released, so the band is still drawn in the first shot.
        const QPoint from(model.picture.width() / 3, model.picture.height() / 3);
        const QPoint to(model.picture.width() - 10, model.picture.height() - 10);
        mouse(band, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        mouse(band, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        settle();
        save(area, QStringLiteral("%1/%2_lightEdit.png").arg(out, model.name));
        // Releasing completes the second selection, which is then coloured for the second shot.
        mouse(band, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        page->setSelectedKeysColor(255, 60, 0);
        settle();
        save(area, QStringLiteral("%1/%2_lightEditDone.png").arg(out, model.name));
        page->setDragSelectEnabled(false);
        page->setLightEditMode(false);

        // Lighting preview: every key in its own colour.
        page->setKeyStatusDisplay(false, false);
        // Hues step by 17 degrees modulo 360, so neighbouring keys differ: key 0 gets 0, key 21
        // gets 357 and key 22 wraps to 14, all with alpha 200.
        int i = 0;
        for (auto &row : page->keyButtons) {
            for (keyboardButCustom *button : row) {
                button->setRepaintOnColor(true);
                button->setColor(QColor::fromHsv((i++ * 17) % 360, 255, 255, 200));
            }
        }
        settle();
        save(area, QStringLiteral("%1/%2_preview.png").arg(out, model.name));
    }
    return 0;
}
