/*
 * Builds the list of every picture the generator writes, one PictureRow each, with output path,
 * pixel size, drawing kind, glyph and colours. A caller first reads each theme's ini with
 * readThemeColors. That function parses dot-separated colours and collects the theme's page
 * backgrounds. It then uses readableOn to push the text, accent and warning colours toward white
 * or black until each meets a WCAG 2 contrast ratio against all of those backgrounds. pictureRows
 * then emits the fixed pictures, the per-theme wordmarks and background pictures, each theme's
 * icon set from addThemedIcons, and lastly a row that copies the icon font file.
 */
#include "tools/imagegen/pictureTable.h"

#include <QSettings>
#include <QtMath>

#include <cmath>
#include <QStringList>

namespace {

// Icon font code points used below (Font Awesome 4 numbering).
enum : uint {
    // Names for some glyph code points; many rows below pass code points of the same font as bare
    // numbers instead.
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

// Fallback accent when a theme ini has no usable TextCheckedColor.
const QColor kIconSel(3, 114, 226);         // the themes' accent blue
// Starting point of every theme's iconWarn, before readableOn adjusts it for that theme's
// backgrounds.
const QColor kCloseSel(232, 65, 65);        // close and delete, pointed at
// Tile colour behind the home page's glyph tiles.
const QColor kTile(45, 45, 45);

// Reads "ThemeColor/<key>" as three dot-separated integers. "20.30.40" gives QColor(20, 30, 40),
// while "20.30" or a missing key gives `fallback`. Empty pieces are skipped, so "20..30.40" still
// yields three parts. Parts past the third are ignored, and a non-numeric part reads as 0.
QColor dotted(const QSettings &ini, const QString &key, const QColor &fallback)
{
    const QStringList parts = ini.value(QStringLiteral("ThemeColor/") + key).toString()
                                  .split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.size() < 3)
        return fallback;
    // Qt leaves the colour invalid if any number lies outside 0 to 255; for background keys the
    // isValid check in readThemeColors then drops it.
    return QColor(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(), parts[2].trimmed().toInt());
}

// Fills a PictureRow field by field; bg, accent and text default to an invalid colour and an empty
// string for kinds that don't use them. icoSizes stays empty, so an .ico row sets it afterwards,
// as pictureRows does for the tray icon.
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

// Where a theme's icon of `base` lands: "themes/<theme>/images/<base>".
QString themedPath(const ThemeColors &t, const QString &base)
{
    // For theme "Black" and base "macro/addDef.png" this gives
    // "themes/Black/images/macro/addDef.png".
    return QStringLiteral("themes/%1/images/%2").arg(t.name, base);
}

// Every icon the pages show over the theme's own backgrounds, in the theme's
// icon colours: `iconDef` as the control rests, `iconSel` selected, pointed
// at or on, `warn` for close, delete and record.
void addThemedIcons(QList<PictureRow> &rows, const ThemeColors &t)
{
    // The theme's contrast-adjusted colours, captured by reference in the lambdas below.
    const QColor def = t.iconDef;
    const QColor sel = t.iconSel;
    const QColor warn = t.iconWarn;
    // Appends two Glyph rows for `base`: "<base>Def.png" in the resting colour and "<base>Sel.png"
    // in `selColour`. That is sel for most buttons and warn for delete and cancel.
    const auto pair = [&](const QString &base, QSize size, uint glyph, const QColor &selColour) {
        rows << row(themedPath(t, base + QStringLiteral("Def.png")), size, PictureKind::Glyph, glyph, def);
        rows << row(themedPath(t, base + QStringLiteral("Sel.png")), size, PictureKind::Glyph, glyph, selColour);
    };
    // Appends a single Glyph row under an explicit file name, for pictures without a Def/Sel
    // partner or whose two states use different glyphs, such as the check box and radio pictures.
    const auto one = [&](const QString &file, QSize size, uint glyph, const QColor &colour) {
        rows << row(themedPath(t, file), size, PictureKind::Glyph, glyph, colour);
    };

    // Window buttons of the title bar (18 by 18 buttons).
    const QSize win(18, 18);
    // Each window button pairs its file base with the `text` that, per PictureKind, says which
    // button is drawn; every one of them passes faCog as glyph.
    const struct { const char *base; const char *which; } windowButtons[] = {
        {"setting", "setting"}, {"minWindow", "min"}, {"maxWindow", "max"},
        {"intoMaxWindow", "restore"}, {"closeWindow", "close"},
    };
    for (const auto &b : windowButtons) {
        const QString base = QStringLiteral("mainpage/") + QLatin1String(b.base);
        const QString which = QLatin1String(b.which);
        // Only the close button turns to the warning colour when pointed at; the others use the
        // selected colour.
        const QColor pointed = which == QLatin1String("close") ? warn : sel;
        rows << row(themedPath(t, base + QStringLiteral("Def.png")), win, PictureKind::WindowButton, faCog, def,
                    QColor(), QColor(), which);
        rows << row(themedPath(t, base + QStringLiteral("Sel.png")), win, PictureKind::WindowButton, faCog, pointed,
                    QColor(), QColor(), which);
    }

    // Key-function buttons of the device page (drawn 16 by 16; twice that for sharp scaling).
    const struct { const char *base; uint glyph; } keyFunctions[] = {
        {"default", faUndo}, {"macro", faTasks}, {"RemapKey", faExchange}, {"mouse", faMousePointer},
        {"text", faFont}, {"disable", faBan}, {"multimedia", faMusic}, {"combinationKey", faPlus},
        {"openApp", faRocket}, {"Shortcuts", faBolt}, {"SwitchProfile", faRefresh},
    };
    // Every key-function icon is a 32 by 32 Def/Sel pair, the Sel picture in the selected colour.
    for (const auto &k : keyFunctions)
        pair(QStringLiteral("device/") + QLatin1String(k.base), QSize(32, 32), k.glyph, sel);

    // Lighting panel: direction buttons (18 by 18), colour swatch "add" button
    // (12 by 12), slider handle, check box and delete button.
    const struct { const char *base; uint glyph; } directions[] = {
        {"LightRight", 0xf061}, {"LightLeft", 0xf060}, {"LightUp", 0xf062}, {"LightDown", 0xf063},
        {"LightGather", 0xf066}, {"LightDispersion", 0xf065}, {"LightCw", 0xf01e}, {"LightUncw", 0xf0e2},
    };
    for (const auto &d : directions)
        pair(QStringLiteral("deviceLed/") + QLatin1String(d.base), QSize(36, 36), d.glyph, sel);
    pair(QStringLiteral("deviceLed/addColor"), QSize(24, 24), 0xf0fe, sel);
    one(QStringLiteral("deviceLed/sliderDef.png"), QSize(40, 32), 0xf111, sel);
    one(QStringLiteral("publicIco/checkBoxDef.png"), QSize(26, 26), 0xf096, def);
    one(QStringLiteral("publicIco/checkBoxSel.png"), QSize(26, 26), 0xf14a, sel);
    pair(QStringLiteral("macro/delete"), QSize(36, 36), 0xf057, warn);

    // Save and cancel buttons of the rename editors (18 by 18).
    pair(QStringLiteral("macro/sure"), QSize(36, 36), faCheck, sel);
    pair(QStringLiteral("macro/cancel"), QSize(36, 36), faTimes, warn);

    // Device page: tab buttons, light-effect list, light switch, pop-up and
    // list header buttons, device-list icons.
    const QSize tab(56, 56);
    pair(QStringLiteral("customMade"), tab, 0xf11c, sel);
    pair(QStringLiteral("led"), tab, 0xf0eb, sel);
    one(QStringLiteral("capabilityDef.png"), tab, 0xf0e4, def);
    const struct { const char *base; uint glyph; } effects[] = {
        {"Static", 0xf111}, {"Neon", 0xf0eb}, {"Breath", 0xf21e}, {"Wave", 0xf1da},
        {"Twinkle", 0xf005}, {"Snack", 0xf0c9}, {"Radar", 0xf140}, {"Aurora", 0xf0c2},
        {"Ripple", 0xf192}, {"SpeedRespond", 0xf0e7}, {"Reactive", 0xf0a6}, {"CustomLed", 0xf1fc},
        {"Cross", 0xf00d}, {"Dpi", 0xf0b2}, {"MusicalRhythm", 0xf001}, {"AutoRipple", 0xf1ce},
        {"Striation", 0xf039}, {"Fireworks", 0xf135}, {"Collision", 0xf0ec},
    };
    for (const auto &e : effects)
        pair(QStringLiteral("deviceLed/") + QLatin1String(e.base), QSize(32, 32), e.glyph, sel);
    // The switch's on and off pictures are separate glyphs rather than a Def/Sel pair: on in the
    // selected colour, off in the resting colour.
    one(QStringLiteral("deviceLed/ledOn.png"), QSize(90, 52), 0xf205, sel);
    one(QStringLiteral("deviceLed/ledOff.png"), QSize(90, 52), 0xf204, def);
    pair(QStringLiteral("publicIco/combox"), QSize(20, 20), 0xf0d7, sel);
    pair(QStringLiteral("publicIco/dian"), QSize(40, 40), 0xf141, sel);
    one(QStringLiteral("publicIco/question.png"), QSize(28, 28), 0xf059, def);
    pair(QStringLiteral("macro/download"), QSize(36, 36), 0xf019, sel);
    pair(QStringLiteral("macro/add"), QSize(36, 36), 0xf067, sel);
    one(QStringLiteral("softKeyboardDef.png"), QSize(50, 56), 0xf11c, def);
    one(QStringLiteral("MouseDef.png"), QSize(50, 56), 0xf245, def);

    // Mouse views: the zone buttons, the link buttons, the DPI rows' radio
    // buttons and mark.
    const struct { const char *zone; const char *base; } zones[] = {
        {"around", "Around"}, {"scroll", "Scroll"}, {"logo", "Logo"}};
    // Mouse-zone rows carry no glyph, and both states draw in def. Only the accent changes, def at
    // rest and sel for the Sel picture, with `text` naming the zone.
    for (const auto &z : zones) {
        const QString base = QStringLiteral("MouseImg/mouse_") + QLatin1String(z.base);
        rows << row(themedPath(t, base + QStringLiteral("Def.png")), QSize(64, 64), PictureKind::MouseZone, 0, def,
                    QColor(), def, QLatin1String(z.zone));
        rows << row(themedPath(t, base + QStringLiteral("Sel.png")), QSize(64, 64), PictureKind::MouseZone, 0, def,
                    QColor(), sel, QLatin1String(z.zone));
    }
    pair(QStringLiteral("publicIco/Link"), QSize(50, 32), 0xf0c1, sel);
    one(QStringLiteral("publicIco/radioDef.png"), QSize(24, 22), 0xf10c, def);
    one(QStringLiteral("publicIco/radioSel.png"), QSize(24, 22), 0xf192, sel);

    // Macro editor: list and event-list header buttons (20 by 20), the clock
    // beside the total time, the record button's icon (18 by 18), and the
    // kind (keyboard, mouse, delay) and press/release icons of an event row.
    const QSize button(40, 40);
    pair(QStringLiteral("macro/clearMacro"), button, 0xf1f8, sel);
    pair(QStringLiteral("macro/moveUp"), button, 0xf062, sel);
    pair(QStringLiteral("macro/moveDown"), button, 0xf063, sel);
    pair(QStringLiteral("macro/time"), QSize(36, 36), 0xf017, sel);
    // Both record pictures use the warning colour; they differ only in glyph.
    one(QStringLiteral("macro/recordDef.png"), QSize(36, 36), 0xf111, warn);
    one(QStringLiteral("macro/recordSel.png"), QSize(36, 36), 0xf28d, warn);
    one(QStringLiteral("macro/keyboardSel.png"), QSize(36, 36), 0xf11c, sel);
    one(QStringLiteral("macro/mouseSel.png"), QSize(36, 36), 0xf245, sel);
    one(QStringLiteral("macro/keyDownSel.png"), QSize(32, 32), 0xf0ab, sel);
    one(QStringLiteral("macro/keyUpDef.png"), QSize(32, 32), 0xf0aa, def);
}

// Relative luminance and contrast ratio as WCAG 2 has them.
double luminance(const QColor &c)
{
    // WCAG 2 linearisation of one sRGB channel in 0..1. Values up to 0.03928 scale linearly and
    // the rest follow the 2.4 power curve, so a mid grey of 0.5 gives about 0.214.
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    // The weights sum to 1, so luminance runs from 0 for black to 1 for white.
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    // Ordered so the result is at least 1 whatever the argument order; white on black gives (1 +
    // 0.05) / (0 + 0.05) = 21.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

double worstContrast(const QColor &c, const QList<QColor> &backgrounds)
{
    // 21 is the largest ratio contrast can return, so an empty background list yields 21.
    double worst = 21;
    for (const QColor &bg : backgrounds)
        worst = qMin(worst, contrast(c, bg));
    return worst;
}

} // namespace

QColor readableOn(const QColor &wanted, const QList<QColor> &backgrounds, double atLeast)
{
    // An empty list also returns `wanted` unchanged, which keeps the division by
    // backgrounds.size() below from seeing zero.
    if (backgrounds.isEmpty() || worstContrast(wanted, backgrounds) >= atLeast)
        return wanted;
    // Toward white over dark backgrounds, toward black over light ones, in
    // small steps, keeping the hue.
    double mean = 0;
    for (const QColor &bg : backgrounds)
        mean += luminance(bg);
    mean /= backgrounds.size();
    // The direction comes from the mean luminance of all backgrounds: below 0.18 the colour moves
    // toward white, otherwise toward black. A set mixing light and dark backgrounds still gets one
    // direction.
    const QColor goal = mean < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    QColor best = wanted;
    // Twenty linear blends in 5% steps; step 20 reaches the goal exactly, so over dark backgrounds
    // the last try is plain white.
    for (int step = 1; step <= 20; ++step) {
        const double f = step / 20.0;
        const QColor c = QColor::fromRgbF(wanted.redF() + (goal.redF() - wanted.redF()) * f,
                                          wanted.greenF() + (goal.greenF() - wanted.greenF()) * f,
                                          wanted.blueF() + (goal.blueF() - wanted.blueF()) * f);
        // best keeps the blend with the highest worst-case contrast so far and is returned if no
        // step reaches `atLeast`. Moving toward one goal can lower the contrast against
        // backgrounds on the other side of the mean.
        if (worstContrast(c, backgrounds) > worstContrast(best, backgrounds))
            best = c;
        // The first blend that meets the threshold wins, so the result stays as close to `wanted`
        // as the 5% steps allow.
        if (worstContrast(c, backgrounds) >= atLeast)
            return c;
    }
    return best;
}

// Missing or malformed keys fall back to the dark defaults given here.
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

    // Every background an icon of the pages is drawn on (opaque, as the
    // pages show them without background pictures).
    for (const char *key : {"MainWidgetTitleColorStart", "MainWidgetTitleColorStop", "MainWidgetBgColor",
                            "HomeBgColor", "HomeDeviceItemBgColor", "MacroLeftBgColor", "MacroCenterBgColor",
                            "MacroRightBgColor", "MacroListItemSelectedColor", "MacroListItemHoverColor",
                            "DeviceLeftBgColor", "DeviceCenterBgColor", "DeviceRightBgColor",
                            "DeviceLeftAreaItemHoverColor", "DeviceLeftAreaItemSelectedColor",
                            "DeviceControlDefaultColor", "DeviceControlHoverColor", "DeviceListAreaDefaultBgColor",
                            "DeviceListItemHoverBgColor", "DeviceBottomBgColor", "DeviceOnboardBgColor",
                            "DeviceMouseBgColor", "DeviceMouseDpiConfigItemHoverColor",
                            "DeviceMouseDpiConfigItemSelectedColor", "SettingsBgColor", "SettingsControlDefaultColor",
                            "SettingsControlHoverBgColor", "SettingsControlSelectedBgColor"}) {
        // Keys that are absent or unparsable fall back to an invalid colour and are left out of
        // backgrounds. A theme with none of them keeps its text, accent and red unchanged as icon
        // colours.
        const QColor c = dotted(ini, QLatin1String(key), QColor());
        if (c.isValid())
            t.backgrounds << c;
    }
    // 3:1 is the least an icon needs; a little more keeps antialiased
    // edges and scaled-down pictures readable.
    const double least = 3.6;
    // These calls need backgrounds filled first; with an empty list readableOn returns each
    // starting colour untouched.
    t.iconDef = readableOn(t.text, t.backgrounds, least);
    t.iconSel = readableOn(t.accent, t.backgrounds, least);
    t.iconWarn = readableOn(kCloseSel, t.backgrounds, least);
    return t;
}

// Rows come out in code order: fixed program pictures, per-theme wordmarks, home page pictures,
// per-theme backgrounds, a few shared pictures, every theme's icon set, and the font copy last.
// `fontFile` is only stored as the text of that last row.
QList<PictureRow> pictureRows(const QList<ThemeColors> &themes, const QString &fontFile)
{
    QList<PictureRow> rows;

    // The program's mark: window icon, tray icon, title logos.
    rows << row(QStringLiteral("images/zelvikLogo.png"), QSize(256, 256), PictureKind::AppLogo, 0,
                QColor(255, 255, 255), QColor(3, 114, 226), QColor(0, 190, 255));
    {
        // The tray icon is one AppLogo row whose size is its largest entry, 256, with icoSizes
        // listing every edge the .ico file holds.
        PictureRow ico = row(QStringLiteral("images/trayLogo.ico"), QSize(256, 256), PictureKind::AppLogo, 0,
                             QColor(255, 255, 255), QColor(3, 114, 226), QColor(0, 190, 255));
        ico.icoSizes = {16, 24, 32, 48, 64, 128, 256};
        rows << ico;
    }
    // The application-menu icon, installed into the hicolor icon theme.
    for (int edge : {16, 24, 32, 48, 64, 128, 256}) {
        // "%1x%1" with one argument fills both places, so edge 48 gives
        // "icons/hicolor/48x48/apps/" followed by the file name.
        rows << row(QStringLiteral("icons/hicolor/%1x%1/apps/zelvik.png").arg(edge), QSize(edge, edge),
                    PictureKind::AppLogo, 0, QColor(255, 255, 255), QColor(3, 114, 226), QColor(0, 190, 255));
    }
    rows << row(QStringLiteral("images/leftTopLogo.png"), QSize(200, 30), PictureKind::Wordmark, 0,
                QColor(205, 205, 205), QColor(3, 114, 226), QColor(0, 190, 255), QStringLiteral("ZELVIK"));
    // One wordmark per theme: that theme's text colour, its accent, and the accent made lighter by
    // factor 140 as third colour.
    for (const ThemeColors &t : themes) {
        rows << row(QStringLiteral("images/mainpage/leftTopLogo_%1.png").arg(t.name), QSize(200, 30),
                    PictureKind::Wordmark, 0, t.text, t.accent, t.accent.lighter(140), QStringLiteral("ZELVIK"));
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
    // For QrCode rows `text` holds the string the square pattern is built from, and the glyph sits
    // at its centre, per PictureKind.
    rows << row(QStringLiteral("images/LoadImages/WeChatQR.png"), QSize(145, 145), PictureKind::QrCode, faWechat,
                QColor(20, 20, 20), QColor(255, 255, 255), QColor(26, 173, 25),
                QStringLiteral("https://www.example.com/wechat"));
    rows << row(QStringLiteral("images/LoadImages/WeiBoQR.png"), QSize(145, 145), PictureKind::QrCode, faWeibo,
                QColor(20, 20, 20), QColor(255, 255, 255), QColor(230, 22, 45),
                QStringLiteral("https://www.example.com/weibo"));
    rows << row(QStringLiteral("images/deviceLogo/Keyboard_Gameing.png"), QSize(408, 136), PictureKind::Keyboard, 0,
                QColor(70, 70, 74), QColor(28, 28, 30), QColor(3, 114, 226));

    // Background pictures beside the executable, one pair per theme.
    for (const ThemeColors &t : themes) {
        // Per theme, a 1200 by 45 title picture goes from titleStart to titleStop. A 1200 by 620
        // page picture uses mainBg with border as second colour. Both take the theme accent.
        rows << row(QStringLiteral("beside/images/bgImageTitle_%1.png").arg(t.name), QSize(1200, 45),
                    PictureKind::TitleBackground, 0, t.titleStart, t.titleStop, t.accent);
        rows << row(QStringLiteral("beside/images/bgImageMain_%1.png").arg(t.name), QSize(1200, 620),
                    PictureKind::MainBackground, 0, t.mainBg, t.border, t.accent);
    }

    rows << row(QStringLiteral("images/deviceLed/fullColor.png"), QSize(40, 40), PictureKind::GlyphTile, 0xf043,
                QColor(255, 200, 0), QColor(3, 114, 226));
    rows << row(QStringLiteral("images/publicIco/smallLogo.png"), QSize(12, 12), PictureKind::AppLogo, 0,
                QColor(255, 255, 255), QColor(3, 114, 226), QColor(0, 190, 255));
    // 120 by 216 is exactly the 5:9 ratio PictureKind gives for Mouse.
    rows << row(QStringLiteral("images/deviceLogo/MSE01.png"), QSize(120, 216), PictureKind::Mouse, 0,
                QColor(46, 47, 52), QColor(70, 72, 78), QColor(3, 114, 226));

    // The icons, drawn once per theme in that theme's colours.
    for (const ThemeColors &t : themes)
        addThemedIcons(rows, t);

    // The icon font itself, loaded by the soft keyboards at run time.
    rows << row(QStringLiteral("images/fontawesome-webfont.ttf"), QSize(), PictureKind::CopyFile, 0,
                QColor(), QColor(), QColor(), fontFile);

    // Returned by value with no de-duplication; each theme adds its own rows under paths carrying
    // its name.
    return rows;
}
