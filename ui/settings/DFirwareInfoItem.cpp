#include "ui/settings/DFirwareInfoItem.h"
#include "ui_DFirwareInfoItem.h"

#include "core/DDataManager.h"

#include <QLabel>

DFirwareInfoItem::DFirwareInfoItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DFirwareInfoItem)
{
    ui->setupUi(this);
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    // "微软雅黑" is the family's own name; where it is missing Qt takes the
    // system's sans-serif font.
    const QString label = QStringLiteral("QLabel#%1 { color: rgb(%2); font: %3 10pt \"\u5FAE\u8F6F\u96C5\u9ED1\"; }");
    ui->label_HidInfo->setStyleSheet(label.arg(QStringLiteral("label_HidInfo"), theme.TextCheckedColor, QStringLiteral("bold")));
    ui->label_DataTimeInfo->setStyleSheet(
        label.arg(QStringLiteral("label_DataTimeInfo"), theme.TextDefaultColor, QStringLiteral("normal")));
    // The build date on a line of its own, under the version.
    m_buildDate = new QLabel(ui->frame);
    m_buildDate->setObjectName(QStringLiteral("label_BuildDate"));
    m_buildDate->setStyleSheet(label.arg(QStringLiteral("label_BuildDate"), theme.TextDefaultColor, QStringLiteral("normal")));
    ui->verticalLayout->addWidget(m_buildDate);
    for (QLabel *l : {ui->label_HidInfo, ui->label_DataTimeInfo, m_buildDate}) {
        l->setTextFormat(Qt::PlainText);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setWordWrap(true);
    }
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame { border: none; border-bottom: 1px solid rgb(%1); }")
                                 .arg(theme.SettingsBorderColor));
}

DFirwareInfoItem::~DFirwareInfoItem()
{
    delete ui;
}

void DFirwareInfoItem::setInfo(const QString &key, const QString &value)
{
    const int dash = key.indexOf(QLatin1Char('-'));
    const QString identity = dash < 0 ? key : key.mid(dash + 1);
    // The identity ends in ",<model>"; what comes before it names the chip.
    const int comma = identity.lastIndexOf(QLatin1Char(','));
    const QString model = comma < 0 ? identity : identity.mid(comma + 1);
    const QString chip = comma < 0 ? QString() : identity.left(comma);
    ui->label_HidInfo->setText(chip.isEmpty() ? tr("Model: %1").arg(model) : tr("Model: %1 (%2)").arg(model, chip));
    // The value: the version, "---" and the build date and time.
    const int marker = value.indexOf(QLatin1String("---"));
    const QString version = marker < 0 ? value : value.left(marker);
    const QString built = marker < 0 ? QString() : value.mid(marker + 3);
    ui->label_DataTimeInfo->setText(tr("Firmware version: %1").arg(version));
    m_buildDate->setText(built.isEmpty() ? tr("Build date: unknown") : tr("Build date: %1").arg(built));
}
