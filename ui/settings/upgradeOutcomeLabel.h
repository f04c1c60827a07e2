#pragma once

// The line under an upgrade row that says what its upgrade waits for while
// it runs, and then how it ended: the version now on the device, or that it
// failed and why. The ending stays until the user starts the row again; the
// row owns it.

#include <QLabel>

class upgradeOutcomeLabel : public QLabel
{
    Q_OBJECT
public:
    enum class outcome { None, Waiting, Complete, Failed };

    explicit upgradeOutcomeLabel(QWidget *parent = nullptr);

    void showWaiting(const QString &what);
    void showComplete(const QString &versionNow);
    void showFailed(const QString &reason);
    void clearOutcome();
    outcome current() const { return m_outcome; }

    // Colours from the current theme.
    void applyTheme();

private:
    outcome m_outcome = outcome::None;
};
