#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The save-light prompt of the device page ("Do you want to save the current
// light mode to the device?"): Save, Discard, or the close button. Until its
// own form is built it lays out its buttons in code; the device page shows it
// with DDevicePage::execSaveLightTipDialog.
class DTipInfoDia : public QDialog
{
    Q_OBJECT
public:
    enum tipInfoResult { TipClosed = 0, TipSave = 1, TipDiscard = 2 };

    explicit DTipInfoDia(QWidget *parent = nullptr);

    void changeAppTheme();
    void clearTipInfoResult() { m_tipInfoResult = TipClosed; }
    int getTipInfoResult() const { return m_tipInfoResult; }

signals:
    void sigTipInfoDiaClose();

private slots:
    void on_pushButton_Close_clicked();
    void on_pushButton_SaveChanged_clicked();
    void on_pushButton_Discard_clicked();

private:
    void answer(int result);
    void retranslate();

    int m_tipInfoResult = TipClosed;
    QLabel *m_title = nullptr;
    QLabel *m_message = nullptr;
    QPushButton *m_close = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_discard = nullptr;
};
