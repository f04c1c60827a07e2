#pragma once

#include <QWidget>

namespace Ui {
class onboardExplainDia;
}

// The on-board help panel: what the APP mode and the on-board editor do and
// which layers the keyboard has. Text only, no inputs. The device page makes
// it once and shows it in a pop-up while the pointer is on the help button;
// it follows theme changes (applyThemeStyle) and language changes.
class onboardExplainDia : public QWidget
{
    Q_OBJECT
public:
    explicit onboardExplainDia(QWidget *parent = nullptr);
    ~onboardExplainDia() override;

    void applyThemeStyle();
    // Takes the height its texts need at its fixed width.
    void fitToTexts();

    static constexpr int kWidth = 430;
    static constexpr int kMinimumHeight = 300;

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::onboardExplainDia *ui;
};
