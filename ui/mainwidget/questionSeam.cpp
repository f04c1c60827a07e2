/*
 * Sits between the program's modal questions and the user, so that tests can answer them. Three
 * process-wide statics hold the test answers, the text of the last Yes/No question, and one counts
 * map. In that map, "asked:" and "action:" prefixes keep questions and actions apart. Each dialog
 * function first asks answerFor, keyed by caption (or name, or text), and only shows a real dialog
 * when no answer is set. openProgramFileName narrows Qt's own file dialog through programFilter,
 * switched by the chosen name filter.
 */
#include "ui/mainwidget/questionSeam.h"
#include "ui/mainwidget/dialogPlacement.h"
#include "ui/mainwidget/keyboardReach.h"
#include "ui/mainwidget/themedQuestion.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace {

// Lets folders, executable files and desktop entries through while on.
class programFilter : public QSortFilterProxyModel
{
public:
    explicit programFilter(QObject *parent)
        : QSortFilterProxyModel(parent)
    {
    }
    void setProgramsOnly(bool on)
    {
        m_programsOnly = on;
        invalidateFilter();
    }

protected:
    // Filtering applies only while on and only over a QFileSystemModel; any other source passes
    // every row.
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        if (!m_programsOnly)
            return true;
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!files)
            return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        // Folders always show, so the user can move through them. Desktop entries show even when
        // not executable.
        return info.isDir() || info.suffix() == QLatin1String("desktop") || (info.isFile() && info.isExecutable());
    }

private:
    // Starts on, matching the programs filter, which is listed first.
    bool m_programsOnly = true;
};

QHash<QString, QString> &answers()
{
    static QHash<QString, QString> map;
    return map;
}
QString &lastText()
{
    static QString text;
    return text;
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
    // The asking is counted before the lookup, so unanswered questions are counted too.
    ++counts()[QStringLiteral("asked:") + question];
    const auto it = answers().constFind(question);
    if (it == answers().constEnd())
        return false;
    // A null answer pointer still reports whether an answer exists.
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

void clearCounts()
{
    counts().clear();
}

QString existingDirectory(QWidget *parent, const QString &caption, const QString &startDir)
{
    QString answer;
    if (answerFor(caption, &answer))
        return answer;
    // Reached only without a test answer, so answered questions never touch focus.
    const focusReturn back(parent);
    return QFileDialog::getExistingDirectory(parent, caption, startDir,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

QString openFileName(QWidget *parent, const QString &caption, const QString &startDir, const QString &filter)
{
    QString answer;
    if (answerFor(caption, &answer))
        return answer;
    const focusReturn back(parent);
    return QFileDialog::getOpenFileName(parent, caption, startDir, filter);
}

QString openProgramFileName(QWidget *parent, const QString &caption, const QString &startDir)
{
    QString answer;
    if (answerFor(caption, &answer))
        return answer;
    const focusReturn back(parent);
    // Both filters match every name; the proxy does the real narrowing, keyed by which filter's
    // label is chosen.
    const QString programs = QFileDialog::tr("Programs and launchers (*)");
    const QString all = QFileDialog::tr("All files (*)");
    QFileDialog dialog(parent, caption, startDir);
    // Qt's own dialog: the filter below needs its model.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({programs, all});
    // The dialog owns the proxy and deletes it with itself.
    auto *filter = new programFilter(&dialog);
    dialog.setProxyModel(filter);
    QObject::connect(&dialog, &QFileDialog::filterSelected, filter,
                     [filter, programs](const QString &selected) { filter->setProgramsOnly(selected == programs); });
    // Cancel, or no selection, yields an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

bool askYesNo(QWidget *parent, const QString &title, const QString &text, const QString &name)
{
    // Recorded before the answer lookup, so the text is kept for test-answered questions as well.
    lastText() = text;
    QString answer;
    // Only the exact answer "Yes" gives true; any other answer gives false.
    if (answerFor(name.isEmpty() ? text : name, &answer))
        return answer == QLatin1String("Yes");
    // Made before the box, which takes the focus; given back after it.
    const focusReturn back(parent);
    // No standard buttons are made here; themedQuestion adds Yes and No below.
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    // The program's own box, in its theme, without a frame of the window
    // system's; centred on the window that asks.
    box.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    box.setAccessibleName(title);
    if (parent)
        dialogPlacement::centreOver(&box, parent);
    themedQuestion::apply(&box);
    QPushButton *yes = themedQuestion::addYesNo(&box);
    box.exec();
    // Closing the box in any way other than Yes returns false.
    return box.clickedButton() == yes;
}

QString lastQuestionText()
{
    return lastText();
}

QString desktopFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // An empty or missing desktop location falls back to the home folder.
    if (!desktop.isEmpty() && QDir(desktop).exists())
        return desktop;
    return QDir::homePath();
}

} // namespace questionSeam
