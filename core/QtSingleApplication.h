#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QString>


// The small part of a single-application base class that the program uses: an
// application constructed with an id, and a window to bring to the front when
// another start asks for it. The instance guard itself lives in DAppllication.
class QtSingleApplication : public QApplication
{
    Q_OBJECT
public:
    QtSingleApplication(const QString &id, int &argc, char **argv);

    QString id() const { return m_id; }
    void setActivationWindow(QWidget *window);
    QWidget *activationWindow() const { return m_activationWindow; }

public slots:
    // Shows, restores from minimised, raises and activates the activation window.
    void activateWindow();

private:
    QString m_id;
    QPointer<QWidget> m_activationWindow;
};
