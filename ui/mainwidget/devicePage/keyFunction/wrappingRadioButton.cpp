/*
 * Wraps the caption only when measuring and drawing. wrappedText() breaks text() for a width less
 * the indicator space, and heightForWidth(), minimumSizeHint(), paintEvent() and drawnTexts() all
 * use that same breaking, so layout height, painting and the reported text agree.
 */
#include "ui/mainwidget/devicePage/keyFunction/wrappingRadioButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

wrappingRadioButton::wrappingRadioButton(QWidget *parent)
    : QRadioButton(parent)
{
    // A fixed vertical policy with height-for-width makes layouts ask heightForWidth() for the
    // height at the width they give.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int wrappingRadioButton::indicatorSpace() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // The indicator, its spacing to the caption, and 4 pixels of slack.
    return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, this)
           + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &opt, this) + 4;
}

namespace {

// The text broken into lines at blanks so that each fits the room (a word
// longer than the room stays whole on its line).
QString wrappedLines(const QString &text, const QFontMetrics &metrics, int room)
{
    // Runs of blanks collapse, since empty parts are skipped.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList lines;
    QString line;
    for (const QString &word : words) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // The first word of a line never breaks, so a word wider than the room sits alone. For
        // example, "Play once" with room for "Play" only gives "Play\nonce".
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > room) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(QLatin1Char('\n'));
}

// The caption as the style draws it: "&&" is one ampersand, a single "&"
// marks a shortcut and is not drawn.
QString withoutMnemonic(const QString &text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        // A '&' followed by a character is dropped and that character kept: "&&" gives "&" and
        // "&Ok" gives "Ok", while a trailing '&' stays.
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out += text.at(i);
    }
    return out;
}

} // namespace

QString wrappingRadioButton::wrappedText(int width) const
{
    // qMax keeps the room at least 1 pixel when the width is below the indicator space.
    return wrappedLines(text(), fontMetrics(), qMax(1, width - indicatorSpace()));
}

QVector<ownerDrawnText::item> wrappingRadioButton::drawnTexts() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text = wrappedText(width());
    const QRect room = style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this);
    return {{withoutMnemonic(opt.text), font(), room}};
}

QSize wrappingRadioButton::sizeHint() const
{
    // The base hint, measured on the unbroken caption, is the preferred size; wrapping sets in
    // only when the layout gives less.
    return QRadioButton::sizeHint();
}

QSize wrappingRadioButton::minimumSizeHint() const
{
    // The longest word on a line of its own.
    int widest = 0;
    for (const QString &word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = qMax(widest, fontMetrics().horizontalAdvance(word));
    // The height at that minimum width, where each word may need a line of its own.
    return QSize(widest + indicatorSpace(), heightForWidth(widest + indicatorSpace()));
}

int wrappingRadioButton::heightForWidth(int width) const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text = wrappedText(width);
    // Measured with mnemonics shown, as the style draws them, so shortcut markers do not add
    // width.
    const QSize content = fontMetrics().size(Qt::TextShowMnemonic, opt.text);
    return style()->sizeFromContents(QStyle::CT_RadioButton, &opt, content, this).height();
}

void wrappingRadioButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // Only the option's text is replaced, so text() keeps the whole caption.
    opt.text = wrappedText(width());
    painter.drawControl(QStyle::CE_RadioButton, opt);
}
