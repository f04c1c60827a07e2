#pragma once

#include <QWidget>

namespace Ui {
class proFileOperateMenuToolWidget;
}

// The operation menu of a PC profile row: "Export" and "Delete" (the rename
// label exists but stays hidden). A mouse release on a label asks the owner to
// close the menu and then names the action.
class proFileOperateMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit proFileOperateMenuToolWidget(QWidget *parent = nullptr);
    ~proFileOperateMenuToolWidget() override;

signals:
    void sigCloseMenuWidow();
    void sigProfileExport();
    void sigProfileDelete();
    void sigProfileModifyNanme();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::proFileOperateMenuToolWidget *ui;
};
