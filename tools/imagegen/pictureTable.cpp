#include "tools/imagegen/pictureTable.h"

#include <QSettings>
#include <QStringList>

namespace {

// Icon font code points used below (Font Awesome 4 numbering).
enum : uint {
    faCog = 0xf013,
    faUndo = 0xf0e2,
    faTasks = 0xf0ae,
    faExchange = 0xf0ec,
    faMousePointer = 0xf245,
    faFont = 0xf031,
    faBan = 0xf05e,
    faMusic = 0xf001,
    faPlus = 0xf067,
    faRocket = 0xf135,
    faBolt = 0xf0e7,
    faRefresh = 0xf021,
    faChainBroken = 0xf127,
    faShoppingCart = 0xf07a,
    faShoppingBag = 0xf290,
    faWechat = 0xf1d7,
    faWeibo = 0xf18a,
    faGlobe = 0xf0ac,
    faCheck = 0xf00c,
    faTimes = 0xf00d,
};

const QColor kIconDef(185, 185, 185);       // device page list, normal look
const QColor kIconSel(3, 114, 226);         // the themes' accent blue
const QColor kWindowDef(170, 170, 170);     // title bar buttons, normal look
const QColor kWindowSel(3, 114, 226);
const QColor kCloseSel(232, 65, 65);
const QColor kTile(45, 45, 45);

QColor dotted(const QSettings &ini, const QString &key, const QColor &fallback)
{
    const QStringList parts = ini.value(QStringLiteral("ThemeColor/") + key).toString()
                                  .split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.size() < 3)
        return fallback;
    return QColor(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(), parts[2].trimmed().toInt());
}

PictureRow row(const QString &path, QSize size, PictureKind kind, uint glyph,
               const QColor &fg, const QColor &bg = QColor(), const QColor &accent = QColor(),
               const QString &text = QString())
{
    PictureRow r;
    r.path = path;
    r.size = size;
    r.kind = kind;
    r.glyph = glyph;
    r.fg = fg;
    r.bg = bg;
    r.accent = accent;
    r.text = text;
    return r;
}

// A Def/Sel pair of one glyph icon.
void addIconPair(QList<PictureRow> &rows, const QString &base, QSize size, uint glyph,
                 const QColor &def, const QColor &sel)
{
    rows << row(base + QStringLiteral("Def.png"), size, PictureKind::Glyph, glyph, def);
    rows << row(base + QStringLiteral("Sel.png"), size, PictureKind::Glyph, glyph, sel);
}

} // namespace

ThemeColors readThemeColors(const QString &name, const QString &iniPath)
{
    QSettings ini(iniPath, QSettings::IniFormat);
    ThemeColors t;
    t.name = name;
    t.text = dotted(ini, QStringLiteral("TextDefaultColor"), QColor(205, 205, 205));
    t.accent = dotted(ini, QStringLiteral("TextCheckedColor"), kIconSel);
    t.titleStart = dotted(ini, QStringLiteral("MainWidgetTitleColorStart"), QColor(20, 20, 20));
    t.titleStop = dotted(ini, QStringLiteral("MainWidgetTitleColorStop"), QColor(50, 50, 50));
    t.mainBg = dotted(ini, QStringLiteral("MainWidgetBgColor"), QColor(30, 30, 30));
    t.border = dotted(ini, QStringLiteral("MainWidgetBorderColor"), QColor(20, 20, 20));
    return t;
}

QList<PictureRow> pictureRows(const QList<ThemeColors> &themes, const QString &fontFile)
{
    QList<PictureRow> rows;

    // The program's mark: window icon, tray icon, title logos.
    rows << row(QStringLiteral("images/zelvikLogo.png"), QSize(256, 256), PictureKind::AppLogo, 0,
                QColor(255, 255, 255), QColor(3, 114, 226), QColor(0, 190, 255));
    {
        PictureRow ico = row(QStringLiteral("images/trayLogo.ico"), QSize(256, 256), PictureKind::AppLogo, 0,
                             QColor(255, 255, 255), QColor(3, 114, 226), QColor(0, 190, 255));
        ico.icoSizes = {16, 24, 32, 48, 64, 128, 256};
        rows << ico;
    }
    // The application-menu icon, installed into the hicolor icon theme.
    for (int edge : {16, 24, 32, 48, 64, 128, 256}) {
        rows << row(QStringLiteral("icons/hicolor/%1x%1/apps/zelvik.png").arg(edge), QSize(edge, edge),
                    PictureKind::AppLogo, 0, QColor(255, 255, 255), QColor(3, 114, 226), QColor(0, 190, 255));
    }
    rows << row(QStringLiteral("images/leftTopLogo.png"), QSize(200, 30), PictureKind::Wordmark, 0,
                QColor(205, 205, 205), QColor(3, 114, 226), QColor(0, 190, 255), QStringLiteral("ZELVIK"));
    for (const ThemeColors &t : themes) {
        rows << row(QStringLiteral("images/mainpage/leftTopLogo_%1.png").arg(t.name), QSize(200, 30),
                    PictureKind::Wordmark, 0, t.text, t.accent, t.accent.lighter(140), QStringLiteral("ZELVIK"));
    }

    // Window buttons of the title bar (18 by 18 buttons).
    const QSize win(18, 18);
    const struct { const char *base; const char *which; } windowButtons[] = {
        {"setting", "setting"}, {"minWindow", "min"}, {"maxWindow", "max"},
        {"intoMaxWindow", "restore"}, {"closeWindow", "close"},
    };
    for (const auto &b : windowButtons) {
        const QString base = QStringLiteral("images/mainpage/") + QLatin1String(b.base);
        const QString which = QLatin1String(b.which);
        const QColor sel = which == QLatin1String("close") ? kCloseSel : kWindowSel;
        rows << row(base + QStringLiteral("Def.png"), win, PictureKind::WindowButton, faCog, kWindowDef,
                    QColor(), QColor(), which);
        rows << row(base + QStringLiteral("Sel.png"), win, PictureKind::WindowButton, faCog, sel,
                    QColor(), QColor(), which);
    }

    // Home page.
    rows << row(QStringLiteral("images/NoConnect.png"), QSize(160, 160), PictureKind::NoDevice, faChainBroken,
                QColor(120, 120, 120), QColor(60, 60, 60), QColor(3, 114, 226));
    rows << row(QStringLiteral("images/home/Zelvik.png"), QSize(75, 75), PictureKind::GlyphTile, faGlobe,
                QColor(3, 114, 226), kTile);
    rows << row(QStringLiteral("images/home/JD.png"), QSize(75, 75), PictureKind::GlyphTile, faShoppingCart,
                QColor(226, 35, 26), kTile);
    rows << row(QStringLiteral("images/home/TaoBao.png"), QSize(75, 75), PictureKind::GlyphTile, faShoppingBag,
                QColor(255, 98, 0), kTile);
    rows << row(QStringLiteral("images/home/WeChatPublic.png"), QSize(75, 75), PictureKind::GlyphTile, faWechat,
                QColor(26, 173, 25), kTile);
    rows << row(QStringLiteral("images/home/WeiBo.png"), QSize(75, 75), PictureKind::GlyphTile, faWeibo,
                QColor(230, 22, 45), kTile);
    rows << row(QStringLiteral("images/LoadImages/WeChatQR.png"), QSize(145, 145), PictureKind::QrCode, faWechat,
                QColor(20, 20, 20), QColor(255, 255, 255), QColor(26, 173, 25),
                QStringLiteral("https://www.example.com/wechat"));
    rows << row(QStringLiteral("images/LoadImages/WeiBoQR.png"), QSize(145, 145), PictureKind::QrCode, faWeibo,
                QColor(20, 20, 20), QColor(255, 255, 255), QColor(230, 22, 45),
                QStringLiteral("https://www.example.com/weibo"));
    rows << row(QStringLiteral("images/deviceLogo/Keyboard_Gameing.png"), QSize(408, 136), PictureKind::Keyboard, 0,
                QColor(70, 70, 74), QColor(28, 28, 30), QColor(3, 114, 226));

    // Key-function buttons of the device page (drawn 16 by 16; twice that for sharp scaling).
    const QSize icon(32, 32);
    const struct { const char *base; uint glyph; } keyFunctions[] = {
        {"default", faUndo}, {"macro", faTasks}, {"RemapKey", faExchange}, {"mouse", faMousePointer},
        {"text", faFont}, {"disable", faBan}, {"multimedia", faMusic}, {"combinationKey", faPlus},
        {"openApp", faRocket}, {"Shortcuts", faBolt}, {"SwitchProfile", faRefresh},
    };
    for (const auto &k : keyFunctions)
        addIconPair(rows, QStringLiteral("images/device/") + QLatin1String(k.base), icon, k.glyph, kIconDef, kIconSel);

    // Background pictures beside the executable, one pair per theme.
    for (const ThemeColors &t : themes) {
        rows << row(QStringLiteral("beside/images/bgImageTitle_%1.png").arg(t.name), QSize(1200, 45),
                    PictureKind::TitleBackground, 0, t.titleStart, t.titleStop, t.accent);
        rows << row(QStringLiteral("beside/images/bgImageMain_%1.png").arg(t.name), QSize(1200, 620),
                    PictureKind::MainBackground, 0, t.mainBg, t.border, t.accent);
    }

    // Lighting panel: direction buttons (18 by 18), colour swatch "add" button
    // (12 by 12), full-colour icon, slider handle, check box and delete button.
    {
        const struct { const char *base; uint glyph; } directions[] = {
            {"LightRight", 0xf061}, {"LightLeft", 0xf060}, {"LightUp", 0xf062}, {"LightDown", 0xf063},
            {"LightGather", 0xf066}, {"LightDispersion", 0xf065}, {"LightCw", 0xf01e}, {"LightUncw", 0xf0e2},
        };
        for (const auto &d : directions)
            addIconPair(rows, QStringLiteral("images/deviceLed/") + QLatin1String(d.base), QSize(36, 36), d.glyph,
                        kIconDef, kIconSel);
        addIconPair(rows, QStringLiteral("images/deviceLed/addColor"), QSize(24, 24), 0xf0fe, kIconDef, kIconSel);
        rows << row(QStringLiteral("images/deviceLed/fullColor.png"), QSize(40, 40), PictureKind::GlyphTile, 0xf043,
                    QColor(255, 200, 0), QColor(3, 114, 226));
        rows << row(QStringLiteral("images/deviceLed/sliderDef.png"), QSize(40, 32), PictureKind::Glyph, 0xf111,
                    QColor(235, 235, 235));
        rows << row(QStringLiteral("images/publicIco/checkBoxDef.png"), QSize(26, 26), PictureKind::Glyph, 0xf096,
                    kIconDef);
        rows << row(QStringLiteral("images/publicIco/checkBoxSel.png"), QSize(26, 26), PictureKind::Glyph, 0xf14a,
                    kIconSel);
        addIconPair(rows, QStringLiteral("images/macro/delete"), QSize(36, 36), 0xf057, kIconDef, kCloseSel);
    }

    // Save and cancel buttons of the custom-light row's rename editor (18 by 18).
    addIconPair(rows, QStringLiteral("images/macro/sure"), QSize(36, 36), faCheck, kIconDef, kIconSel);
    addIconPair(rows, QStringLiteral("images/macro/cancel"), QSize(36, 36), faTimes, kIconDef, kCloseSel);

    // Device page: tab buttons, light-effect list, light switch, pop-up and
    // list header buttons, device-list icons.
    {
        const QSize tab(56, 56);
        addIconPair(rows, QStringLiteral("images/customMade"), tab, 0xf11c, kIconDef, kIconSel);
        addIconPair(rows, QStringLiteral("images/led"), tab, 0xf0eb, kIconDef, kIconSel);
        rows << row(QStringLiteral("images/capabilityDef.png"), tab, PictureKind::Glyph, 0xf0e4, kIconDef);
        const struct { const char *base; uint glyph; } effects[] = {
            {"Static", 0xf111}, {"Neon", 0xf0eb}, {"Breath", 0xf21e}, {"Wave", 0xf1da},
            {"Twinkle", 0xf005}, {"Snack", 0xf0c9}, {"Radar", 0xf140}, {"Aurora", 0xf0c2},
            {"Ripple", 0xf192}, {"SpeedRespond", 0xf0e7}, {"Reactive", 0xf0a6}, {"CustomLed", 0xf1fc},
            {"Cross", 0xf00d}, {"Dpi", 0xf0b2}, {"MusicalRhythm", 0xf001}, {"AutoRipple", 0xf1ce},
            {"Striation", 0xf039}, {"Fireworks", 0xf135}, {"Collision", 0xf0ec},
        };
        for (const auto &e : effects)
            addIconPair(rows, QStringLiteral("images/deviceLed/") + QLatin1String(e.base), QSize(32, 32), e.glyph,
                        kIconDef, kIconSel);
        rows << row(QStringLiteral("images/deviceLed/ledOn.png"), QSize(90, 52), PictureKind::Glyph, 0xf205,
                    kIconSel);
        rows << row(QStringLiteral("images/deviceLed/ledOff.png"), QSize(90, 52), PictureKind::Glyph, 0xf204,
                    kIconDef);
        addIconPair(rows, QStringLiteral("images/publicIco/combox"), QSize(20, 20), 0xf0d7, kIconDef, kIconSel);
        addIconPair(rows, QStringLiteral("images/publicIco/dian"), QSize(40, 40), 0xf141, kIconDef, kIconSel);
        rows << row(QStringLiteral("images/publicIco/question.png"), QSize(28, 28), PictureKind::Glyph, 0xf059,
                    kIconDef);
        addIconPair(rows, QStringLiteral("images/macro/download"), QSize(36, 36), 0xf019, kIconDef, kIconSel);
        addIconPair(rows, QStringLiteral("images/macro/add"), QSize(36, 36), 0xf067, kIconDef, kIconSel);
        rows << row(QStringLiteral("images/softKeyboardDef.png"), QSize(50, 56), PictureKind::Glyph, 0xf11c,
                    kIconDef);
        rows << row(QStringLiteral("images/MouseDef.png"), QSize(50, 56), PictureKind::Glyph, 0xf245, kIconDef);
    }

    // Mouse views: the zone buttons, the link buttons, the DPI rows' radio
    // buttons and mark, and the mouse as the zone page's form shows it.
    {
        const QColor mouseBody(46, 47, 52);
        const QColor mouseButtons(70, 72, 78);
        const struct { const char *zone; const char *base; } zones[] = {
            {"around", "Around"}, {"scroll", "Scroll"}, {"logo", "Logo"}};
        for (const auto &z : zones) {
            const QString base = QStringLiteral("images/MouseImg/mouse_") + QLatin1String(z.base);
            rows << row(base + QStringLiteral("Def.png"), QSize(64, 64), PictureKind::MouseZone, 0, kIconDef,
                        QColor(), QColor(120, 120, 120), QLatin1String(z.zone));
            rows << row(base + QStringLiteral("Sel.png"), QSize(64, 64), PictureKind::MouseZone, 0, kIconDef,
                        QColor(), kIconSel, QLatin1String(z.zone));
        }
        addIconPair(rows, QStringLiteral("images/publicIco/Link"), QSize(50, 32), 0xf0c1, kIconDef, kIconSel);
        rows << row(QStringLiteral("images/publicIco/radioDef.png"), QSize(24, 22), PictureKind::Glyph, 0xf10c,
                    kIconDef);
        rows << row(QStringLiteral("images/publicIco/radioSel.png"), QSize(24, 22), PictureKind::Glyph, 0xf192,
                    kIconSel);
        rows << row(QStringLiteral("images/publicIco/smallLogo.png"), QSize(12, 12), PictureKind::AppLogo, 0,
                    QColor(255, 255, 255), QColor(3, 114, 226), QColor(0, 190, 255));
        rows << row(QStringLiteral("images/deviceLogo/MSE01.png"), QSize(120, 216), PictureKind::Mouse, 0, mouseBody,
                    mouseButtons, kIconSel);
    }

    // Macro editor: list and event-list header buttons (20 by 20), the clock
    // beside the total time, the record button's icon (18 by 18), and the
    // kind (keyboard, mouse, delay) and press/release icons of an event row.
    {
        const QSize button(40, 40);
        addIconPair(rows, QStringLiteral("images/macro/clearMacro"), button, 0xf1f8, kIconDef, kIconSel);
        addIconPair(rows, QStringLiteral("images/macro/moveUp"), button, 0xf062, kIconDef, kIconSel);
        addIconPair(rows, QStringLiteral("images/macro/moveDown"), button, 0xf063, kIconDef, kIconSel);
        addIconPair(rows, QStringLiteral("images/macro/time"), QSize(36, 36), 0xf017, kIconDef, kIconSel);
        rows << row(QStringLiteral("images/macro/recordDef.png"), QSize(36, 36), PictureKind::Glyph, 0xf111,
                    kCloseSel);
        rows << row(QStringLiteral("images/macro/recordSel.png"), QSize(36, 36), PictureKind::Glyph, 0xf28d,
                    kCloseSel);
        rows << row(QStringLiteral("images/macro/keyboardSel.png"), QSize(36, 36), PictureKind::Glyph, 0xf11c,
                    kIconSel);
        rows << row(QStringLiteral("images/macro/mouseSel.png"), QSize(36, 36), PictureKind::Glyph, 0xf245,
                    kIconSel);
        rows << row(QStringLiteral("images/macro/keyDownSel.png"), QSize(32, 32), PictureKind::Glyph, 0xf0ab,
                    kIconSel);
        rows << row(QStringLiteral("images/macro/keyUpDef.png"), QSize(32, 32), PictureKind::Glyph, 0xf0aa,
                    kIconDef);
    }

    // The icon font itself, loaded by the soft keyboards at run time.
    rows << row(QStringLiteral("images/fontawesome-webfont.ttf"), QSize(), PictureKind::CopyFile, 0,
                QColor(), QColor(), QColor(), fontFile);

    return rows;
}
