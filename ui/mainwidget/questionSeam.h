#pragma once

#include <QString>
#include <QStringList>

// The seam between the program's modal questions (save-light prompt, question
// boxes) and a person: a test answers a named question here instead, and can
// see which questions were asked and which answered actions ran. Without an
// answer set, the caller shows its dialog as usual.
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

} // namespace questionSeam
