#pragma once

#include "ui/mainwidget/devicePage/areaTheme.h"

#include <QWidget>

namespace Ui {
class profileArea;
}

struct themeColorData;

// profileArea: the profile tab of the device page's side panel: the list of
// the device's profiles with its Import and Add buttons, and the editor of a
// profile's name and linked program with OK and Cancel. The page places it in
// its side panel; the profile controller fills and answers it. GUI thread only.
class profileArea : public QWidget
{
    Q_OBJECT
public:
    explicit profileArea(QWidget *parent = nullptr);
    ~profileArea() override;

    Ui::profileArea *form() const { return ui; }
    // The texts again, in the language now set.
    void retranslate();
    // The theme's colours: scrollRules for the list's scroll bar, framed(radius)
    // for the editor's buttons.
    void applyTheme(const themeColorData &t, const QString &scrollRules,
                    const std::function<QString(const QString &)> &framed, const areaTheme::Background &background);

private:
    void setToolTips();

    Ui::profileArea *ui;
};
