#include "ui/mainwidget/devicePage/keyFunction/DCustomEventWidget.h"
#include "ui_DCustomEventWidget.h"

#include "core/DDataManager.h"
#include "core/xmlInterface.h"
#include "ui/mainwidget/FlowLayout.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListItem.h"
#include "ui/mainwidget/devicePage/keyFunction/keyBindingText.h"
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionFrame.h"
#include "ui/mainwidget/devicePage/keyFunction/missingTarget.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

DCustomEventWidget::DCustomEventWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCustomEventWidget)
{
    ui->setupUi(this);
    m_flowLayout = new FlowLayout(this, -1, -1, -1);
    // descriptionRoom subtracts these left and right margins from the widget's width.
    m_flowLayout->setContentsMargins(30, 2, 0, 0);
    setAttribute(Qt::WA_TranslucentBackground);
    applyTheme();
}

DCustomEventWidget::~DCustomEventWidget()
{
    delete ui;
}

void DCustomEventWidget::applyTheme()
{
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    // The chips' look, once for all of them; set again only when the theme
    // changed it (a new sheet polishes every chip again).
    const QString sheet = DCustomEventListItem::chipStyleSheet(t);
    // A new sheet polishes every chip again, so the sheet is set only when the theme changed it.
    if (sheet != styleSheet())
        setStyleSheet(sheet);
    m_font = DCustomEventListItem::chipFont(t);
}

void DCustomEventWidget::loadCustomEventItems(xmlInterface *xml, const char *profilePath, int profileIndex,
                                              QMap<int, QString> keyNames)
{
    m_keyNames = keyNames;
    // Reapplied on each load so the chips take the current theme's font.
    applyTheme();
    int shown = 0;
    // If the profile file does not exist, no chip is made and no empty signal is sent; the loop
    // after this block still removes every old chip.
    if (xml && profilePath && QFileInfo(QFile::decodeName(profilePath)).isFile()) {
        const QByteArray key = QByteArray::number(profileIndex);
        // An explicit path wins; otherwise the macro file in the user's config folder is used.
        const QByteArray macroFile =
            !m_macroFilePath.isEmpty()
                ? m_macroFilePath
                : QFile::encodeName(DDataManager::getInstance()->getUserConfigPath() + QStringLiteral("/zelvikMacro.xml"));
        QStringList codes;
        xml->readBoundKeyCodes(profilePath, key.constData(), &codes);
        // One heap buffer is reused, reset for each key.
        auto binding = std::make_unique<keyFunctionInfo>();
        for (const QString &text : qAsConst(codes)) {
            const QByteArray code = QByteArray::number(keyFunctionFrame::leadingInt(text.toLatin1()));
            *binding = keyFunctionInfo();
            // keyCode is preset to "-1" so that a key the reader fills nothing for is detected and
            // skipped.
            qstrncpy(binding->keyCode, "-1", sizeof binding->keyCode);
            xml->readKeyBinding(profilePath, key.constData(), code.constData(), binding.get());
            // A skipped key takes no chip and does not count in shown.
            if (keyFunctionFrame::leadingInt(binding->keyCode) == -1)
                continue;
            // Each key names its own target profile, or none; a macro or
            // profile that is gone is said so.
            profileName.clear();
            macroName.clear();
            missingText.clear();
            const int operateType = keyFunctionFrame::leadingInt(binding->operateType);
            const int target = keyFunctionFrame::leadingInt(binding->Value);
            if (operateType == KEY_OPERATE_SWITCH_PROFILE) {
                proFileInfo info;
                // The target profile index is passed as decimal text.
                xml->readProfileInfo(profilePath, QByteArray::number(target).constData(), &info);
                profileName = QString::fromUtf8(info.name);
                if (!missingTarget::hasProfile(xml, profilePath, target))
                    missingText = tr("Profile deleted");
            } else if (operateType == KEY_OPERATE_MACRO) {
                macroName = keyBindingText::namesFor(*binding, xml, QByteArray(), macroFile, keyNames).macroName;
                if (!missingTarget::hasMacro(xml, macroFile, target))
                    missingText = tr("Macro deleted");
            }
            // The chips there are take the keys in turn; more are made as needed.
            if (shown < m_items.size())
                showItem(m_items.at(shown), *binding);
            else
                addEventItem(*binding);
            ++shown;
        }
        // The signal fires only when the profile lists no codes at all; codes that are all skipped
        // leave the list page empty and send no signal.
        if (codes.isEmpty())
            emit sigCustomEventListIsEmpty();
    }
    // Chips left over go; one may be in its own press handler, so later.
    while (m_items.size() > shown) {
        DCustomEventListItem *item = m_items.takeLast();
        m_flowLayout->removeWidget(item);
        // Hidden at once, deleted later, since the refresh may run inside this chip's own press
        // handler.
        item->hide();
        item->deleteLater();
    }
}

void DCustomEventWidget::showItem(DCustomEventListItem *item, const keyFunctionInfo &binding)
{
    item->setProfileName(profileName);
    item->setMacroName(macroName);
    item->setMissingText(missingText);
    // The room is set before the binding, so the first show fits the current room once.
    item->setDescriptionRoom(descriptionRoom());
    item->setKeyFunctionInfo(m_keyNames, binding, m_font);
}

void DCustomEventWidget::addEventItem(const keyFunctionInfo &binding)
{
    auto *item = new DCustomEventListItem(this);
    connect(item, &DCustomEventListItem::sigCustomEventItemMouseClicked, this,
            &DCustomEventWidget::sigCustomEventItemMouseClicked);
    showItem(item, binding);
    m_flowLayout->addWidget(item);
    m_items.append(item);
}

int DCustomEventWidget::descriptionRoom() const
{
    // Not laid out yet: the narrowest, until it is given its width.
    if (!isVisible())
        return DCustomEventListItem::kDescriptionWidth;
    const QMargins m = m_flowLayout->contentsMargins();
    // For example, a width of 800 with margins 30 and 0, minus 76, gives a room of 694.
    return width() - m.left() - m.right() - DCustomEventListItem::kBesideDescription;
}

void DCustomEventWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The chips widen up to a line of the list each.
    const int room = descriptionRoom();
    // Each chip refits; a room equal to its current one is ignored by the chip.
    for (DCustomEventListItem *item : qAsConst(m_items))
        item->setDescriptionRoom(room);
}
