#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QTextEdit;
class QVBoxLayout;

// The line under the text page's entry field that tells how long the text
// may be: "120 / 5000 characters" while it fits, and why the text is not
// what was typed or pasted when the part beyond the limit was left out, or
// what is missing when OK finds no text. Owns its label, which it puts in the
// layout right below the field; the page tells it what happened.
class textLengthNote : public QObject
{
    Q_OBJECT
public:
    textLengthNote(QTextEdit *field, QVBoxLayout *layout, int limit, QObject *parent = nullptr);

    // The text is this long (in the units the limit counts).
    void showLength(int length);
    // The text is at the limit and `leftOut` units beyond it were dropped.
    void showCut(int leftOut);
    // OK found no text; the same text is what the page reports.
    void showMissing();
    QString missingText() const;

    QString text() const;
    QLabel *label() const { return m_label; }
    void retranslate();

private:
    enum class Shown { Length, Cut, Missing };
    void refresh();

    QTextEdit *m_field;
    QLabel *m_label;
    int m_limit;
    Shown m_shown = Shown::Length;
    int m_number = 0;
};
