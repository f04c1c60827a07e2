/*
 * Keeps which message the note shows and its number, and refresh() builds the label from that
 * state. retranslate() therefore only needs to redraw, and the field's accessible description
 * follows each change.
 */
#include "ui/mainwidget/devicePage/keyFunction/textLengthNote.h"

#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

textLengthNote::textLengthNote(QTextEdit *field, QVBoxLayout *layout, int limit, QObject *parent)
    : QObject(parent)
    , m_field(field)
    , m_label(new QLabel(field->parentWidget()))
    , m_limit(limit)
{
    m_label->setObjectName(QStringLiteral("label_textLength"));
    m_label->setWordWrap(true);
    const int at = layout->indexOf(field);
    // Goes right after the field, or at the end of the layout when the field is not in it.
    layout->insertWidget(at < 0 ? layout->count() : at + 1, m_label);
    refresh();
}

void textLengthNote::showLength(int length)
{
    m_shown = Shown::Length;
    m_number = length;
    refresh();
}

void textLengthNote::showCut(int leftOut)
{
    m_shown = Shown::Cut;
    m_number = leftOut;
    refresh();
}

void textLengthNote::showMissing()
{
    // The last number is kept; only the message changes.
    m_shown = Shown::Missing;
    refresh();
}

QString textLengthNote::missingText() const
{
    return tr("Enter the text the key is to type first");
}

QString textLengthNote::text() const
{
    return m_label->text();
}

void textLengthNote::retranslate()
{
    refresh();
}

void textLengthNote::refresh()
{
    switch (m_shown) {
    case Shown::Length:
        m_label->setText(tr("%1 / %2 characters").arg(m_number).arg(m_limit));
        break;
    case Shown::Cut:
        // With a limit of 5000, showCut(30) reads "A text holds at most 5000 characters: 30 beyond
        // that were left out".
        m_label->setText(tr("A text holds at most %1 characters: %2 beyond that were left out")
                             .arg(m_limit)
                             .arg(m_number));
        break;
    case Shown::Missing:
        m_label->setText(missingText());
        break;
    }
    // Read with the field by screen readers.
    m_field->setAccessibleDescription(m_label->text());
}
