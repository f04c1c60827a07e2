#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The seam between the program's modal questions (file and folder dialogs,
// Yes/No boxes, the save-light prompt) and a person: a test answers a named
// question here, and can see which questions were asked and which answered
// actions ran. Without an answer set, the dialog is shown as usual.
// GUI thread only.
namespace questionSeam {

// Answers every later asking of `question` with `answer` until cleared.
void setAnswer(const QString &question, const QString &answer);
void clearAnswers();
// True (and the answer) when a test answers `question`; notes the asking.
bool answerFor(const QString &question, QString *answer);
// Notes that an answered action ran ("saveLightSettings").
void noteAction(const QString &action);
int askedCount(const QString &question);
int actionCount(const QString &action);
// Forgets the counts of asked questions and actions.
void clearCounts();

// The dialogs behind the seam. Each is answered by the question named in its
// comment; an empty answer stands for Cancel.

// A folder (folders only, links not resolved); question: the caption.
QString existingDirectory(QWidget *parent, const QString &caption, const QString &startDir);
// An existing file to open; question: the caption.
QString openFileName(QWidget *parent, const QString &caption, const QString &startDir, const QString &filter);
// A program to start: the dialog lists folders, executable files and desktop
// entries, or every file when the user picks "All files". Question: the caption.
QString openProgramFileName(QWidget *parent, const QString &caption, const QString &startDir);
// A question box in the program's theme with "Yes" (the default) and "No"
// that only these buttons close; true for Yes. Question: `name` when given,
// else the text; a test answers "Yes" or "No".
bool askYesNo(QWidget *parent, const QString &title, const QString &text, const QString &name = QString());
// The text of the last Yes/No question asked (answered by a test or not).
QString lastQuestionText();

// The user's desktop folder (XDG_DESKTOP_DIR through the user-dirs file),
// or the home folder when that does not exist.
QString desktopFolder();

} // namespace questionSeam
