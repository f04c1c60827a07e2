#pragma once

#include <QWidget>

namespace Ui {
class onboardArea;
}

class QButtonGroup;
struct themeColorData;

// onboardArea: the on-board editor of the device page: its view of the
// keyboard (the page's on-board page, beside the device's picture and the
// mouse's light zones), the row above it with the on-board profile, its
// renaming and the APP / on-board work-mode switch, the row of the Default and
// FN1 layers with the FN1 key, and the row below with the download, the
// factory reset and their progress. The rows are parts of this form that the
// page places above and below its device view (modeRow(), layerRow(),
// jobRow()); the on-board controller fills and answers them. GUI thread only.
class onboardArea : public QWidget
{
    Q_OBJECT
public:
    explicit onboardArea(QWidget *parent = nullptr);
    ~onboardArea() override;

    Ui::onboardArea *form() const { return ui; }
    // The rows the page places: the profile and work-mode row, the layer row
    // (both above the device view) and the download row (below it).
    QWidget *modeRow() const;
    QWidget *layerRow() const;
    QWidget *jobRow() const;
    // The texts again, in the language now set.
    void retranslate();
    // The theme's colours; tabRules: the style of the page's tab rows, which
    // the work-mode switch and the layer buttons share.
    void applyTheme(const themeColorData &t, const QString &tabRules);
    // The rows above the device view start this far from the left, over the keyboard.
    void setRowIndent(int left);
    // The work-mode row shown or not; when shown, with the APP / on-board
    // switch, or (a keyboard always in its on-board mode) with the factory
    // reset alone.
    void showModeSwitch(bool shown, bool factoryResetOnly);
    void setModeRowShown(bool shown);
    // The on-board profile's box (in the work-mode row).
    void setProfileBoxShown(bool shown);
    // The layer row and the download row.
    void setEditorRowsShown(bool shown);
    // The APP mode shown chosen.
    void showAppModeChosen();
    // The work-mode switch's help button, under which the page opens its help.
    QWidget *explainButton() const;

signals:
    // A click on the work-mode switch (0 APP, 1 on-board) and on the layer
    // buttons (0 Default, 1 FN1).
    void sigWorkModeClicked(int mode);
    void sigLayerClicked(int layer);
    // The pointer entered or left the work-mode switch's help button.
    void sigExplainHovered(bool entered);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::onboardArea *ui;
};
