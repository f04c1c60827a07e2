#pragma once

// The settings dialog driven as a user drives it: opened from the main
// window's gear, changed, and closed with its close button. The dialog is
// modal, so the change runs inside its event loop.

#include "ui/settings/DSettingsDia.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace settingsDialog {

// Opens the settings from window's gear, runs act on the dialog and closes
// it unless act did. False when no dialog came up.
inline bool withSettings(QWidget *window, const std::function<void(DSettingsDia *)> &act)
{
    bool ran = false;
    QTimer::singleShot(0, window, [&] {
        auto *dialog = qobject_cast<DSettingsDia *>(QApplication::activeModalWidget());
        if (!dialog)
            dialog = window->findChild<DSettingsDia *>();
        if (!dialog)
            return;
        ran = true;
        act(dialog);
        if (QPointer<DSettingsDia>(dialog) && dialog->isVisible())
            dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
    });
    window->findChild<QPushButton *>(QStringLiteral("pushButton_Setting"))->click();
    return ran;
}

// Picks the language listed under that name; false when the list has none.
inline bool pickLanguage(QWidget *window, const QString &name)
{
    bool picked = false;
    withSettings(window, [&](DSettingsDia *dialog) {
        auto *languages = dialog->findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
        const int row = languages->findText(name);
        if (row >= 0) {
            languages->setCurrentIndex(row);
            picked = languages->currentText() == name;
        }
    });
    return picked;
}

} // namespace settingsDialog
