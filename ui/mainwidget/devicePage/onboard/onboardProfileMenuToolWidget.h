#pragma once

#include <QWidget>

namespace Ui {
class onboardProfileMenuToolWidget;
}

class QLabel;

// The pop-up menu of the on-board editor: the profile operations (Create
// New, Export, Import, Delete, Restore, Modify Name) and the layer presets
// (QWERTY, Mac, Dvorak, Clean layer). A mouse release on an entry asks the
// carrier to close (sigCloseMenuWidow) and then emits the entry's signal; the
// device page does the work. Built anew at every opening, so that it has the
// theme and language of that moment. GUI thread only.
class onboardProfileMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    // flag 0 hides Delete and Modify Name.
    explicit onboardProfileMenuToolWidget(int flag, QWidget *parent = nullptr);
    ~onboardProfileMenuToolWidget() override;

    // 0 the layer presets, 1 the profile operations without Restore, 2 the
    // presets without Mac and Dvorak, other values the profile operations.
    void setMenuType(int type);
    // The entries shown, in order (their texts).
    QStringList visibleEntries() const;
    // The label of an entry by object name ("label_Export"), for tests.
    QLabel *entry(const QString &objectName) const;

signals:
    void sigCloseMenuWidow();
    void sigProfileCreateNew();
    void sigProfileExport();
    void sigProfileImport();
    void sigProfileDelete();
    void sigProfileRestore();
    void sigProfileModifyName();
    void sigConfigQWERTY();
    void sigConfigMac();
    void sigConfigDvorak();
    void sigConfigCleanLayer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyThemeStyle();
    QList<QLabel *> labels() const;

    Ui::onboardProfileMenuToolWidget *ui;
};
