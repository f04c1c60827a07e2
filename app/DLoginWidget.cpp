/*
 * Builds the start-up window from its generated form, fixed at 300 by 400 and transparent. The
 * Login slot only emits sigLoginFinished(true). fadeOut fades a new opacity effect from 1 to 0 and
 * hides the window when the fade ends.
 */
#include "app/DLoginWidget.h"
#include "ui_DLoginWidget.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QIcon>
#include <QPropertyAnimation>

DLoginWidget::DLoginWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DLoginWidget)
{
    ui->setupUi(this);
    setFixedSize(300, 400);
    setWindowIcon(QIcon(QStringLiteral(":/images/zelvikLogo.png")));
    setWindowOpacity(0);
}

DLoginWidget::~DLoginWidget()
{
    delete ui;
}

void DLoginWidget::on_pushButton_Login_clicked()
{
    emit sigLoginFinished(true);
}

void DLoginWidget::fadeOut()
{
    auto *effect = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(effect);
    auto *animation = new QPropertyAnimation(effect, "opacity", this);
    animation->setDuration(100);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    animation->setEasingCurve(QEasingCurve::OutBack);
    connect(animation, &QPropertyAnimation::finished, this, &QWidget::hide);
    // DeleteWhenStopped frees the animation once it ends; the effect stays on the hidden window.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
