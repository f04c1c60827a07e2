/*
 * Shows an on-board keyboard model as a grid of clickable key buttons built from a per-model
 * layout file, with a hover tip that names the key, what it is mapped to and whether it can be
 * remapped. setModel() sizes the view and calls loadKeyboardInfo(), which reads the layout, makes
 * one SoftKeyboardButCustom per key, wires its click, right-click and hover signals, and then
 * emits sigOnboardLayoutUIAlreadyLoad so keyboard navigation picks up the new keys. m_pSelectKey
 * holds the one selected key: onKeyButtonClicked() and clearSelectedKey() move its status between
 * 1 and 0. The hover tip lives in m_pTipArrow, and at most one exists because every new tip first
 * closes the previous one.
 */
#include "ui/mainwidget/devicePage/onboard/DOnboardPage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardNavigation.h"
#include "ui_DOnboardPage.h"

#include "ui/mainwidget/ArrowWidget.h"
#include "core/DDataManager.h"
#include "platform/log/logCategories.h"
#include "ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/keyIconFont.h"
#include "core/layoutReader.h"
#include "device/onboardModelRules.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLoggingCategory>
#include <QVBoxLayout>

namespace {

constexpr int kTipWidth = 230;
constexpr int kTipHeight = 120;
constexpr int kCaptionMaxWidth = 140;

} // namespace

// ---- the tip -------------------------------------------------------------------------------

onboardKeyboardKeyTool::onboardKeyboardKeyTool(QWidget *parent)
    : QWidget(parent)
{
    // The 12 px bottom margin keeps the three labels clear of the ArrowWidget's arrow, which sits
    // below the tip.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    for (QLabel **label : {&m_name, &m_kind, &m_caption}) {
        *label = new QLabel(this);
        (*label)->setFixedSize(200, 34);
        (*label)->setAlignment(Qt::AlignCenter);
        layout->addWidget(*label);
    }
    m_name->setObjectName(QStringLiteral("label_KeyName"));
    m_kind->setObjectName(QStringLiteral("label_KeyKind"));
    m_caption->setObjectName(QStringLiteral("label_KeyCaption"));
    // The kind label keeps its own fixed style, because setLabelStyle() only restyles the name and
    // caption labels.
    m_kind->setText(tr("Default"));
    m_kind->setStyleSheet(QStringLiteral("color: rgb(245, 245, 245); font: bold 12pt \"%1\";").arg(QStringLiteral("微软雅黑")));
}

void onboardKeyboardKeyTool::setLabelStyle(const QString &styleSheet)
{
    m_name->setStyleSheet(styleSheet);
    m_caption->setStyleSheet(styleSheet);
}

void onboardKeyboardKeyTool::setKeyTipInfo(const QString &model, int keyDec, const QString &caption, const QString &kind,
                                           const QString &keyCharacter)
{
    m_name->setText(keyCharacter);
    m_kind->setText(kind);
    // A key that cannot be remapped shows a fixed notice in place of its caption.
    QString text = onboardModelRules::isRemappable(model, keyDec) ? caption : tr("Cannot be remapped");
    const QFontMetrics metrics(m_caption->font());
    // Captions 140 px or wider are cut with an ellipsis so they fit within the 200 px label.
    if (metrics.horizontalAdvance(text) >= kCaptionMaxWidth)
        text = metrics.elidedText(text, Qt::ElideRight, kCaptionMaxWidth);
    m_caption->setText(text);
}

QString onboardKeyboardKeyTool::nameText() const { return m_name->text(); }
QString onboardKeyboardKeyTool::kindText() const { return m_kind->text(); }
QString onboardKeyboardKeyTool::captionText() const { return m_caption->text(); }

// ---- the view ------------------------------------------------------------------------------

DOnboardPage::DOnboardPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DOnboardPage)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    // Tab reaches the keys, the arrows move between them, Enter or Space
    // chooses one as a click does.
    auto *navigation = new keyboardNavigation(
        this,
        [this] {
            QList<QAbstractButton *> keys;
            for (SoftKeyboardButCustom *key : qAsConst(m_listKeyButton))
                keys << key;
            return keys;
        },
        [this]() -> QAbstractButton * { return m_pSelectKey; });
    connect(this, &DOnboardPage::sigOnboardLayoutUIAlreadyLoad, navigation, &keyboardNavigation::keysBuilt);
    // Only a starting size: setModel() replaces the 700 px width with the model's own width.
    setFixedSize(700, onboardModelRules::viewHeight);
    m_keyFont = keyIconFont();
    m_mapKeyButton.clear();
    applyThemeStyle();
}

DOnboardPage::~DOnboardPage()
{
    closeTip();
    delete ui;
}

void DOnboardPage::setModel(QString model)
{
    m_model = model;
    setFixedSize(onboardModelRules::viewWidth(model), onboardModelRules::viewHeight);
    loadKeyboardInfo(model);
}

void DOnboardPage::setModel(QString model, int keyCount)
{
    // The key count is ignored; the layout file alone decides which keys are made.
    Q_UNUSED(keyCount)
    setModel(model);
}

void DOnboardPage::loadKeyboardInfo(QString model)
{
    bool ok = false;
    const QByteArray text = layoutReader::readFile(
        QStringLiteral(":/images/configDir/onboardDeviceConfig/KeyInfo_") + model + QStringLiteral(".config"), &ok);
    // If the file is missing, the error is logged and the view keeps whatever keys it already had.
    if (!ok) {
        DDataManager::getInstance()->writeLog(
            lcUi(), QStringLiteral("On-board layout of %1 missing or unreadable").arg(model));
        return;
    }
    keyboardLayout layout;
    // A layout that fails to parse also leaves the current keys and maps untouched, with no log
    // entry.
    if (!layoutReader::parseKeyboard(text, &layout))
        return;
    m_specialEnterKey = false;
    m_mapKeyLabel.clear();
    m_mapKeyButton.clear();
    if (layout.hasKeyboard && layout.desc.specialEnterKey == 1) {
        m_specialEnterKey = true;
        m_specialEnterKeyShape = layout.desc.specialEnterKeyShape;
    }
    // Only rows 1 to 6 are read, and a row the layout does not have is skipped.
    for (int row = 1; row <= 6; ++row) {
        if (!layout.hasRow[row])
            continue;
        for (const keyLayoutInfo &k : layout.rows[row]) {
            // Key code 52 gets a fixed label in place of its layout character.
            const QString label = k.Dec == 52 ? QStringLiteral("' \"") : k.Character;
            auto *key = new SoftKeyboardButCustom(1, this);
            key->setFont(m_keyFont);
            // Only the key with code 40 takes the special Enter settings, and only when the
            // layout's description asks for them.
            if (k.Dec == 40) {
                key->setSpecialEnterKey(m_specialEnterKey);
                if (m_specialEnterKey) {
                    key->setSpecialEnterKeyShape(1);
                    key->setSpecialEnterShape(9, 23);
                }
            }
            key->setButtonSize(k.Width, k.Height);
            key->setGeometry(k.PosX, k.PosY, k.Width, k.Height);
            key->setKeyInfo(k.Dec, label);
            // A key with no width or height is still made, stored and wired, but hidden.
            if (k.Width <= 0 || k.Height <= 0)
                key->hide();
            m_mapKeyLabel[k.Dec] = label;
            // Keys are stored by key code, so if a code appears twice the map holds the later key.
            m_mapKeyButton[k.Dec] = key;
            m_listKeyButton.append(key);
            connect(key, &SoftKeyboardButCustom::clicked, this, &DOnboardPage::onKeyButtonClicked);
            connect(key, &SoftKeyboardButCustom::sigButtonMouseRightKeyClicked, this,
                    &DOnboardPage::onButtonMouseRightKeyClicked);
            connect(key, &SoftKeyboardButCustom::sigCustomButMouseEnter, this, &DOnboardPage::onCustomButMouseEnter);
            connect(key, &SoftKeyboardButCustom::sigCustomButMouseLeave, this, &DOnboardPage::onCustomButMouseLeave);
        }
    }
    // Keys made here are given the theme colours that applyThemeStyle() last stored, since that
    // call ran before they existed.
    for (SoftKeyboardButCustom *key : qAsConst(m_mapKeyButton))
        key->setThemeColors(m_keyTextColour, m_accentColour, m_keyBgColour);
    qCDebug(lcUi) << "on-board view of" << model << "with" << m_listKeyButton.size() << "keys";
    emit sigOnboardLayoutUIAlreadyLoad();
}

void DOnboardPage::resetKeyLabels(int mode)
{
    // Mode 1 clears every key's mapping to -1 with no caption, mode 0 sets each key's mapping to
    // its current mapped code with its own character as the caption, and any other mode changes
    // nothing.
    if (mode == 1) {
        for (SoftKeyboardButCustom *key : qAsConst(m_mapKeyButton))
            key->setMappedKeyInfo(-1, QString());
    } else if (mode == 0) {
        for (SoftKeyboardButCustom *key : qAsConst(m_mapKeyButton))
            key->setMappedKeyInfo(key->getMappedKeyDec(), key->getKeyCharacter());
    }
}

void DOnboardPage::clearSelectedKey()
{
    if (m_pSelectKey) {
        m_pSelectKey->setKeyStatus(0);
        m_pSelectKey = nullptr;
    }
}

void DOnboardPage::applyThemeStyle()
{
    // Running this again after a theme change recolours the background frame and every existing
    // key.
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    m_accentColour = theme.TextCheckedColor;
    m_keyTextColour = theme.DeviceOnboardButDefaultTextColor;
    m_keyBgColour = theme.DeviceOnboardButColor;
    m_fontFamily = theme.TextFont;
    ui->frame_bg->setStyleSheet(QStringLiteral("QFrame#frame_bg{border-radius: 8px;border:0px solid rgb(%1);"
                                               "background-color: rgb(%2);}")
                                    .arg(theme.DeviceBorderColor, theme.DeviceOnboardBgColor));
    for (SoftKeyboardButCustom *key : qAsConst(m_mapKeyButton))
        key->setThemeColors(m_keyTextColour, m_accentColour, m_keyBgColour);
}

QList<SoftKeyboardButCustom *> DOnboardPage::getKeyButtonList()
{
    return m_listKeyButton;
}

QMap<int, SoftKeyboardButCustom *> DOnboardPage::getKeyButtonMap()
{
    return m_mapKeyButton;
}

QString DOnboardPage::kindName(int mappedCode)
{
    // Mapped codes 0 to 10 get their own names; any other code, such as the -1 left by
    // resetKeyLabels(1), shows as "Default".
    switch (mappedCode) {
    case 0: return tr("Remap key");
    case 1: return tr("Macro");
    case 2: return tr("Key combination");
    case 3: return tr("Multimedia");
    case 4: return tr("Mouse");
    case 5: return tr("Disable");
    case 6: return tr("Text");
    case 7: return tr("Switch profile");
    case 8: return tr("Launch application");
    case 9: return tr("Shortcuts");
    case 10: return tr("Unknow");
    default: return tr("Default");
    }
}

void DOnboardPage::onKeyButtonClicked()
{
    auto *key = qobject_cast<SoftKeyboardButCustom *>(sender());
    // Clicking a key that cannot be remapped neither selects it nor emits anything.
    if (!key || !onboardModelRules::isRemappable(m_model, key->getKeyDec()))
        return;
    if (m_pSelectKey)
        m_pSelectKey->setKeyStatus(0);
    key->setKeyStatus(1);
    m_pSelectKey = key;
    emit sigKeyboardClicked(key->getKeyDec(), key->getKeyCharacter());
}

void DOnboardPage::onButtonMouseRightKeyClicked(int keyDec, QString keyCharacter)
{
    // A right-click that reports key code -10 is dropped and not passed on.
    if (keyDec != -10)
        emit sigKeyboardMouseRightKeyClicked(keyDec, keyCharacter);
}

void DOnboardPage::onCustomButMouseEnter()
{
    auto *key = qobject_cast<SoftKeyboardButCustom *>(sender());
    if (!key)
        return;
    closeTip();
    auto *tip = new onboardKeyboardKeyTool(nullptr);
    tip->setObjectName(QStringLiteral("onboardKeyboardKeyTool"));
    QString caption = key->getMappedKeyCharacter();
    // Quote marks are removed from the mapped caption before it is shown.
    caption.remove(QLatin1Char('"'));
    tip->setLabelStyle(QStringLiteral("color: rgb(245, 245, 245); font: bold 12pt \"%1\";").arg(m_fontFamily));
    const QString accent = QStringLiteral("color: rgb(%1); font: bold 12pt \"%2\";").arg(m_accentColour, m_fontFamily);
    // An empty caption shows "Empty" in the accent colour, replacing the default light grey style
    // set just above.
    if (caption.isEmpty()) {
        caption = tr("Empty");
        tip->setLabelStyle(accent);
    }
    if (!onboardModelRules::isRemappable(m_model, key->getKeyDec()))
        tip->setLabelStyle(accent);
    tip->setKeyTipInfo(m_model, key->getKeyDec(), caption, kindName(key->getMappedKeyDec()), key->getKeyCharacter());
    // A tool window owned by the page: it goes with the page.
    auto *arrow = new ArrowWidget(1, this);
    arrow->setObjectName(QStringLiteral("onboardKeyTipArrow"));
    arrow->setSize(kTipWidth, kTipHeight);
    arrow->setArrowStartX(108);
    arrow->setCenterWidget(tip);
    m_pTipArrow = arrow;
    // The tip is placed above the key and centred on it. For a 40×40 key whose top-left is at
    // global (500,300), g is (520,340) and the arrow moves to (405,180), so its 120 px height ends
    // at y 300, the key's top edge.
    const QPoint g = key->mapToGlobal(QPoint(key->width() / 2, key->height()));
    arrow->move(g - QPoint(kTipWidth / 2, key->height() + kTipHeight));
    arrow->show();
}

ArrowWidget *DOnboardPage::tipPopup() const
{
    return m_pTipArrow.data();
}

void DOnboardPage::onCustomButMouseLeave()
{
    closeTip();
}

void DOnboardPage::closeTip()
{
    // Deleting through the QPointer sets it to null, so calling this again, from a mouse leave or
    // from the destructor, does nothing.
    if (m_pTipArrow) {
        m_pTipArrow->hide();
        delete m_pTipArrow.data();
    }
}

void DOnboardPage::changeEvent(QEvent *event)
{
    // Only the widgets built by ui are retranslated; labels set in code keep their text until they
    // are set again.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
