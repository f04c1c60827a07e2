/*
 * Moves a line edit's prompt between its placeholder and a wrapped label under it. The constructor
 * makes and places the label, the event filter runs place() again when the field's size, font or
 * style changes, and takePrompt() picks up a new prompt after a language change. m_prompt holds
 * the last non-empty placeholder.
 */
#include "ui/mainwidget/devicePage/keyFunction/placeholderCaption.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

placeholderCaption::placeholderCaption(QLineEdit *field)
    : QObject(field)
    , m_field(field)
    , m_caption(new QLabel(field->parentWidget()))
{
    m_caption->setObjectName(field->objectName() + QStringLiteral("_prompt"));
    m_caption->setWordWrap(true);
    m_caption->hide();
    // Only a box layout of the field's parent gets the caption, right after the field; otherwise
    // the caption is parented but not placed.
    if (auto *box = qobject_cast<QBoxLayout *>(field->parentWidget() ? field->parentWidget()->layout() : nullptr)) {
        const int at = box->indexOf(field);
        if (at >= 0)
            box->insertWidget(at + 1, m_caption);
    }
    field->installEventFilter(this);
    takePrompt();
}

void placeholderCaption::takePrompt()
{
    const QString now = m_field->placeholderText();
    // place() may have cleared the placeholder, so an empty one keeps the prompt already held.
    if (!now.isEmpty())
        m_prompt = now;
    place();
}

bool placeholderCaption::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange
                               || event->type() == QEvent::StyleChange))
        place();
    return QObject::eventFilter(watched, event);
}

void placeholderCaption::place()
{
    // The room QLineEdit draws its placeholder in.
    QStyleOptionFrame opt;
    opt.initFrom(m_field);
    opt.rect = m_field->rect();
    opt.lineWidth = m_field->hasFrame() ? m_field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, m_field) : 0;
    // The style's contents rectangle less the text margins and 4 pixels. For example, a 150 px
    // room and a 180 px prompt clear the placeholder and show the caption.
    const int room = m_field->style()->subElementRect(QStyle::SE_LineEditContents, &opt, m_field)
                         .marginsRemoved(m_field->textMargins())
                         .width()
                     - 4;
    const bool fits = m_field->fontMetrics().horizontalAdvance(m_prompt) <= room;
    m_field->setPlaceholderText(fits ? m_prompt : QString());
    m_caption->setText(fits ? QString() : m_prompt);
    m_caption->setVisible(!fits);
}
