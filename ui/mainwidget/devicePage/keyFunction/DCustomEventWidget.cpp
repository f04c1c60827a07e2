#include "DCustomEventWidget.h"
#include "ui_DCustomEventWidget.h"

#include "DCustomEventListItem.h"
#include "DDataManager.h"
#include "FlowLayout.h"
#include "keyFunctionFrame.h"
#include "xmlInterface.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

DCustomEventWidget::DCustomEventWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCustomEventWidget)
{
    ui->setupUi(this);
    m_flowLayout = new FlowLayout(this, -1, -1, -1);
    m_flowLayout->setContentsMargins(30, 2, 0, 0);
    setAttribute(Qt::WA_TranslucentBackground);
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    // The chips' look, once for all of them.
    setStyleSheet(DCustomEventListItem::chipStyleSheet(t));
    m_font = DCustomEventListItem::chipFont(t);
}

DCustomEventWidget::~DCustomEventWidget()
{
    delete ui;
}

void DCustomEventWidget::loadCustomEventItems(xmlInterface *xml, const char *profilePath, int profileIndex,
                                              QMap<int, QString> keyNames)
{
    m_keyNames = keyNames;
    if (!xml || !profilePath || !QFileInfo(QFile::decodeName(profilePath)).isFile())
        return;
    const QByteArray key = QByteArray::number(profileIndex);
    QStringList codes;
    xml->readBoundKeyCodes(profilePath, key.constData(), &codes);
    if (codes.isEmpty()) {
        emit sigCustomEventListIsEmpty();
        return;
    }
    auto binding = std::make_unique<keyFunctionInfo>();
    for (const QString &text : qAsConst(codes)) {
        const QByteArray code = QByteArray::number(keyFunctionFrame::leadingInt(text.toLatin1()));
        *binding = keyFunctionInfo();
        qstrncpy(binding->keyCode, "-1", sizeof binding->keyCode);
        xml->readKeyBinding(profilePath, key.constData(), code.constData(), binding.get());
        if (keyFunctionFrame::leadingInt(binding->keyCode) == -1)
            continue;
        // Each key names its own target profile, or none.
        profileName.clear();
        if (keyFunctionFrame::leadingInt(binding->operateType) == KEY_OPERATE_SWITCH_PROFILE) {
            proFileInfo info;
            const QByteArray target = QByteArray::number(keyFunctionFrame::leadingInt(binding->Value));
            xml->readProfileInfo(profilePath, target.constData(), &info);
            profileName = QString::fromUtf8(info.name);
        }
        addEventItem(*binding);
    }
}

void DCustomEventWidget::addEventItem(const keyFunctionInfo &binding)
{
    auto *item = new DCustomEventListItem(this);
    connect(item, &DCustomEventListItem::sigCustomEventItemMouseClicked, this,
            &DCustomEventWidget::sigCustomEventItemMouseClicked);
    item->setProfileName(profileName);
    item->setKeyFunctionInfo(m_keyNames, binding, m_font);
    item->setFixedSize(206, 32);
    m_flowLayout->addWidget(item);
    m_items.append(item);
}
