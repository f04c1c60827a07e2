#pragma once

#include "ui/mainwidget/devicePage/keyFunction/keyFunctionPage.h"

#include <QString>
#include <QWidget>

namespace Ui {
class DKeyWithTextPage;
}

class MainHidInterFace;
class textLengthNote;
class xmlInterface;

// The key-function page "Text": a plain text of at most 5000 UTF-16 code
// units that the keyboard link types (through the clipboard) when the key is
// pressed (operateType 6, Value the text in UTF-8). Created once by the device
// page and hosted on page_Text; GUI thread only.
class DKeyWithTextPage : public keyFunctionPage
{
    Q_OBJECT
public:
    static constexpr int kMaxTextUnits = 5000;

    explicit DKeyWithTextPage(QWidget *parent = nullptr);
    ~DKeyWithTextPage() override;

    // The text cut to the cap without splitting a surrogate pair: the units
    // before `position` that make the text too long go (when position is too
    // small for that, the end goes); *cursor receives where the cut was made.
    static QString cutToCap(const QString &text, int position, int *cursor);

    // Shows the key's stored text (a text binding only), as plain text.
    void loadKeyFunction() override;
    // Forgets the text saved last, so that OK saves the same text again.
    void clearText();
    void clearStoredText() { clearText(); }
    void retranslate() override;
    void applyTheme() override;
    // A text that is not the one saved for this key a moment ago; an empty
    // text is marked on the page.
    bool validate(QString *error) override;

    QString currentText() const { return m_strCurrentText; }
    QString savedText() const { return m_strSavedText; }

protected:
    storedBinding binding() const override;
    void bindingSaved() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_textEdit_keyText_textChanged();

private:
    Ui::DKeyWithTextPage *ui;
    QString m_strCurrentText;
    // The text OK wrote last, and for which key and profile.
    QString m_strSavedText;
    int m_savedKeyCode = -1;
    int m_savedProfileIndex = -1;
    QByteArray m_savedProfilePath;
    // The entry field's focus, given when the page is shown.
    shownFocus *m_shownFocus = nullptr;
    // The line under the field: the text's length against the limit.
    textLengthNote *m_lengthNote = nullptr;
    // The field is being given the text cut to the limit.
    bool m_cutting = false;
};
