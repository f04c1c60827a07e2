#include "DTipInfoDia.h"

#include "DDataManager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DTipInfoDia::DTipInfoDia(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DTipInfoDia"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setFixedSize(450, 180);
    auto *layout = new QVBoxLayout(this);
    auto *title = new QHBoxLayout;
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("label_Title"));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("pushButton_Close"));
    m_close->setFixedSize(16, 16);
    m_close->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/images/mainpage/closeWindowDef.png);}"
                                          "QPushButton:hover,QPushButton:pressed{border-image: url(:/images/mainpage/closeWindowSel.png);}"));
    title->addWidget(m_title);
    title->addStretch();
    title->addWidget(m_close);
    layout->addLayout(title);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("label_TipMessage"));
    m_message->setWordWrap(true);
    m_message->setMinimumHeight(25);
    layout->addStretch();
    layout->addWidget(m_message);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(30);
    m_save = new QPushButton(this);
    m_save->setObjectName(QStringLiteral("pushButton_SaveChanged"));
    m_discard = new QPushButton(this);
    m_discard->setObjectName(QStringLiteral("pushButton_Discard"));
    for (QPushButton *b : {m_save, m_discard})
        b->setMinimumSize(100, 30);
    buttons->addStretch();
    buttons->addWidget(m_save);
    buttons->addWidget(m_discard);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
    retranslate();
    QMetaObject::connectSlotsByName(this);
}

void DTipInfoDia::retranslate()
{
    setWindowTitle(QStringLiteral("DTipInfoDia"));
    m_title->setText(tr("Tip"));
    m_message->setText(tr("Do you want to save the current light mode to the device?"));
    m_save->setText(tr("Save"));
    m_discard->setText(tr("Discard"));
}

void DTipInfoDia::changeAppTheme()
{
    retranslate();
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    setStyleSheet(QStringLiteral("QDialog#DTipInfoDia{background-color: rgb(%1);}"
                                 "QLabel{color: rgb(%2);}"
                                 "QPushButton#pushButton_SaveChanged,QPushButton#pushButton_Discard{"
                                 "border: 1px solid rgb(%3); color: rgb(%2); background-color: rgb(%4);}")
                      .arg(theme.MainWidgetBgColor, theme.TextDefaultColor, theme.DeviceBorderColor,
                           theme.DeviceControlDefaultColor));
}

void DTipInfoDia::answer(int result)
{
    emit sigTipInfoDiaClose();
    m_tipInfoResult = result;
    close();
}

void DTipInfoDia::on_pushButton_Close_clicked() { answer(TipClosed); }
void DTipInfoDia::on_pushButton_SaveChanged_clicked() { answer(TipSave); }
void DTipInfoDia::on_pushButton_Discard_clicked() { answer(TipDiscard); }
