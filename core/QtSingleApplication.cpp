/*
 * Keeps the id given at construction and a guarded pointer to one window. activateWindow restores
 * that window from minimised, shows, raises and focuses it. With no window set, or after the
 * window is deleted, it does nothing.
 */
#include "core/QtSingleApplication.h"

#include <QWidget>

QtSingleApplication::QtSingleApplication(const QString &id, int &argc, char **argv)
    : QApplication(argc, argv)
    , m_id(id)
{
}

void QtSingleApplication::setActivationWindow(QWidget *window)
{
    m_activationWindow = window;
}

void QtSingleApplication::activateWindow()
{
    if (!m_activationWindow)
        return;
    m_activationWindow->setWindowState((m_activationWindow->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_activationWindow->show();
    m_activationWindow->raise();
    m_activationWindow->activateWindow();
}
