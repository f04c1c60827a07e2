#pragma once

// The one table of every picture the program ships. Each row names its output
// file (relative to resources/), its pixel size, how it is drawn (a glyph of the
// icon font or one of the drawing routines) and its colours. Later pictures are
// added as further rows; tools/gen-images.sh writes them all.

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>

enum class PictureKind {
    Glyph,        // one icon-font glyph, centred, in fg (bg: optional disc behind it)
    GlyphTile,    // glyph on a round tile of colour bg
    AppLogo,      // the program's mark
    Wordmark,     // mark + program name, for the title bar (fg text, accent = mark)
    NoDevice,     // "no device connected" picture
    Keyboard,     // a generic keyboard seen from above
    QrCode,       // a QR-like square built from `text`, glyph in its centre
    TitleBackground, // title bar background picture (bg -> bg2 gradient, accent line)
    MainBackground,  // page area background picture
    WindowButton,    // title bar button: `text` says which one (setting/min/max/restore/close)
    Mouse,           // the mouse from above (fg body, bg buttons, accent light ring), 5:9
    MouseZone,       // the mouse's outline with one zone (`text`: around, scroll, logo) in accent
    CopyFile      // copies `text` (a source file) unchanged
};

struct PictureRow
{
    QString path;            // relative to resources/, e.g. "images/NoConnect.png"
    QSize size;              // pixels; for .ico files the largest entry
    PictureKind kind = PictureKind::Glyph;
    uint glyph = 0;          // icon font code point (Glyph, GlyphTile, QrCode, NoDevice)
    QColor fg;               // main drawing colour
    QColor bg;               // background, tile or second colour (may be invalid)
    QColor accent;           // highlight colour (may be invalid)
    QString text;            // caption, seed or source file, by kind
    QList<int> icoSizes;     // for .ico rows: every entry's edge length
};

// Theme colours the themed rows use, read from the theme ini files.
struct ThemeColors
{
    QString name;            // "Black", "Light", ...
    QColor text;             // TextDefaultColor
    QColor accent;           // TextCheckedColor
    QColor titleStart;       // MainWidgetTitleColorStart
    QColor titleStop;        // MainWidgetTitleColorStop
    QColor mainBg;           // MainWidgetBgColor
    QColor border;           // MainWidgetBorderColor
    QList<QColor> backgrounds; // what the pages draw icons on
    QColor iconDef;          // icons at rest: the text colour, made readable on every background
    QColor iconSel;          // selected, pointed-at or switched-on icons: the checked text colour, likewise
    QColor iconWarn;         // close, delete and record, pointed at: a red, likewise
};

// `wanted`, or the nearest shade of it toward white (over dark backgrounds)
// or black (over light ones) that stands at least `atLeast`:1 against every
// one of `backgrounds` (WCAG 2 contrast ratio); the best reached when none does.
QColor readableOn(const QColor &wanted, const QList<QColor> &backgrounds, double atLeast);

// Reads one theme ini (dot-separated numbers) into ThemeColors.
ThemeColors readThemeColors(const QString &name, const QString &iniPath);

// Every picture row. `themes` feeds the per-theme rows (the icons land under
// "themes/<name>/images/...", one set per theme, which the program puts in
// place of one another as ":/images/..." when the theme changes); `fontFile` is the icon
// font that is also shipped among the resources.
QList<PictureRow> pictureRows(const QList<ThemeColors> &themes, const QString &fontFile);
