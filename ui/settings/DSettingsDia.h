#pragma once

#include <QDialog>
#include <QMap>

// The settings dialog: language, theme, start and tray options, about page and
// the firmware check.
class DSettingsDia : public QDialog
{
    Q_OBJECT
public:
    explicit DSettingsDia(QWidget *parent = nullptr);

    void setFirmwareInfoMap(QMap<QString, QString> map) { m_firmwareInfoMap = map; }
    QMap<QString, QString> firmwareInfoMap() const { return m_firmwareInfoMap; }

signals:
    void sigSettingsWindowClose();
    void sigUpdataAllUI();
    void sigUpdateApp();
    void sigChangAppTheme(int);
    void sigFirmwareUpgradeCheck();

private slots:
    void on_pushButton_Close_clicked();

private:
    QMap<QString, QString> m_firmwareInfoMap;
};
