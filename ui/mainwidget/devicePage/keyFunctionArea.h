#pragma once

#include "ui/mainwidget/devicePage/areaTheme.h"

#include <QWidget>

namespace Ui {
class keyFunctionArea;
}

struct themeColorData;

// keyFunctionArea: the key-function tab of the device page's side panel: the
// buttons of the kinds of function (Default, Macro, Remap ...) and the stack
// of their pages with its close button. The page places it in its side panel;
// the key-function controller fills and answers it. GUI thread only.
class keyFunctionArea : public QWidget
{
    Q_OBJECT
public:
    explicit keyFunctionArea(QWidget *parent = nullptr);
    ~keyFunctionArea() override;

    Ui::keyFunctionArea *form() const { return ui; }
    // The texts again, in the language now set.
    void retranslate();
    void applyTheme(const themeColorData &t, const areaTheme::Background &background);
    // The Default page shown, its button selected.
    void showDefaultFunction();
    // Text, Disable, Shortcuts, Switch profile and Open app shown or not (an
    // on-board layer has none of them).
    void setAppOnlyFunctionsShown(bool shown);

private:
    Ui::keyFunctionArea *ui;
};
