#pragma once

// Can every text be read against what lies behind it? Measures, from a
// picture of the window as drawn, each text's colour against its
// background with the contrast ratio of WCAG 2 ((L1 + 0.05) / (L2 + 0.05) of
// the relative luminances) and names each text below 4.5:1, or 3:1 for large
// text (18 pt, or 14 pt bold).
//
//   QList<textContrast::offender> bad;
//   textContrast::checkAllPages(window, {}, &bad);
//   QVERIFY2(bad.isEmpty(), qPrintable(textContrast::report(bad)));
//
// The texts are those the text-fit check measures (labels, buttons, check
// boxes, owner-drawn captions, see textFit.h) and the current texts of combo
// boxes and line edits, and the entries of each combo box's list, opened. In the rectangle a text is drawn in, the background is the
// colour most pixels have, and the text's colour the one that stands out
// most from it among the colours that cover a few pixels (the cores of the
// glyphs reach the text's own colour; their antialiased edges do not).
//
// Header-only; links appcore (for ownerDrawnText).

#include "tests/common/textFit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QStyleOptionComboBox>

#include <cmath>

namespace textContrast {

inline double channel(int value)
{
    const double s = value / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

inline double luminance(QRgb c)
{
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

inline double ratio(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// 18 pt, or 14 pt bold (a pixel size counted at 96 DPI).
inline bool isLarge(const QFont &font)
{
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    return points >= 18 || (points >= 14 && font.bold());
}

inline double needed(const QFont &font)
{
    return isLarge(font) ? 3.0 : 4.5;
}

inline QString hex(QRgb c)
{
    return QColor(c).name().toUpper();
}

struct measured
{
    QRgb text = 0;
    QRgb background = 0;
    double ratio = 1;
};

// The text's and the background's colours in a picture of the text. A
// thin glyph may reach its colour in a pixel or two only: the colour the
// widget says it draws its text in (its palette's, which a style sheet's
// "color" sets) counts when the picture holds it.
inline measured measure(const QImage &picture, QColor said = QColor(), int minPixels = 3)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    measured m;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            m.background = it.key();
        }
    m.text = m.background;
    const QRgb saidRgb = said.isValid() ? (said.rgb() | 0xff000000u) : 0;
    // A pixel within a few steps of it in each channel will do.
    const auto near = [&](QRgb c) {
        return qAbs(qRed(c) - qRed(saidRgb)) <= 24 && qAbs(qGreen(c) - qGreen(saidRgb)) <= 24
               && qAbs(qBlue(c) - qBlue(saidRgb)) <= 24;
    };
    bool drawn = false;
    for (auto it = counts.cbegin(); said.isValid() && !drawn && it != counts.cend(); ++it)
        drawn = near(it.key());
    if (said.isValid() && saidRgb != m.background && drawn) {
        m.text = saidRgb;
        m.ratio = ratio(saidRgb, m.background);
        return m;
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() < minPixels)
            continue;
        const double r = ratio(it.key(), m.background);
        if (r > m.ratio) {
            m.ratio = r;
            m.text = it.key();
        }
    }
    return m;
}

struct offender
{
    QString widget;  // object names from the checked root down
    QString text;
    QRgb colour = 0;
    QRgb background = 0;
    double ratio = 1;
    double needed = 4.5;

    QString toString() const
    {
        return QStringLiteral("%1: \"%2\" %3 on %4 %5:1 (needs %6:1)")
            .arg(widget, text, hex(colour), hex(background))
            .arg(ratio, 0, 'f', 2)
            .arg(needed, 0, 'f', 1);
    }
};

inline QString report(const QList<offender> &list)
{
    QStringList lines;
    for (const offender &o : list)
        lines << o.toString();
    return QStringLiteral("%1 text(s) too faint:\n").arg(list.size()) + lines.join(QLatin1Char('\n'));
}

namespace detail {

// Measures the text drawn in rect (w's coordinates) in a picture of w's
// window; the part hidden by a scroll area's edge is left out.
inline void measureIn(QWidget *w, QRect rect, const QString &text, const QFont &font, const QWidget *root,
                      QList<offender> &out)
{
    rect &= w->visibleRegion().boundingRect();
    if (text.trimmed().isEmpty() || rect.width() < 2 || rect.height() < 2)
        return;
    QWidget *window = w->window();
    const QRect inWindow(w->mapTo(window, rect.topLeft()), rect.size());
    const QImage picture = window->grab(inWindow).toImage();
    const measured m = measure(picture, w->palette().color(w->foregroundRole()));
    const double limit = needed(font);
    if (m.ratio < limit) {
        out.append({textFit::detail::pathOf(w, root), text, m.text, m.background, m.ratio, limit});
        // ZELVIK_CONTRAST_PICTURES=<folder> keeps a picture of each text
        // too faint, with a margin round it, to look at.
        const QString folder = qEnvironmentVariable("ZELVIK_CONTRAST_PICTURES");
        if (!folder.isEmpty())
            window->grab(inWindow.adjusted(-20, -20, 20, 20))
                .save(QStringLiteral("%1/%2-%3.png").arg(folder, w->objectName()).arg(out.size()));
    }
}

// Opens the combo box's list and measures its entries as drawn.
inline void dropDown(QComboBox *combo, const QWidget *root, QList<offender> &out)
{
    if (combo->count() == 0)
        return;
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    QWidget *popup = view->window();
    if (!QTest::qWaitForWindowExposed(popup))
        return;
    textFit::detail::settle();
    // The list as its window draws it (the viewport may leave its
    // background to the window).
    const QImage picture =
        popup->grab(QRect(view->viewport()->mapTo(popup, QPoint(0, 0)), view->viewport()->size())).toImage();
    for (int row = 0; row < combo->count(); ++row) {
        const QModelIndex index = combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex());
        const QRect rect = view->visualRect(index) & view->viewport()->rect();
        const QString text = combo->itemText(row);
        if (rect.height() < 2 || text.trimmed().isEmpty())
            continue;
        const measured m = measure(picture.copy(rect), view->palette().color(QPalette::Text));
        const double limit = needed(view->font());
        if (m.ratio < limit)
            out.append({textFit::detail::pathOf(combo, root) + QStringLiteral(" list"), text, m.text, m.background,
                        m.ratio, limit});
    }
    combo->hidePopup();
    textFit::detail::settle();
}

// Measures w's text, if it shows one; true when it did.
inline bool checkOne(QWidget *w, const QWidget *root, QList<offender> &out)
{
    w->ensurePolished();
    // A control that cannot be used now is exempt (as WCAG has it).
    if (!w->isEnabled())
        return false;
    if (const auto *drawn = dynamic_cast<const ownerDrawnText *>(w)) {
        for (const ownerDrawnText::item &i : drawn->drawnTexts())
            measureIn(w, i.rect, i.text, i.font, root, out);
        return !drawn->drawnTexts().isEmpty();
    }
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->text().isEmpty() || Qt::mightBeRichText(label->text()))
            return false;
        measureIn(w, textFit::detail::labelRoom(label), label->text(), label->font(), root, out);
        return true;
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        const QString text = textFit::detail::withoutMnemonic(button->text());
        const QRect room = textFit::detail::buttonRoom(button);
        if (text.isEmpty() || room.isEmpty())
            return false;
        measureIn(w, room, text, button->font(), root, out);
        return true;
    }
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        if (combo->currentText().isEmpty())
            return false;
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
        measureIn(w, field, combo->currentText(), combo->font(), root, out);
        dropDown(combo, root, out);
        return true;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal)
            return false;
        measureIn(w, edit->contentsRect(), edit->text(), edit->font(), root, out);
        return true;
    }
    return false;
}

} // namespace detail

// The texts of root's tree, through every page of every stacked widget, that
// are too faint; measured, when given, gets the widgets whose texts were
// measured.
inline void checkAllPages(QWidget *root, const QList<const QWidget *> &skip, QList<offender> *out,
                          QSet<const QWidget *> *measured = nullptr)
{
    textFit::detail::settle();
    textFit::detail::visit(root, root, true, skip, [&](QWidget *w) {
        if (detail::checkOne(w, root, *out) && measured)
            measured->insert(w);
    });
}

} // namespace textContrast
