#include "onboardExplainDia.h"
#include "ui_onboardExplainDia.h"

#include "DDataManager.h"

#include <QEvent>

onboardExplainDia::onboardExplainDia(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::onboardExplainDia)
{
    ui->setupUi(this);
    // Only the layers page is shown; the other stays built and translated.
    ui->stackedWidget->setCurrentIndex(1);
    setFixedSize(430, 470);
    applyThemeStyle();
}

onboardExplainDia::~onboardExplainDia()
{
    delete ui;
}

void onboardExplainDia::applyThemeStyle()
{
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    ui->frame_Bg->setStyleSheet(
        QStringLiteral("QFrame{border: none;} QLabel{color: rgb(%1); font: bold 10pt \"%2\";}")
            .arg(theme.TextCheckedColor, theme.TextFont));
    const QString title = QStringLiteral("QLabel{color: rgb(%1); font: bold 13pt \"%2\";}").arg(theme.TextCheckedColor, theme.TextFont);
    ui->label_Title01->setStyleSheet(title);
    ui->label_Title02->setStyleSheet(title);
    ui->label_Title03->setStyleSheet(title);
    ui->frame->setStyleSheet(
        QStringLiteral("QFrame#frame{border: none; border-bottom: 1px solid rgb(%1);}").arg(theme.DeviceBorderColor));
    ui->frame_13->setStyleSheet(
        QStringLiteral("QFrame#frame_13{border: none; border-bottom: 1px solid rgb(%1);}").arg(theme.DeviceBorderColor));
}

void onboardExplainDia::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ui->stackedWidget->setCurrentIndex(1);
    }
    QWidget::changeEvent(event);
}
