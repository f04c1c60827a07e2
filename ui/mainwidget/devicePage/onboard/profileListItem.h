#pragma once

#include <QString>
#include <QWidget>

class ArrowWidget;
namespace Ui {
class profileListItem;
}

// One row of the device page's list of PC profiles: the profile's name and an
// operate button whose pop-up menu offers Export, Delete and Modify Name. The
// row keeps only the profile's index and name and does no file work: a press
// selects the profile and menu choices are reported to the device page, which
// creates the rows, connects them and marks the current one selected.
class profileListItem : public QWidget
{
    Q_OBJECT
public:
    explicit profileListItem(QWidget *parent = nullptr);
    ~profileListItem() override;

    // Stores the index and name; the row shows the name.
    void setProfileInfo(QString index, QString name);
    // Selected look (fixed background) or the normal one (background on hover).
    void setSelected(bool on);
    QString profileIndex() const { return m_strProfileIndex; }
    QString profileName() const { return m_strProfileName; }

signals:
    void sigProfileItemMouseClicked(QString strProfileIndex, QString strProfileName);
    void sigExportProfileChildList(QString strProfileIndex, QString strProfileName);
    void sigDeleteProfile(QString strProfileIndex, QString strProfileName);

public slots:
    void onCloseMenuWidow();
    void onProfileExport();
    void onProfileDelete();
    void onProfileModifyNanme();

private slots:
    void on_pushButton_ProfileOperate_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Ui::profileListItem *ui;
    ArrowWidget *m_pArrowWidget = nullptr;
    QString m_strProfileName;
    QString m_strProfileIndex = QStringLiteral("-1");
    QString m_macroBorderColor;
    QString m_macroListItemSelectedColor;
    QString m_macroListItemHoverColor;
};
