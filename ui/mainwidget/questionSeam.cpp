#include "questionSeam.h"

#include <QHash>

namespace {
QHash<QString, QString> &answers()
{
    static QHash<QString, QString> map;
    return map;
}
QHash<QString, int> &counts()
{
    static QHash<QString, int> map;
    return map;
}
} // namespace

namespace questionSeam {

void setAnswer(const QString &question, const QString &answer)
{
    answers().insert(question, answer);
}

void clearAnswers()
{
    answers().clear();
}

bool answerFor(const QString &question, QString *answer)
{
    ++counts()[QStringLiteral("asked:") + question];
    const auto it = answers().constFind(question);
    if (it == answers().constEnd())
        return false;
    if (answer)
        *answer = it.value();
    return true;
}

void noteAction(const QString &action)
{
    ++counts()[QStringLiteral("action:") + action];
}

int askedCount(const QString &question)
{
    return counts().value(QStringLiteral("asked:") + question);
}

int actionCount(const QString &action)
{
    return counts().value(QStringLiteral("action:") + action);
}

} // namespace questionSeam
