#pragma once

// Does every text fit its widget? Walks a widget tree and reports each label,
// button and check box, each empty input or text field's placeholder (and each
// caption of an owner-drawn widget, see ownerDrawnText.h) whose text,
// measured in the widget's own font, is wider
// or taller than the rectangle the widget draws it in (with cuts::byParentsToo,
// or than the part of it that its parents and the window leave in sight).
//
//   const QList<textFit::offender> bad = textFit::checkAllPages(window);
//   QVERIFY2(bad.isEmpty(), qPrintable(textFit::report(bad)));
//
// check() looks at what is shown now; checkAllPages() also turns every
// QStackedWidget (and so every QTabWidget) of the tree through all of its
// pages, nested ones included, and puts each back on the page it showed.
// Widgets hidden by the program stay hidden and are not looked at, nor are
// the subtrees given in `skip` (pages the program never shows).
//
// Measure at the DPI the program runs with: QTEST_MAIN sets
// Qt::AA_Use96Dpi, which makes every font a few percent smaller than the
// program draws it (the offscreen platform and Xvfb have 100 DPI). A test
// of text fit uses TEXTFIT_TEST_MAIN(TestClass) instead.
//
// Header-only; links appcore (for ownerDrawnText).

#include "ui/mainwidget/ownerDrawnText.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QPointer>
#include <QStackedWidget>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QtMath>

#include <functional>

namespace textFit {

struct offender
{
    QString widget;  // object names from the checked root down, "ClassName" where a widget has none
    QString text;    // the text as the widget holds it
    QSize needed;    // what the text needs in the widget's font
    QSize room;      // the rectangle the widget draws it in
    QString font;    // family and size

    QString toString() const
    {
        return QStringLiteral("%1: \"%2\" needs %3x%4, has %5x%6 (%7)")
            .arg(widget, text)
            .arg(needed.width())
            .arg(needed.height())
            .arg(room.width())
            .arg(room.height())
            .arg(font);
    }
};

inline QString report(const QList<offender> &list)
{
    QStringList lines;
    for (const offender &o : list)
        lines << o.toString();
    return QStringLiteral("%1 text(s) do not fit:\n").arg(list.size()) + lines.join(QLatin1Char('\n'));
}

namespace detail {

inline QString pathOf(const QWidget *w, const QWidget *root)
{
    QStringList parts;
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        parts.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className())
                                                : p->objectName());
        if (p == root)
            break;
    }
    return parts.join(QLatin1Char('/'));
}

inline QString fontText(const QFont &f)
{
    return f.pointSizeF() > 0 ? QStringLiteral("%1 %2pt%3").arg(f.family()).arg(f.pointSizeF()).arg(f.bold() ? " bold" : "")
                              : QStringLiteral("%1 %2px%3").arg(f.family()).arg(f.pixelSize()).arg(f.bold() ? " bold" : "");
}

// A button's text as drawn: "&&" is one ampersand, a single "&" marks a
// shortcut and is not drawn.
inline QString withoutMnemonic(const QString &text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        out += text.at(i);
    }
    return out;
}

inline bool tooBig(const QSize &needed, const QSize &room)
{
    return needed.width() > room.width() || needed.height() > room.height();
}

// The part of rect (in w's coordinates) that w's parents leave in sight: a
// widget that reaches past the edge of a parent (or of the window) is cut
// there however large it is itself. What a scroll area holds counts as in
// sight: it is scrolled to; so does the text a scrolling text label
// (TextMoveWidget) swings through its width.
inline QRect inSight(const QWidget *w, QRect rect)
{
    QPoint offset(0, 0);   // w's origin in the coordinates of `at`
    for (const QWidget *at = w; at; at = at->parentWidget()) {
        rect &= QRect(-offset, at->size());
        if (at->isWindow() || !at->parentWidget()
            || qobject_cast<const QAbstractScrollArea *>(at->parentWidget()->parentWidget())
            || at->parentWidget()->inherits("TextMoveWidget"))
            break;
        offset += at->pos();
    }
    return rect;
}

// The part of a text that w's parents leave in sight: the text placed in its
// room as w aligns it (a text centred in a button that reaches past the
// window's edge is cut though the part in sight is as tall as the text).
inline QRect textInSight(const QWidget *w, const QRect &room, const QSize &needed, Qt::Alignment alignment)
{
    return inSight(w, QStyle::alignedRect(w->layoutDirection(), alignment, needed, room) & room);
}

// The rectangle a label draws its text in.
inline QRect labelRoom(const QLabel *label)
{
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        const Qt::Alignment a = label->alignment();
        if (a & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        else if (a & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (a & Qt::AlignTop)
            room.setTop(room.top() + indent);
        else if (a & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    return room;
}

inline void checkLabel(QLabel *label, const QWidget *root, bool cutByParents, QList<offender> &out)
{
    const QString text = label->text();
    if (text.isEmpty())
        return;
    QRect room = labelRoom(label);
    QSize needed;
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        if (label->wordWrap())
            doc.setTextWidth(room.width());
        needed = QSize(qCeil(label->wordWrap() ? doc.size().width() : doc.idealWidth()), qCeil(doc.size().height()));
        if (label->wordWrap())
            needed.setWidth(qMin(needed.width(), qCeil(doc.idealWidth())));
    } else {
        const QFontMetrics fm(label->font());
        if (label->wordWrap())
            needed = fm.boundingRect(QRect(0, 0, qMax(room.width(), 1), 1 << 20), Qt::TextWordWrap, text).size();
        else
            needed = fm.size(0, text);
    }
    if (cutByParents)
        room = textInSight(label, room, needed, label->alignment());
    if (tooBig(needed, room.size()))
        out.append({pathOf(label, root), text, needed, room.size(), fontText(label->font())});
}

// The rectangle a button draws its text in; empty for a tool button that
// shows only its icon.
inline QRect buttonRoom(QAbstractButton *button)
{
    QStyle *style = button->style();
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    QRect room;
    if (auto *tool = qobject_cast<QToolButton *>(button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return QRect();
        const int fw = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tool);
        room = tool->rect().adjusted(fw, fw, -fw, -fw);
        if (!tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            room.setLeft(room.left() + tool->iconSize().width() + 4);
        else if (!tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
            room.setTop(room.top() + tool->iconSize().height() + 4);
    } else if (qobject_cast<QCheckBox *>(button)) {
        room = style->subElementRect(QStyle::SE_CheckBoxContents, &opt, button);
    } else if (qobject_cast<QRadioButton *>(button)) {
        room = style->subElementRect(QStyle::SE_RadioButtonContents, &opt, button);
    } else {
        room = style->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
        if (!button->icon().isNull())
            room.setLeft(room.left() + button->iconSize().width() + 4);
    }
    return room;
}

inline void checkButton(QAbstractButton *button, const QWidget *root, bool cutByParents, QList<offender> &out)
{
    const QString text = withoutMnemonic(button->text());
    if (text.isEmpty())
        return;
    if (auto *tool = qobject_cast<QToolButton *>(button))
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return;
    QRect room = buttonRoom(button);
    const QSize needed = QFontMetrics(button->font()).size(0, text);
    if (cutByParents) {
        const bool besideMark = qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button);
        room = textInSight(button, room, needed, besideMark ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    }
    if (tooBig(needed, room.size()))
        out.append({pathOf(button, root), button->text(), needed, room.size(), fontText(button->font())});
}

inline void checkOwnerDrawn(QWidget *w, const ownerDrawnText *drawn, const QWidget *root, bool cutByParents,
                            QList<offender> &out)
{
    for (const ownerDrawnText::item &i : drawn->drawnTexts()) {
        if (i.text.isEmpty())
            continue;
        const QSize needed = QFontMetrics(i.font).size(0, i.text);
        const QRect room = cutByParents ? textInSight(w, i.rect, needed, Qt::AlignCenter) : i.rect;
        if (tooBig(needed, room.size()))
            out.append({pathOf(w, root), i.text, needed, room.size(), fontText(i.font)});
    }
}

// An empty input field shows its placeholder (an example, a hint) in the
// field's text rectangle.
inline void checkPlaceholder(QLineEdit *edit, const QWidget *root, bool cutByParents, QList<offender> &out)
{
    const QString text = edit->placeholderText();
    if (text.isEmpty() || !edit->text().isEmpty())
        return;
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = edit->rect();
    opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    // QLineEdit's own margins: the style's contents rectangle, its text
    // margins, and two pixels at each end.
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit)
                     .marginsRemoved(edit->textMargins())
                     .adjusted(2, 1, -2, -1);
    if (cutByParents)
        room = inSight(edit, room);
    const QSize needed = QFontMetrics(edit->font()).size(0, text);
    if (tooBig(QSize(needed.width(), 0), QSize(room.width(), 0)))
        out.append({pathOf(edit, root), text, needed, room.size(), fontText(edit->font())});
}

// An empty text field draws its placeholder broken at word boundaries into
// its viewport (less the document's margin): a word wider than that is cut.
inline void checkPlaceholder(QTextEdit *edit, const QWidget *root, bool cutByParents, QList<offender> &out)
{
    const QString text = edit->placeholderText();
    if (text.isEmpty() || !edit->document()->isEmpty())
        return;
    const int margin = qCeil(edit->document()->documentMargin());
    QRect room = edit->viewport()->rect().adjusted(margin, margin, -margin, -margin);
    if (cutByParents)
        room = inSight(edit->viewport(), room);
    const QSize needed =
        QFontMetrics(edit->font()).boundingRect(QRect(0, 0, qMax(room.width(), 1), 1 << 20), Qt::TextWordWrap, text).size();
    if (tooBig(needed, room.size()))
        out.append({pathOf(edit, root), text, needed, room.size(), fontText(edit->font())});
}


// Returns whether w holds a text that was measured.
inline bool checkOne(QWidget *w, const QWidget *root, bool cutByParents, QList<offender> &out)
{
    w->ensurePolished();
    if (const auto *drawn = dynamic_cast<const ownerDrawnText *>(w)) {
        checkOwnerDrawn(w, drawn, root, cutByParents, out);
        return !drawn->drawnTexts().isEmpty();
    }
    if (auto *label = qobject_cast<QLabel *>(w)) {
        checkLabel(label, root, cutByParents, out);
        return !label->text().isEmpty();
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        checkButton(button, root, cutByParents, out);
        return !button->text().isEmpty();
    }
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        checkPlaceholder(edit, root, cutByParents, out);
        return !edit->placeholderText().isEmpty() && edit->text().isEmpty();
    }
    if (auto *edit = qobject_cast<QTextEdit *>(w)) {
        checkPlaceholder(edit, root, cutByParents, out);
        return !edit->placeholderText().isEmpty() && edit->document()->isEmpty();
    }
    return false;
}

// Lets shown pages lay themselves out.
inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    }
}

// Calls visit for w and every widget below it that root shows (a widget of
// its own, not a window); with allPages every QStackedWidget is turned
// through its pages and put back on the one it showed.
inline void visit(QWidget *w, const QWidget *root, bool allPages, const QList<const QWidget *> &skip,
                  const std::function<void(QWidget *)> &at)
{
    if (skip.contains(w))
        return;
    if (!w->isVisibleTo(const_cast<QWidget *>(root)) && w != root)
        return;
    at(w);
    auto *stack = qobject_cast<QStackedWidget *>(w);
    if (allPages && stack && stack->count() > 1) {
        const int shown = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            stack->setCurrentIndex(i);
            settle();
            visit(stack->widget(i), root, allPages, skip, at);
        }
        stack->setCurrentIndex(shown);
        settle();
        return;
    }
    // A page turned below may make or delete widgets here: the children as
    // they were, each only while it lives.
    QList<QPointer<QWidget>> children;
    for (QObject *child : w->children())
        if (auto *cw = qobject_cast<QWidget *>(child))
            children << cw;
    for (const QPointer<QWidget> &cw : qAsConst(children))
        if (cw && !cw->isWindow())
            visit(cw, root, allPages, skip, at);
}

inline void walk(QWidget *w, const QWidget *root, bool allPages, bool cutByParents, const QList<const QWidget *> &skip,
                 QList<offender> &out, QSet<const QWidget *> *checked)
{
    visit(w, root, allPages, skip, [&](QWidget *at) {
        if (checkOne(at, root, cutByParents, out) && checked)
            checked->insert(at);
    });
}

// The same widget and text found on several pages counts once.
inline QList<offender> unique(const QList<offender> &list)
{
    QList<offender> out;
    QSet<QString> seen;
    for (const offender &o : list) {
        const QString key = o.widget + QLatin1Char('\x1f') + o.text;
        if (!seen.contains(key)) {
            seen.insert(key);
            out.append(o);
        }
    }
    return out;
}

} // namespace detail

// How a tree is looked at.
enum class cuts {
    ownRect,        // each text against its widget's own rectangle
    byParentsToo    // also against what its parents and window leave in sight
};

// The texts of root's tree, as shown now, that do not fit.
// checked, when given, gets the widgets whose texts were measured.
inline QList<offender> check(QWidget *root, const QList<const QWidget *> &skip = {},
                             QSet<const QWidget *> *checked = nullptr, cuts how = cuts::ownRect)
{
    QList<offender> out;
    detail::settle();
    detail::walk(root, root, false, how == cuts::byParentsToo, skip, out, checked);
    return detail::unique(out);
}

// The same through every page of every stacked widget in root's tree.
inline QList<offender> checkAllPages(QWidget *root, const QList<const QWidget *> &skip = {},
                                     QSet<const QWidget *> *checked = nullptr, cuts how = cuts::ownRect)
{
    QList<offender> out;
    detail::settle();
    detail::walk(root, root, true, how == cuts::byParentsToo, skip, out, checked);
    return detail::unique(out);
}

} // namespace textFit

// A Qt Test main() that leaves the DPI to the platform (unlike QTEST_MAIN).
#define TEXTFIT_TEST_MAIN(TestObject)                                                                        \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        QApplication app(argc, argv);                                                                        \
        app.setAttribute(Qt::AA_Use96Dpi, false);                                                            \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
