#pragma once

#include <QDialog>
#include <QPointer>

namespace Ui {
class DTipInfoDia;
}

// The device page's save-light prompt ("Do you want to save the current
// light mode to the device?"): Save, Discard, or the close button. Created
// once with the page and reused; execOver shows it modally, centred over a
// dimmed main window, and tells which button ended it.
class DTipInfoDia : public QDialog
{
    Q_OBJECT
public:
    enum tipInfoResult { TipClosed = 0, TipSave = 1, TipDiscard = 2 };

    explicit DTipInfoDia(QWidget *parent = nullptr);
    ~DTipInfoDia() override;

    // Texts in the current language and style sheets of the current theme.
    void changeAppTheme();
    void clearTipInfoResult() { m_tipInfoResult = TipClosed; }
    int getTipInfoResult() const { return m_tipInfoResult; }

    // Dims `mainWidget` with an overlay, themes the prompt, centres it on
    // `mainWidget`, runs it window-modal and returns the result (a
    // tipInfoResult). A test answers the question "saveLight" through the
    // question seam instead ("0", "1" or "2"). The overlay is gone when it
    // returns, whichever way the prompt was left (Esc counts as Close).
    int execOver(QWidget *mainWidget);
    // The dimming overlay of the last showing (null before the first).
    QWidget *overlay() const { return m_overlay; }

    // Esc and the window's own close act as the close button.
    void reject() override;

signals:
    void sigTipInfoDiaClose();

private slots:
    void on_pushButton_Close_clicked();
    void on_pushButton_SaveChanged_clicked();
    void on_pushButton_Discard_clicked();

private:
    void answer(int result);

    Ui::DTipInfoDia *ui;
    int m_tipInfoResult = TipClosed;
    QPointer<QWidget> m_overlay;
};
