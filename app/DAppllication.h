#pragma once

#include "core/QtSingleApplication.h"

#include <QPointer>
#include <QWidget>
#include <QString>

class DLoginWidget;
class DMainWidget;
class QtLinguist;
class QLocalServer;

// The application object: application font and options, interface language,
// the single-instance channel (a local socket a later start uses to bring this
// copy's window to the front) and the creation of the main window.
class DAppllication : public QtSingleApplication
{
    Q_OBJECT
public:
    // alreadyRunning is what the instance guard found before the object existed.
    DAppllication(const QString &id, int &argc, char **argv, bool alreadyRunning);
    ~DAppllication() override;

    static DAppllication *getInstance();

    bool setLanguage(int index);
    QtLinguist *getLinguist();
    // True when another copy of the program answered: this one must end with 1.
    bool isAlreadyRunning() const { return m_isAlreadyRunning; }
    // The line a second start leaves on standard error before it ends: the
    // running copy brought its window to the front, or it did not answer.
    QString alreadyRunningText() const;
    DMainWidget *mainWidget() const { return m_mainWidget; }
    QString serverName() const { return m_serverName; }

    static constexpr int secondInstanceExitCode = 1;

private slots:
    void onLoginFinished(bool bok);
    void newLocalConnection();

private:
    void initApplication();
    void initSingleInstance();
    void notifyRunningInstance();
    void startLocalServer();
    void showLoginWidget();
    void activateMainWindow();
    void reportEarlierCrash();
    // Loads a language and says in one line which file it took or missed.
    QString loadLanguage(int index, bool *loaded = nullptr);

    DLoginWidget *m_loginWidget = nullptr;
    DMainWidget *m_mainWidget = nullptr;
    QtLinguist *m_linguist = nullptr;
    bool m_isAlreadyRunning = false;
    // The running copy took this start's request (its window comes to the front).
    bool m_handedOver = false;
    QLocalServer *m_localServer = nullptr;
    QString m_serverName;
    QPointer<QWidget> m_activationWindow;
    bool m_guardSaysRunning = false;
    // The start's language line, written to the log once the log is open.
    QString m_languageLogLine;
};
