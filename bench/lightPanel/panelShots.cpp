// Saves pictures of the lighting panel for a look at its form: a keyboard
// effect with direction, the side light and a mouse zone, in the Black and
// Light themes.
//
//   xvfb-run -a build/bin/lightPanelShots <output folder>
//
// (QT_QPA_PLATFORM=offscreen works as well.) Not a test: it checks nothing.

#include "core/DDataManager.h"
#include "core/appPaths.h"
#include "core/xmlInterface.h"
#include "ui/mainwidget/devicePage/lightPanel/ColorWheelTool.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

// Packs one light item: zone and effect as given, brightness 3, speed 2, ledModeType 1, the top
// colour in the ledMode channels and the bottom one in the ledBg channels.
colorInfoData item(int zone, int type, QColor top, QColor bottom, int direction)
{
    colorInfoData d;
    d.ledKeyboardOrSide = zone;
    d.ledType = type;
    d.ledBrightness = 3;
    d.ledSpeed = 2;
    d.ledModeR = top.red();
    d.ledModeG = top.green();
    d.ledModeB = top.blue();
    d.ledBgR = bottom.red();
    d.ledBgG = bottom.green();
    d.ledBgB = bottom.blue();
    d.ledDirection = direction;
    d.ledModeType = 1;
    return d;
}

// Takes one picture: writes a one-profile file in a folder of its own, builds the panel on a
// themed host over it, and saves the host's picture as name.png in outDir.
void shoot(const QString &outDir, const QString &name, int kind, int area, int ledType, int theme)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("zelvikProFile.xml")));
    xmlInterface xml;
    // If any write fails, the message names the picture and this one is skipped; main goes on with
    // the rest.
    if (!xml.createXmlFile(path.constData()) || !xml.addProfile(path.constData(), "1", "Profile 1", "", "", kind)
        || !xml.addLightItem(path.constData(), "1", item(area, ledType, QColor(0, 160, 255), QColor(255, 128, 0), 3))
        || !xml.addCustomColor(path.constData(), "1", 0, 1, 200, 40, 160, 128)
        || !xml.addCustomColor(path.constData(), "1", 3, 1, 40, 200, 120, 128)) {
        qWarning("%s: the profile file could not be written", qPrintable(name));
        return;
    }

    // The theme is set before its colours are read and before applyThemeStyle, so the host's
    // background and the panel both follow it.
    DDataManager::getInstance()->setTheme(theme);
    const themeColorData colours = DDataManager::getInstance()->getThemeColor();
    QWidget host;
    host.setObjectName(QStringLiteral("host"));
    // The #host selector keeps the background off the panel's children; WA_StyledBackground makes
    // a plain QWidget paint it.
    host.setStyleSheet(QStringLiteral("#host{background-color:rgb(%1);}").arg(colours.DeviceRightBgColor));
    host.setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *panel = new ColorWheelTool(&host);
    layout->addWidget(panel);
    panel->setDeviceType(static_cast<deviceKind>(kind));
    panel->setProfileInfo(path.constData(), &xml, 1);
    panel->setSpeedAndBrightnessMaxNum(4, 4);
    panel->setSideLightSpeedAndBrightnessMaxNum(4, 4);
    panel->setMouseAroundSpeedAndBrightnessMaxNum(4, 4);
    panel->setMouseScrollSpeedAndBrightnessMaxNum(4, 4);
    panel->setMouseLogoSpeedAndBrightnessMaxNum(4, 4);
    // Only a keyboard (kind 0) showing area 1 gets the side light selected: side_breath does,
    // mouse_scroll_3 (kind 1) does not.
    panel->setSideLightSelected(area == 1 && kind == 0);
    panel->applyThemeStyle();
    panel->setLightArea(area, ledType, 0);
    host.resize(200, 640);
    host.show();
    // Pending events are handled first, so the picture shows the laid-out panel.
    QApplication::processEvents();
    host.grab().save(QDir(outDir).filePath(name + QStringLiteral(".png")));
}

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    AppPaths::initResources();
    // With no argument the pictures go to the current folder; mkpath makes the folder and any
    // parents.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    const struct { const char *name; int index; } themes[] = {{"black", 0}, {"light", 1}};
    for (const auto &t : themes) {
        const QString suffix = QLatin1Char('_') + QLatin1String(t.name);
        // Arguments after the name: device kind, light area, effect type, theme index.
        shoot(out, QStringLiteral("keys_wave") + suffix, 0, 0, 2, t.index);
        shoot(out, QStringLiteral("keys_radar") + suffix, 0, 0, 4, t.index);
        shoot(out, QStringLiteral("side_breath") + suffix, 0, 1, 1, t.index);
        shoot(out, QStringLiteral("mouse_ring_reactive") + suffix, 1, 0, 8, t.index);
        shoot(out, QStringLiteral("mouse_scroll_3") + suffix, 1, 1, 3, t.index);
    }
    return 0;
}
