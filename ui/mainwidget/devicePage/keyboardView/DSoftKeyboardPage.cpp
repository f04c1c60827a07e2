/*
 * Builds a clickable keyboard from a layout text and tracks which keys are picked.
 * loadKeyboardInfo hands the layout resource to buildKeys, which fills the code-to-name map at
 * once but only queues the keys. ensureKeys makes the buttons on first show or on the first
 * keyMap() call. Every button click reaches keyClicked, which marks the key only when operate
 * index 1 and focus are both set, and reports the click in any case. Theme colours are held on the
 * page and pushed to all keys.
 */
#include "ui/mainwidget/devicePage/keyboardView/DSoftKeyboardPage.h"

#include "core/DDataManager.h"
#include "platform/log/logCategories.h"
#include "core/layoutReader.h"
#include "ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyIconFont.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>

#include <utility>

DSoftKeyboardPage::DSoftKeyboardPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DSoftKeyboardPage"));
    resize(751, 160);
    setWindowTitle(tr("Form"));
    // Tells its keys from the on-screen keyboard's, which bear the same legends.
    setAccessibleName(tr("Soft keyboard"));
    m_horizontalLayout = new QHBoxLayout(this);
    m_horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_horizontalLayout->setSpacing(0);
    m_horizontalLayout->setContentsMargins(0, 0, 0, 0);
    m_frameBg = new QFrame(this);
    m_frameBg->setObjectName(QStringLiteral("frame_bg"));
    m_frameBg->setFrameShape(QFrame::StyledPanel);
    m_frameBg->setFrameShadow(QFrame::Raised);
    m_frameBg->setStyleSheet(QStringLiteral(
        "QFrame#frame_bg{border-radius: 8px; border: 1px solid rgb(33, 33, 33); background-color: rgb(25, 25, 25);}"));
    m_horizontalLayout->addWidget(m_frameBg);
    m_horizontalLayout2 = new QHBoxLayout(m_frameBg);
    m_horizontalLayout2->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_horizontalLayout2->setSpacing(2);
    m_horizontalLayout2->setContentsMargins(2, 2, 2, 2);

    m_iconFont = keyIconFont();
    setFixedSize(700, 150);
    applyThemeStyle();
}

void DSoftKeyboardPage::loadKeyboardInfo()
{
    bool ok = false;
    const QByteArray text = layoutReader::readFile(QStringLiteral(":/images/configDir/softKeyInfoNormalUS.config"), &ok);
    // A missing layout emits no load signal, and any keys already built stay.
    if (!ok) {
        DDataManager::getInstance()->writeLog(lcUi(), QStringLiteral("Soft keyboard layout missing or unreadable"));
        return;
    }
    buildKeys(text);
}

bool DSoftKeyboardPage::buildKeys(const QByteArray &text)
{
    keyboardLayout layout;
    // On a parse failure nothing is cleared, so the previous keys and names stay in use.
    if (!layoutReader::parseKeyboard(text, &layout))
        return false;

    // The old buttons are deleted, so the picked-key list, which points at them, is reset along
    // with the modifier count.
    qDeleteAll(m_keyMap);
    m_keyMap.clear();
    m_pressedKeys.clear();
    m_modifierCount = 0;
    m_nameMap.clear();

    // The names now (the key tips use them); the keys when they are seen.
    m_pendingKeys.clear();
    // Only rows 1 to 6 are read, and entries not marked present are skipped.
    for (int n = 1; n <= 6; ++n) {
        for (const keyLayoutInfo &entry : qAsConst(layout.rows[n])) {
            if (!entry.present)
                continue;
            m_nameMap.insert(entry.Dec, legendOf(entry));
            m_pendingKeys.append(entry);
        }
    }

    static const QList<QPair<int, QString>> fixedNames = {
        {-10, QStringLiteral("Fn")},     {-20, QStringLiteral("FN1")},   {231, QStringLiteral("Win/Command")},
        {215, QStringLiteral("Calculator")}, {251, QStringLiteral("FN")}, {100, QStringLiteral("\\|")},
        {50, QStringLiteral("~#")},      {137, QStringLiteral("￥|-")},  {135, QStringLiteral("\\-")},
        {139, QStringLiteral("無変換")}, {138, QStringLiteral("変換")},  {136, QStringLiteral("カタカナ/ひらかな")},
    };
    // These are inserted after the layout names, so they win for any code the layout also names.
    for (const auto &name : fixedNames)
        m_nameMap.insert(name.first, name.second);

    // A hidden page leaves the buttons to showEvent or keyMap(), and the signal below goes out
    // either way.
    if (isVisible())
        ensureKeys();
    emit sigSoftKeyboardAlreadyLoad();
    return true;
}

QString DSoftKeyboardPage::legendOf(const keyLayoutInfo &entry) const
{
    if (entry.Dec == 52)
        return QStringLiteral("' \"");
    if (entry.Dec == 145)
        return tr("한자");
    if (entry.Dec == 144)
        return tr("한영");
    return entry.Character;
}

void DSoftKeyboardPage::showEvent(QShowEvent *event)
{
    ensureKeys();
    QWidget::showEvent(event);
}

void DSoftKeyboardPage::ensureKeys()
{
    if (m_pendingKeys.isEmpty())
        return;
    // The queue is emptied before any key is built, so a second call finds nothing to do.
    const QList<keyLayoutInfo> entries = std::exchange(m_pendingKeys, {});
    for (const keyLayoutInfo &entry : entries) {
        const QString legend = legendOf(entry);
        // Sizes are clamped to 0..4096, so an entry with width -5 makes a 0-wide key.
        const int width = qBound(0, entry.Width, 4096);
        const int height = qBound(0, entry.Height, 4096);
        auto *key = new SoftKeyboardButCustom(0, this);
        key->setFont(m_iconFont);
        key->setButtonSize(width, height);
        key->setGeometry(entry.PosX, entry.PosY, width, height);
        key->setKeyInfo(entry.Dec, legend);
        // A second key with the same code replaces the first in the maps;
        // the first stays on screen and clickable.
        m_keyMap.insert(entry.Dec, key);
        connect(key, &SoftKeyboardButCustom::clicked, this, &DSoftKeyboardPage::onKeyButtonClicked);
        key->show();
    }
    // Keys get colours only here and in applyThemeStyle, so new keys take the theme current at
    // build time.
    for (SoftKeyboardButCustom *key : qAsConst(m_keyMap))
        key->setThemeColors(m_keyTextColour, m_accentColour, m_keyColour);
}

void DSoftKeyboardPage::setOperateIndex(int index)
{
    m_operateIndex = index;
}

void DSoftKeyboardPage::setKeyFocusStatus(bool focus)
{
    m_focusStatus = focus;
}

void DSoftKeyboardPage::resetAllKeyStatus()
{
    // Picked keys had restore-on-leave turned off, and it is turned back on so that hovering them
    // reverts to normal again.
    for (SoftKeyboardButCustom *key : qAsConst(m_pressedKeys)) {
        key->setRestoreOnLeave(true);
        key->setKeyStatus(0);
    }
    m_pressedKeys.clear();
    m_modifierCount = 0;
}

void DSoftKeyboardPage::resetKeyStatusToDefault(int keyCode)
{
    // This acts only in the state in which keyClicked marks keys, and a picked key is left as it
    // is.
    if (m_operateIndex != 1 || !m_focusStatus)
        return;
    SoftKeyboardButCustom *key = m_keyMap.value(keyCode);
    if (!key || m_pressedKeys.contains(key))
        return;
    key->setRestoreOnLeave(true);
    key->setKeyStatus(0);
}

void DSoftKeyboardPage::applyThemeStyle()
{
    // An empty theme entry keeps the colour held before, which at first is the member's initial
    // value.
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    if (!theme.TextCheckedColor.isEmpty())
        m_accentColour = theme.TextCheckedColor;
    if (!theme.DeviceSoftkeyboardButDefaultTextColor.isEmpty())
        m_keyTextColour = theme.DeviceSoftkeyboardButDefaultTextColor;
    if (!theme.DeviceSoftkeyboardButColor.isEmpty())
        m_keyColour = theme.DeviceSoftkeyboardButColor;
    m_frameBg->setStyleSheet(QStringLiteral("\t\tQFrame#frame_bg{\t\tborder-radius: 8px;\t\tborder:0px solid rgb(%1);"
                                            "\t\tbackground-color: rgb(%2);\t\t}\t\t")
                                 .arg(theme.DeviceBorderColor, theme.DeviceBottomBgColor));
    for (SoftKeyboardButCustom *key : qAsConst(m_keyMap))
        key->setThemeColors(m_keyTextColour, m_accentColour, m_keyColour);
}

void DSoftKeyboardPage::onKeyButtonClicked()
{
    keyClicked(qobject_cast<SoftKeyboardButCustom *>(sender()));
}

void DSoftKeyboardPage::keyClicked(SoftKeyboardButCustom *key)
{
    if (!key)
        return;
    // A key already picked is not marked twice, and the click is still reported below.
    if (m_operateIndex == 1 && m_focusStatus && !m_pressedKeys.contains(key)) {
        const int code = key->getKeyDec();
        // Codes 224 to 231 count as modifiers, and at most two may be picked: a third modifier
        // click raises the count to 3, is undone back to 2, and leaves the key unmarked.
        const bool modifier = code >= 224 && code <= 231;
        if (modifier)
            ++m_modifierCount;
        if (m_modifierCount > 2 && modifier) {
            --m_modifierCount;
        } else {
            // With restore-on-leave off, the picked look stays when the mouse leaves. A type-0
            // key's leaveEvent would otherwise apply the normal style.
            key->setRestoreOnLeave(false);
            key->setKeyStatus(1);
            m_pressedKeys.append(key);
        }
    }
    emit sigSoftKeyboardClicked(key->getKeyDec(), key->getKeyCharacter());
}

void DSoftKeyboardPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void DSoftKeyboardPage::changeEvent(QEvent *event)
{
    // The accessible name set in the constructor is retranslated when the language changes.
    if (event->type() == QEvent::LanguageChange)
        setAccessibleName(tr("Soft keyboard"));
    QWidget::changeEvent(event);
}
