#include "DSettingsDia.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DSettingsDia::DSettingsDia(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DSettingsDia"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    resize(700, 480);
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(tr("Settings"), this);
    title->setObjectName(QStringLiteral("label_Title"));
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("pushButton_Close"));
    layout->addWidget(title);
    layout->addStretch(1);
    layout->addWidget(close, 0, Qt::AlignRight);
    QMetaObject::connectSlotsByName(this);
}

void DSettingsDia::on_pushButton_Close_clicked()
{
    emit sigSettingsWindowClose();
    close();
}
