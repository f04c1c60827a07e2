#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;

// A field's prompt ("Remap with key ?") that is wider than the field (a
// longer language, a narrow column) is shown whole in a wrapped caption
// under the field instead of cut inside it; where it fits it stays the
// field's placeholder. Follows the field's width and the prompt's language.
class placeholderCaption : public QObject
{
    Q_OBJECT
public:
    // Takes the field's placeholder as the prompt; the caption goes into the
    // field's layout right under it.
    explicit placeholderCaption(QLineEdit *field);

    // After a language change: the field's placeholder as set by the form.
    void takePrompt();
    QLabel *caption() const { return m_caption; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QLineEdit *m_field;
    QLabel *m_caption;
    QString m_prompt;
};
