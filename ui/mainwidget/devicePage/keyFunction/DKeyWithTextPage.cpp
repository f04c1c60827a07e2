/*
 * Edits the plain text a key types and stores it in UTF-8 as a text binding. Each change of the
 * field passes through on_textEdit_keyText_textChanged. That slot keeps m_strCurrentText at most
 * 5000 UTF-16 units, cutting with cutToCap, and the length note reports the length or the cut.
 * validate refuses an empty text, and refuses the text bindingSaved recorded for the same key and
 * profile, so OK does not write it twice. clearText forgets that record.
 */
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithTextPage.h"
#include "ui_DKeyWithTextPage.h"

#include "core/DDataManager.h"
#include "platform/log/logCategories.h"
#include "ui/mainwidget/devicePage/keyFunction/textLengthNote.h"

#include <QDebug>
#include <QEvent>
#include <QScrollBar>
#include <QTextCursor>

DKeyWithTextPage::DKeyWithTextPage(QWidget *parent)
    : keyFunctionPage(parent)
    , ui(new Ui::DKeyWithTextPage)
{
    ui->setupUi(this);
    ui->textEdit_keyText->setAcceptRichText(false);
    ui->textEdit_keyText->installEventFilter(this);
    m_shownFocus = new shownFocus(this, ui->textEdit_keyText);
    m_lengthNote = new textLengthNote(ui->textEdit_keyText, ui->verticalLayout_13, kMaxTextUnits, this);
    applyTheme();
}

DKeyWithTextPage::~DKeyWithTextPage()
{
    delete ui;
}

QString DKeyWithTextPage::cutToCap(const QString &text, int position, int *cursor)
{
    // Example: 5003 units with the cursor at 100 give an excess of 3, so units 97..99 go and the
    // cursor lands at 97.
    const int excess = text.size() - kMaxTextUnits;
    if (excess <= 0) {
        if (cursor)
            *cursor = position;
        return text;
    }
    // When the cursor is too near the start to remove the excess before it, or lies outside the
    // text, the tail is cut and no cursor is given (-1).
    if (position < excess || position > text.size()) {
        // The end goes: the first 5000 units, one less when the last of them
        // would be the first half of a pair.
        int keep = kMaxTextUnits;
        // Keeping a lone high surrogate would leave half a character at the end.
        if (keep > 0 && text.at(keep - 1).isHighSurrogate())
            --keep;
        if (cursor)
            *cursor = -1;
        return text.left(keep);
    }
    int start = position - excess;
    // The position is between two characters; the start may fall inside a pair.
    if (start > 0 && text.at(start).isLowSurrogate() && text.at(start - 1).isHighSurrogate())
        --start;
    if (cursor)
        *cursor = start;
    return text.left(start) + text.mid(position);
}

void DKeyWithTextPage::clearText()
{
    // An empty saved text never equals a text validate accepts, so the next OK writes again.
    m_strSavedText.clear();
    m_savedKeyCode = -1;
    m_savedProfileIndex = -1;
    m_savedProfilePath.clear();
}

void DKeyWithTextPage::retranslate()
{
    ui->retranslateUi(this);
    m_lengthNote->retranslate();
}

void DKeyWithTextPage::applyTheme()
{
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    setStyleSheet(keyFunctionStyle::labelsAndEdits(t, t.DeviceRightBgColor)
                  + keyFunctionStyle::plainFrames({QStringLiteral("frame_10"), QStringLiteral("frame")}));
    ui->textEdit_keyText->verticalScrollBar()->setStyleSheet(keyFunctionStyle::thinScrollBar(QStringLiteral("35, 35, 35")));
    ui->frame->setStyleSheet(keyFunctionStyle::buttonFrame(t));
}

bool DKeyWithTextPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->textEdit_keyText) {
        if (event->type() == QEvent::FocusIn)
            qCDebug(lcUi) << "KeyWithText [FocusIn]";
        else if (event->type() == QEvent::FocusOut)
            qCDebug(lcUi) << "KeyWithText [FocusOut]";
    }
    return QWidget::eventFilter(watched, event);
}

void DKeyWithTextPage::on_textEdit_keyText_textChanged()
{
    QString text = ui->textEdit_keyText->toPlainText();
    // Within the cap the text is taken as is; during the cut's own rerun the note is left for
    // showCut.
    if (text.size() <= kMaxTextUnits) {
        m_strCurrentText = text;
        if (!m_cutting)
            m_lengthNote->showLength(text.size());
        return;
    }
    int cursor = -1;
    const QString cut = cutToCap(text, ui->textEdit_keyText->textCursor().position(), &cursor);
    // Runs this slot again, which takes the cut text as the current one;
    // the note then tells what was left out.
    m_cutting = true;
    ui->textEdit_keyText->setPlainText(cut);
    m_cutting = false;
    // Example: 5010 pasted units cut to 5000 report 10 left out.
    m_lengthNote->showCut(text.size() - cut.size());
    if (cursor >= 0) {
        QTextCursor c = ui->textEdit_keyText->textCursor();
        // qMin keeps the position inside the shortened text.
        c.setPosition(qMin(cursor, cut.size()));
        ui->textEdit_keyText->setTextCursor(c);
    }
}

void DKeyWithTextPage::loadKeyFunction()
{
    // Clearing also runs the text slot, so m_strCurrentText is empty for a key without a text
    // binding.
    ui->textEdit_keyText->clear();
    m_shownFocus->request();
    const storedBinding binding = m_frame.readBinding();
    if (!binding.exists || binding.operateType != KEY_OPERATE_TEXT)
        return;
    // Shown as it is stored: markup stays text.
    ui->textEdit_keyText->setPlainText(QString::fromUtf8(binding.value));
}

bool DKeyWithTextPage::validate(QString *error)
{
    if (!keyFunctionPage::validate(error))
        return false;
    // An empty text is marked on the page and refused.
    if (m_strCurrentText.isEmpty()) {
        m_lengthNote->showMissing();
        if (error)
            *error = m_lengthNote->missingText();
        return false;
    }
    // The same text saved for this key and profile a moment ago.
    return !(m_strCurrentText == m_strSavedText && m_savedKeyCode == m_frame.keyCode
             && m_savedProfileIndex == m_frame.profileIndex && m_savedProfilePath == m_frame.profileFilePath);
}

storedBinding DKeyWithTextPage::binding() const
{
    storedBinding out;
    out.operateType = KEY_OPERATE_TEXT;
    out.value = m_strCurrentText.toUtf8();
    return out;
}

void DKeyWithTextPage::bindingSaved()
{
    // Recorded so validate refuses this text again for the same key and profile; another key,
    // profile index or profile file saves it again.
    m_strSavedText = m_strCurrentText;
    m_savedKeyCode = m_frame.keyCode;
    m_savedProfileIndex = m_frame.profileIndex;
    m_savedProfilePath = m_frame.profileFilePath;
}

