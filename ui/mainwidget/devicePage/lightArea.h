#pragma once

#include "ui/mainwidget/devicePage/areaTheme.h"

#include <QWidget>

namespace Ui {
class lightArea;
}

struct themeColorData;

// lightArea: the light tab of the device page's side panel: the Keyboard and
// Side tabs, the effect buttons of the keyboard, its side strip and the
// mouse's scroll wheel and logo, the custom-light list, and the place of the
// lighting panel with its close button. The page places it in its side
// panel; the light tab controller fills and answers it. GUI thread only.
class lightArea : public QWidget
{
    Q_OBJECT
public:
    // The stacked pages of effect buttons.
    enum class effects { keyboard, side, scrollAndLogo };

    explicit lightArea(QWidget *parent = nullptr);
    ~lightArea() override;

    Ui::lightArea *form() const { return ui; }
    // The texts again, in the language now set.
    void retranslate();
    // The theme's colours: scrollRules for the effect and custom-light lists' scroll bars.
    void applyTheme(const themeColorData &t, const QString &scrollRules, const areaTheme::Background &background);
    // The effect buttons of one part of the device shown.
    void showEffects(effects which);
    // The custom-light list hidden (until Custom is chosen).
    void hideCustomList();
    // Musical Rhythm's button shown selected.
    void markMusicalRhythmSelected();

private:
    Ui::lightArea *ui;
};
