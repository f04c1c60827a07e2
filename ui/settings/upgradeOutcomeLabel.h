#pragma once

// The line under an upgrade row that says how its last upgrade ended: the
// version now on the device, or that it failed and why. It stays until the
// user starts the row again; the row owns it.

#include <QLabel>

class upgradeOutcomeLabel : public QLabel
{
    Q_OBJECT
public:
    enum class outcome { None, Complete, Failed };

    explicit upgradeOutcomeLabel(QWidget *parent = nullptr);

    void showComplete(const QString &versionNow);
    void showFailed(const QString &reason);
    void clearOutcome();
    outcome current() const { return m_outcome; }

    // Colours from the current theme.
    void applyTheme();

private:
    outcome m_outcome = outcome::None;
};
