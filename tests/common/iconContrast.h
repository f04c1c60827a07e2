#pragma once

// Can every icon be seen against what lies behind it? Measures, in a picture
// of the window as drawn, each icon the pages show (a picture a style sheet
// names for a button, a frame, a check box's or radio button's mark, a drop-
// down's arrow or a slider's handle, and the pictures of the owner-drawn
// buttons) with the contrast ratio of WCAG 2, and names each below 3:1 (the
// least for a graphic that carries meaning).
//
//   QList<textContrast::offender> faint;
//   iconContrast::checkAllPages(window, {}, &faint);
//
// In the rectangle an icon is drawn in, the background is the colour most
// pixels have and the icon's colour the one that stands out most from it
// among the colours that cover a few pixels (as textContrast.h measures a
// text). Pictures that are no icons (the program's logo, pictures of the
// devices, QR codes, link tiles, background pictures) are left out.
//
// Header-only; links appcore (for CustomButton).

#include "tests/common/textContrast.h"
#include "ui/mainwidget/CustomButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSlider>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>

namespace iconContrast {

constexpr double kNeeded = 3.0;

namespace detail {

// The first compiled-in picture named in text, or "".
inline QString pictureIn(const QString &text)
{
    const int at = text.indexOf(QLatin1String(":/images/"));
    if (at < 0)
        return QString();
    int end = at;
    while (end < text.size() && text.at(end) != QLatin1Char(')') && text.at(end) != QLatin1Char('"'))
        ++end;
    return text.mid(at, end - at);
}

inline bool isIcon(const QString &picture)
{
    for (const char *notIcon : {"Logo", "QR", "/home/", "deviceLogo/", "NoConnect", "fullColor", "bgImage"})
        if (picture.contains(QLatin1String(notIcon)))
            return false;
    return !picture.isEmpty();
}

// Whether one simple selector ("QPushButton#name:hover", "#name",
// "QCheckBox::indicator:checked", "QToolButton[kind=\"key\"]") picks w.
inline bool selects(QString selector, const QWidget *w)
{
    selector = selector.trimmed();
    for (const QChar stop : {QLatin1Char(':'), QLatin1Char('[')}) {
        const int at = selector.indexOf(stop);
        if (at >= 0)
            selector.truncate(at);
    }
    const int hash = selector.indexOf(QLatin1Char('#'));
    const QString type = hash >= 0 ? selector.left(hash) : selector;
    if (hash >= 0 && selector.mid(hash + 1) != w->objectName())
        return false;
    return type.isEmpty() || type == QLatin1String("*") || w->inherits(type.toLatin1().constData());
}

// The picture a rule of sheet gives w (w being the sheet's own widget when
// `own`, else one of its descendants), or "". A sheet without braces is one
// rule for its own widget.
inline QString pictureFor(const QString &sheet, const QWidget *w, bool own)
{
    if (!sheet.contains(QLatin1Char('{')))
        return own ? pictureIn(sheet) : QString();
    int from = 0;
    while (true) {
        const int open = sheet.indexOf(QLatin1Char('{'), from);
        const int close = sheet.indexOf(QLatin1Char('}'), open);
        if (open < 0 || close < 0)
            return QString();
        const QString body = sheet.mid(open + 1, close - open - 1);
        const QString picture = pictureIn(body);
        if (!picture.isEmpty()) {
            for (const QString &selector : sheet.mid(from, open - from).split(QLatin1Char(','))) {
                const QStringList steps = selector.simplified().split(QLatin1Char(' '));
                // Its own widget: a one-step selector; a descendant: the last step.
                if ((own && steps.size() == 1 && selects(steps.first(), w)) || (!own && selects(steps.last(), w)))
                    return picture;
            }
        }
        from = close + 1;
    }
}

// The picture w shows from its own style sheet or from a rule of an
// ancestor's sheet that picks it, or "".
inline QString sheetPicture(const QWidget *w)
{
    const QString own = pictureFor(w->styleSheet(), w, true);
    if (!own.isEmpty())
        return own;
    for (const QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        const QString picture = pictureFor(p->styleSheet(), w, false);
        if (!picture.isEmpty())
            return picture;
    }
    return QString();
}

// Where w draws its picture, in w's coordinates.
inline QRect pictureRect(QWidget *w)
{
    if (auto *box = qobject_cast<QCheckBox *>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(box);
        return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, box);
    }
    if (auto *radio = qobject_cast<QRadioButton *>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(radio);
        return radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, radio);
    }
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        return combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, combo);
    }
    if (auto *slider = qobject_cast<QSlider *>(w)) {
        QStyleOptionSlider opt;
        opt.initFrom(slider);
        opt.orientation = slider->orientation();
        opt.minimum = slider->minimum();
        opt.maximum = slider->maximum();
        opt.sliderPosition = slider->sliderPosition();
        opt.sliderValue = slider->value();
        opt.upsideDown = slider->invertedAppearance();
        return slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider);
    }
    return w->rect();
}

} // namespace detail

// One icon as measured.
struct icon
{
    QString widget;
    QString picture;
    textContrast::measured colours;
};

// Measures w's icon, if it shows one; true when it did.
inline bool measureOne(QWidget *w, const QWidget *root, icon *out)
{
    if (!w->isEnabled() || !w->isVisible())
        return false;
    QString picture;
    QRect rect;
    if (auto *button = qobject_cast<CustomButton *>(w)) {
        picture = button->isSelected() ? CustomButton::selectedIconPath(button->iconPath()) : button->iconPath();
        rect = button->iconRect();
    } else {
        picture = detail::sheetPicture(w);
        if (!detail::isIcon(picture))
            return false;
        rect = detail::pictureRect(w);
    }
    rect &= w->visibleRegion().boundingRect();
    if (rect.width() < 3 || rect.height() < 3)
        return false;
    QWidget *window = w->window();
    const QRect inWindow(w->mapTo(window, rect.topLeft()), rect.size());
    out->widget = textFit::detail::pathOf(w, root);
    out->picture = picture;
    out->colours = textContrast::measure(window->grab(inWindow).toImage());
    return true;
}

// The icons of root's tree, through every page of every stacked widget:
// each one measured goes to *measured, each below 3:1 to *faint too.
inline void checkAllPages(QWidget *root, const QList<const QWidget *> &skip, QList<textContrast::offender> *faint,
                          QList<icon> *measured)
{
    textFit::detail::settle();
    textFit::detail::visit(root, root, true, skip, [&](QWidget *w) {
        icon i;
        if (!measureOne(w, root, &i))
            return;
        measured->append(i);
        if (i.colours.ratio < kNeeded)
            faint->append({i.widget, i.picture, i.colours.text, i.colours.background, i.colours.ratio, kNeeded});
    });
}

} // namespace iconContrast
