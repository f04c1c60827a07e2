#pragma once

#include <QString>

class QMessageBox;
class QPushButton;
struct themeColorData;

// The program's Yes/No question boxes in the colours and font of the
// current theme (the same look as the device page's save-light prompt).
namespace themedQuestion {

// The box's style sheet for a theme.
QString styleSheet(const themeColorData &theme);
// Gives the box the current theme's style sheet.
void apply(QMessageBox *box);
// Gives the box its Yes and No buttons; returns Yes (the default button).
QPushButton *addYesNo(QMessageBox *box);

} // namespace themedQuestion
