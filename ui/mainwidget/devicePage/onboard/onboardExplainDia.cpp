#include "ui/mainwidget/devicePage/onboard/onboardExplainDia.h"
#include "ui_onboardExplainDia.h"

#include "core/DDataManager.h"

#include <QEvent>
#include <QLayout>

onboardExplainDia::onboardExplainDia(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::onboardExplainDia)
{
    ui->setupUi(this);
    // Only the layers page is shown; the other stays built and translated.
    ui->stackedWidget->setCurrentIndex(1);
    // The page never shown takes no room.
    ui->stackedWidget->widget(0)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    applyThemeStyle();
}

void onboardExplainDia::fitToTexts()
{
    // As wide as always; as tall as its texts, wrapped, need in the
    // language and font shown (at least the height it was drawn with).
    // Measured in the fonts the style sheets give, with no size a nested
    // layout kept from the texts before (hidden, it is not laid out again
    // by itself).
    ensurePolished();
    for (QWidget *w : findChildren<QWidget *>()) {
        w->ensurePolished();
        w->updateGeometry();
    }
    for (QLayout *l : findChildren<QLayout *>())
        l->invalidate();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->invalidate();
    layout()->activate();
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(kWidth) : sizeHint().height();
    setFixedSize(kWidth, qMax(kMinimumHeight, needed));
    // The pop-up that holds it (a window of its own) takes its size with its
    // margins around it.
    QWidget *holder = parentWidget();
    if (holder && holder->isWindow() && holder->layout()) {
        const QMargins m = holder->layout()->contentsMargins();
        holder->setFixedSize(width() + m.left() + m.right(), height() + m.top() + m.bottom());
    }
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
    fitToTexts();
}

void onboardExplainDia::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ui->stackedWidget->setCurrentIndex(1);
        fitToTexts();
    }
    QWidget::changeEvent(event);
}
