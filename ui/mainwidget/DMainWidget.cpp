#include "DMainWidget.h"

#include "DDataManager.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSettings>
#include <QVBoxLayout>

DMainWidget::DMainWidget(QWidget *parent)
    : QWidget(parent)
{
    DDataManager *data = DDataManager::getInstance();
    QSettings defaults(DDataManager::defaultIniPath(), QSettings::IniFormat);
    setWindowTitle(defaults.value(QStringLiteral("CompanyName/ComName"), QStringLiteral("CompanyName")).toString());
    setWindowIcon(QIcon(QStringLiteral(":/images/zelvikLogo.png")));
    setObjectName(QStringLiteral("DMainWidget"));
    resize(1200, 760);

    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel(windowTitle(), this);
    m_title->setObjectName(QStringLiteral("label_Title"));
    m_logo = new QLabel(this);
    m_logo->setAlignment(Qt::AlignCenter);
    m_logo->setPixmap(QPixmap(QStringLiteral(":/images/NoConnect.png")));
    m_notice = new QLabel(tr("No device connected"), this);
    m_notice->setObjectName(QStringLiteral("label_Notice"));
    m_notice->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_title);
    layout->addStretch(1);
    layout->addWidget(m_logo);
    layout->addWidget(m_notice);
    layout->addStretch(2);

    data->writeLog(QStringLiteral("Main window created"));
    changeAppTheme();
}

DMainWidget::~DMainWidget() = default;

void DMainWidget::changeAppTheme()
{
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    setStyleSheet(QStringLiteral("#DMainWidget { background-color: rgb(%1); }"
                                 "QLabel { color: rgb(%2); font-family: \"%3\"; }"
                                 "#label_Title { font-size: 16px; font-weight: bold; color: rgb(%4); }")
                      .arg(theme.MainWidgetBgColor, theme.TextDefaultColor, theme.TextFont, theme.AllThemeColor));
}
