#pragma once

#include "core/commonTypes.h"
#include "ui/mainwidget/ArrowWidget.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class DHomeDeviceListWidget;
class QPushButton;

namespace Ui {
class DHomePage;
}

// The first page of the main window: one card per connected device (or a
// "Device not connected" picture), a company link line under the cards and an
// optional strip of link buttons, two of which open QR pop-ups. Which links
// are shown and where they lead comes from the default ini.
class DHomePage : public QWidget
{
    Q_OBJECT
public:
    explicit DHomePage(QWidget *parent = nullptr);
    ~DHomePage() override;

    void showDeviceList(const QList<hidStructInfo> &list);
    void changeAppTheme();
    void updateAllUi();

    // Reads the links and which of them are shown from an ini file (the
    // shipped default ini when the page is made).
    void readLinks(const QString &iniPath);

    // The links the page opens (ini values or built-in placeholders; the
    // company link is empty when the ini names none).
    QString webLink() const { return m_webLink; }
    QString firstShopLink() const { return m_jdLink; }
    QString secondShopLink() const { return m_taoBaoLink; }
    QString companyLink() const { return m_companyLink; }
    QString companyLinkEn() const { return m_companyLinkEn; }
    DHomeDeviceListWidget *deviceListWidget() const { return m_listWidget; }
    ArrowWidget *qrPopup() const { return m_qrPopup; }

signals:
    void sigHidDeviceListUpdateHome(QList<hidStructInfo> hidStructInfoList);
    void sigHomePage(QString hidPath);

public slots:
    void onHidDeviceListUpdateHome(QList<hidStructInfo> hidStructInfoList);
    void onLickActivited(QString str);
    void onLickActivited_EN(QString str);

private slots:
    void on_pushButton_Zelvik_clicked();
    void on_pushButton_JD_clicked();
    void on_pushButton_TaoBao_clicked();
    void on_pushButton_WeChatPublic_clicked();
    void on_pushButton_WeiBo_clicked();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void setCompanyLinkTexts();
    void showQrPopup(QPushButton *button, const QString &picture);
    static void openLink(const QString &link);

    Ui::DHomePage *ui;
    QList<hidStructInfo> m_deviceList;
    DHomeDeviceListWidget *m_listWidget = nullptr;
    QPointer<ArrowWidget> m_qrPopup;
    QString m_webLink;
    QString m_jdLink;
    QString m_taoBaoLink;
    QString m_companyLink;     // empty: no page configured, the line is hidden
    QString m_companyLinkEn;
};
