#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class xmlInterface;

// One row of the device page's custom-light list: a check box that tells
// whether this custom light is the one in use, and its name. Clicks and
// check-box changes are reported to the device page, which decides what they
// mean; a double click opens a small rename editor that writes the new name
// into the profile file at once.
class DCustomLightListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomLightListItem(QWidget *parent = nullptr);

    void setXmlInfo(const QString &profilePath, xmlInterface *xml);
    void setXmlInfo(const char *profilePath, xmlInterface *xml);
    void setItemInfo(const QString &profileIndex, const QString &customIndex, const QString &name,
                     const QString &usingState, int usingFlagIndex);
    void setSelected(bool selected);
    void setUsingChecked(bool checked);
    void applyThemeStyle();

    QString getIndex() const { return m_customIndex; }
    QString getCustomLightIndex() const { return m_customIndex; }
    QString getName() const { return m_name; }
    QString getCustomLightName() const { return m_name; }
    QString getUsingStatus() const { return m_usingState; }
    int getUsingFlagIndex() const { return m_usingFlagIndex; }
    QString getProfileIndex() const { return m_profileIndex; }
    void setUsingStatus(const QString &state) { m_usingState = state; }
    void setUsingFlagIndex(int index) { m_usingFlagIndex = index; }
    bool isSelected() const { return m_selected; }
    bool isUsingChecked() const;
    bool isEditingName() const;

signals:
    void sigCustomLightItemMouseClicked(QString index, QString name);
    void sigCustomLightUsingStatus(bool checked);
    void sigModifyCustomLightItemNameIsEmpty();
    void sigModifyCustomLightItemNameSuccess();
    // Save was clicked, and the profile file could not take the new name:
    // the row shows the stored name again.
    void sigModifyCustomLightItemNameNotSaved();

private slots:
    void on_checkBox_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();
    void on_pushButton_CustomOperate_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void buildForm();
    void readThemeColours();
    void applyStyles();

    QFrame *m_frame5 = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    QWidget *m_pageDefault = nullptr;
    QWidget *m_pageModifyName = nullptr;
    QCheckBox *m_checkBox = nullptr;
    QLabel *m_nameLabel = nullptr;
    QPushButton *m_operateButton = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_cancelButton = nullptr;

    QByteArray m_profilePath;
    xmlInterface *m_xml = nullptr;
    QString m_profileIndex = QStringLiteral("-1");
    QString m_customIndex = QStringLiteral("-1");
    QString m_name;
    QString m_usingState;
    int m_usingFlagIndex = -1;
    bool m_selected = false;
    QString m_borderColour;
    QString m_backgroundColour;
    QString m_hoverColour;
    QString m_textColour;
    QString m_selectedTextColour;
    QString m_fontFamily;
};
