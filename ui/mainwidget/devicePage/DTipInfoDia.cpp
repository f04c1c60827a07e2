/*
 * Runs the save-light prompt as a frameless, themed modal dialog and reports which way it was
 * left. execOver first asks the question seam, then builds or reuses a dimming overlay child of
 * the main widget, themes and centres the dialog, clears the stored result and runs exec. Each
 * exit, whether one of the three buttons or reject, goes through answer, which emits
 * sigTipInfoDiaClose (connected to the overlay's hide), stores the result and ends exec.
 */
#include "ui/mainwidget/devicePage/DTipInfoDia.h"
#include "ui_DTipInfoDia.h"

#include "core/DDataManager.h"
#include "ui/mainwidget/keyboardReach.h"
#include "core/themeColorText.h"
#include "ui/mainwidget/questionSeam.h"

DTipInfoDia::DTipInfoDia(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DTipInfoDia)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    // execOver centres the dialog with this fixed size.
    setFixedSize(450, 180);
    ui->verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    ui->verticalLayout_2->setSpacing(0);
}

DTipInfoDia::~DTipInfoDia()
{
    delete ui;
}

void DTipInfoDia::changeAppTheme()
{
    ui->retranslateUi(this);
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    setStyleSheet(QStringLiteral("QDialog#DTipInfoDia{background-color: rgb(%1);}").arg(t.MainWidgetBgColor));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title{background-color: rgb(%1); border: none; border-bottom: 3px solid rgb(%2);}"
                       "\tQLabel#label_Title{color: rgb(%3); font: bold 13pt \"%4\";}")
            .arg(t.MainWidgetBgColor, t.DeviceBorderColor, t.TextCheckedColor, t.TextFont));
    ui->frame_Bottom->setStyleSheet(QStringLiteral("QFrame#frame_Bottom{background-color: rgb(%1);}").arg(t.MainWidgetBgColor));
    ui->label_TipMessage->setStyleSheet(QStringLiteral("QLabel#label_TipMessage{color: rgb(%1); font: bold 10pt \"%2\";}")
                                            .arg(t.TextCheckedColor, t.TextFont));
    ui->frame_3->setStyleSheet(
        QStringLiteral("QPushButton{border-radius: 8px; border: 1px solid rgb(%1); background-color: rgb(%2); "
                       "color: rgb(%4); font: bold 10pt \"%6\";}"
                       "\tQPushButton:hover{background-color: rgba(%3, 130); border: 1px solid rgb(%5);}"
                       "\tQPushButton:pressed{color: rgb(%5); background-color: rgb(%3); border: 1px solid rgb(%5);}")
            .arg(t.DeviceBorderColor, t.DeviceControlDefaultColor, themeColorText::rgb(t.DeviceControlHoverColor),
                 t.TextDefaultColor, t.TextCheckedColor, t.TextFont));
}

int DTipInfoDia::execOver(QWidget *mainWidget)
{
    QString seamAnswer;
    // A seam answer returns at once, with no overlay or dialog; a text that is not a number gives
    // 0, TipClosed.
    if (questionSeam::answerFor(QStringLiteral("saveLight"), &seamAnswer))
        return seamAnswer.toInt();
    if (mainWidget) {
        // A new overlay is made only when there is none (the QPointer also goes null if its parent
        // deleted it) or it belongs to another widget; deleting the old one drops its connection
        // too.
        if (!m_overlay || m_overlay->parentWidget() != mainWidget) {
            delete m_overlay;
            m_overlay = new QWidget(mainWidget);
            m_overlay->setObjectName(QStringLiteral("widget"));
            m_overlay->setWindowFlags(Qt::FramelessWindowHint);
            m_overlay->setAttribute(Qt::WA_StyledBackground);
            m_overlay->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 120);}"));
            // Made once per overlay, so later showings do not stack hide connections.
            connect(this, &DTipInfoDia::sigTipInfoDiaClose, m_overlay.data(), &QWidget::hide);
        }
        // Re-sized on every showing because the main widget may have changed size since the last
        // one.
        m_overlay->setGeometry(0, 0, mainWidget->width(), mainWidget->height());
        m_overlay->raise();
        m_overlay->show();
    }
    changeAppTheme();
    if (mainWidget) {
        const QRect r = mainWidget->geometry();
        // Example: a 1000x700 main widget at (100, 50) puts the 450x180 dialog at (375, 310).
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    setWindowModality(Qt::WindowModal);
    // A result from an earlier showing must not leak into this one.
    clearTipInfoResult();
    const focusReturn back(mainWidget);
    exec();
    // Returns the stored tipInfoResult; exec's own code only tells Accepted from Rejected.
    return m_tipInfoResult;
}

void DTipInfoDia::reject()
{
    answer(TipClosed);
}

void DTipInfoDia::on_pushButton_Close_clicked()
{
    answer(TipClosed);
}

void DTipInfoDia::on_pushButton_SaveChanged_clicked()
{
    answer(TipSave);
}

void DTipInfoDia::on_pushButton_Discard_clicked()
{
    answer(TipDiscard);
}

// Every way out tells the page first (it lifts the overlay), then records
// the answer and closes.
void DTipInfoDia::answer(int result)
{
    emit sigTipInfoDiaClose();
    m_tipInfoResult = result;
    // Close ends as Rejected, Save and Discard as Accepted.
    done(result == TipClosed ? QDialog::Rejected : QDialog::Accepted);
}
