#pragma once

#include "keyFunctionFrame.h"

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
class DKeyWithTextPage : public QWidget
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

    void setInterfaces(MainHidInterFace *hid, xmlInterface *xml);
    void setCurrentKey(int keyDec, QString keyCharacter);
    void setFilePaths(const char *macroPath, const char *profilePath);
    // The on-board editor does not offer this page: stored only.
    void setApplyImmediately(int applyImmediately) { m_frame.applyImmediately = applyImmediately; }
    void setProfileIndex(int index);
    // Shows the key's stored text (a text binding only), as plain text.
    void loadKeyFunction();
    // Forgets the text saved last, so that OK saves the same text again.
    void clearText();
    void clearStoredText() { clearText(); }
    void retranslate();
    void applyTheme();

    int currentKeyCode() const { return m_frame.keyCode; }
    int profileIndex() const { return m_frame.profileIndex; }
    QString currentText() const { return m_strCurrentText; }
    QString savedText() const { return m_strSavedText; }

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigClickedCancel();
    void sigCustomKeyInfoSaveSuccessful();
    // Nothing was saved: the message says why (empty: the profile file
    // could not be written).
    void sigCustomKeyInfoSaveFailed(QString message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_textEdit_keyText_textChanged();
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    Ui::DKeyWithTextPage *ui;
    keyFunctionFrame m_frame;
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
