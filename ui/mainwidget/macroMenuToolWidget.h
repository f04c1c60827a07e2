#pragma once

#include <QWidget>

namespace Ui {
class macroMenuToolWidget;
}

// The operation menu of a macro list row: "Export", "Delete", "Modify Name" as
// a column of labels. A mouse release on a label asks the owner to close the
// menu and then names the action; the menu itself does nothing else.
class macroMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit macroMenuToolWidget(QWidget *parent = nullptr);
    ~macroMenuToolWidget() override;

signals:
    void sigCloseMenuWidow();
    void sigMacroExport();
    void sigMacroDelete();
    void sigMacroModifyNanme();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::macroMenuToolWidget *ui;
};
