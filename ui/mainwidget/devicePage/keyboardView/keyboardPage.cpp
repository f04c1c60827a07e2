/*
 * Shows a device keyboard as a matrix of key buttons built from a per-model layout file, plus
 * optional side-light dots, and turns clicks, hovers and drag bands into key choice, selection and
 * colouring. parseKeyboardInfo fills keyButtons (row and column) and m_keyMap (key code to
 * button), which most other methods read. Keys draw nothing themselves: changes mark caps stale,
 * and a canvas raised over everything calls composeFrame to repaint the stale areas from a
 * backdrop. m_selection holds the current selection, and m_allSelected every key selected since
 * the last clear, so both can be reset together. Hover tips are parentless windows tracked in
 * m_openTips.
 */
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"

#include "ui/mainwidget/ArrowWidget.h"
#include "core/DDataManager.h"
#include "core/themeColorText.h"
#include "platform/log/logCategories.h"
#include "core/appPaths.h"
#include "ui/mainwidget/devicePage/lightPanel/buildUpColorShowArea.h"
#include "ui/mainwidget/devicePage/keyboardView/dragShowArea.h"
#include "ui/mainwidget/devicePage/keyboardView/keyAccessibleName.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/focusRing.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardKeyTool.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardNavigation.h"
#include "ui/mainwidget/devicePage/keyboardView/sideLightButtonCustom.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Sizes beyond this are not a key of any picture; such entries are shown
// as zero-sized keys and logged.
const int kMaxKeyExtent = 4096;

} // namespace

// buildForm must run first, as the drag areas are added to the m_frame and m_horizontalLayout it
// creates. keyboardNavigation is parented to the page, so it needs no further ownership.
keyboardPage::keyboardPage(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    setAccessibleName(tr("Keyboard"));
    focusRing::attach(this);
    new keyboardNavigation(this);
    m_colorBuildUp = new buildUpColorShowArea(m_frame);
    m_colorBuildUp->hide();
    m_horizontalLayout->addWidget(m_colorBuildUp);
    m_dragArea = new dragShowArea(m_frame);
    m_dragArea->hide();
    m_horizontalLayout->addWidget(m_dragArea);
    connect(m_dragArea, &dragShowArea::sigDragArea, this, &keyboardPage::onScaledDragArea);
    connect(m_dragArea, &dragShowArea::sigDragAreaMousePress, this, &keyboardPage::onDragAreaMousePress);
    // Above the frame and the rubber band (it draws the band too), and above
    // the keys once they are made (see stackLayers).
    m_canvas = new keyCapCanvas(this);
    // The drag area's band is painted by the page in paintRubberBand; a band change only asks the
    // canvas to redraw the drag area's rectangle.
    m_dragArea->setDrawnByHost(true);
    connect(m_dragArea, &dragShowArea::sigBandChanged, this,
            [this] { m_canvas->redrawArea(QRect(m_dragArea->mapTo(this, QPoint()), m_dragArea->size())); });
    m_canvas->setGeometry(rect());
    m_canvas->raise();
    // The canvas covers the page and paints all of it: Qt paints nothing
    // beneath the page (the picture, the frames around it) when keys change.
    setAttribute(Qt::WA_OpaquePaintEvent);
    applyThemeStyle();
}

keyboardPage::keyboardPage(int, QWidget *parent)
    : keyboardPage(parent)
{
}

keyboardPage::~keyboardPage()
{
    // Tips are top-level windows without a parent.
    qDeleteAll(m_openTips);
    // The current tip is deleted separately only when it is not already among the open tips, so no
    // tip is deleted twice.
    if (m_currentTip && !m_openTips.contains(m_currentTip))
        delete m_currentTip;
}

void keyboardPage::buildForm()
{
    setObjectName(QStringLiteral("keyboardPage"));
    resize(556, 315);
    setStyleSheet(QStringLiteral("#keyboardPage{background-color: rgb(249, 249, 249); border: 0px;}"
                                 "#frame{border: 0px;}"));
    setWindowTitle(tr("Form"));
    m_verticalLayout = new QVBoxLayout(this);
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_verticalLayout->setSpacing(0);
    m_verticalLayout->setContentsMargins(10, 10, 10, 10);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    m_frame->setLineWidth(0);
    m_verticalLayout->addWidget(m_frame);
    m_horizontalLayout = new QHBoxLayout(m_frame);
    m_horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_horizontalLayout->setContentsMargins(0, 0, 0, 0);
    // StrongFocus lets the page take Tab and click focus; keyboardNavigation then decides whether
    // a key receives it.
    setFocusPolicy(Qt::StrongFocus);
}

void keyboardPage::setModel(const QString &model)
{
    m_model = model;
    loadKeyboardInfo(model);
}

void keyboardPage::setModel(const QString &model, int)
{
    setModel(model);
}

void keyboardPage::loadKeyboardInfo(const QString &model)
{
    // The file is read from configDir beside the executable when user configuration is on, else
    // from the resources.
    const QString fileName = QStringLiteral("KeyInfo_") + model + QStringLiteral(".config");
    QString path;
    if (DDataManager::getInstance()->isUserConfig())
        path = AppPaths::besideExecutable(QStringLiteral("configDir/") + fileName);
    else
        path = QStringLiteral(":/images/configDir/") + fileName;

    bool ok = false;
    const QByteArray text = layoutReader::readFile(path, &ok);
    // An unreadable file leaves an empty page. The parse is skipped, so sigKeyboardAlreadyLoad is
    // not emitted.
    if (!ok) {
        DDataManager::getInstance()->writeLog(lcUi(), QStringLiteral("Layout %1 missing or unreadable").arg(path));
        clearLayout();
        return;
    }
    parseKeyboardInfo(text);
}

// Gives the notch passed to setSpecialEnterShape for the model's special Enter key, with (10,30)
// for every model not listed.
QPoint keyboardPage::enterNotchForModel(const QString &model)
{
    static const QStringList notch9x23 = {QStringLiteral("KBD21"), QStringLiteral("KBD22"), QStringLiteral("KBD24"),
                                          QStringLiteral("KBD88"), QStringLiteral("KBD108"), QStringLiteral("KBD51"),
                                          QStringLiteral("KBD52"), QStringLiteral("KBD50"), QStringLiteral("KBD48")};
    if (notch9x23.contains(model))
        return QPoint(9, 23);
    if (model == QLatin1String("KBD59") || model == QLatin1String("KBD58"))
        return QPoint(10, 28);
    if (model == QLatin1String("KBD38") || model == QLatin1String("KBD33"))
        return QPoint(8, 22);
    if (model == QLatin1String("KBD31"))
        return QPoint(8, 26);
    return QPoint(10, 30);
}

// Order matters: tips and the current key go first, and both selection lists are cleared before
// their buttons are deleted. Each matrix slot is set back to nullptr, which the loops elsewhere
// rely on to skip empty places.
void keyboardPage::clearLayout()
{
    hideKeyTips();
    m_currentKey = nullptr;
    m_selection.clear();
    m_allSelected.clear();
    m_keyMap.clear();
    for (auto &row : keyButtons) {
        for (keyboardButCustom *&button : row) {
            delete button;
            button = nullptr;
        }
    }
    qDeleteAll(m_sideLeds);
    m_sideLeds.clear();
    m_overlapsStale = true;
    redrawAllCaps();
}

bool keyboardPage::parseKeyboardInfo(const QByteArray &text)
{
    // The flags are reset before parsing, so a failed parse leaves all three off.
    m_sideLight = false;
    m_onboard = false;
    m_specialEnter = false;
    clearLayout();

    keyboardLayout layout;
    if (!layoutReader::parseKeyboard(text, &layout)) {
        DDataManager::getInstance()->writeLog(lcUi(), QStringLiteral("The layout of %1 does not parse").arg(m_model));
        applyKeyThemeColors();
        return false;
    }
    // Starts from what the reader skipped; entries dropped below are appended and all are logged
    // in one pass.
    QStringList skipped = layout.skipped;

    if (layout.hasKeyboard) {
        // Each feature is on only when its field equals exactly 1.
        m_sideLight = layout.desc.sideLightHave == 1;
        m_onboard = layout.desc.supportOnboard == 1;
        m_specialEnter = layout.desc.specialEnterKey == 1;
    }

    // Side dots are made only when the model has side light and the file has their row. Rounded
    // drawing also needs a listed model, a valid dot and the dot's own flag.
    if (m_sideLight && layout.hasSideLedRow) {
        const bool roundedModel = QStringList{QStringLiteral("KBD47"), QStringLiteral("KBD48"), QStringLiteral("KBD49"),
                                              QStringLiteral("KBD50"), QStringLiteral("KBD51"), QStringLiteral("KBD52")}
                                      .contains(m_model);
        for (const sideLedLayoutInfo &led : qAsConst(layout.sideLeds)) {
            auto *dot = new sideLightButtonCustom(this);
            // Sizes are clamped to 0..kMaxKeyExtent; positions are used as read.
            const int w = qBound(0, led.Width, kMaxKeyExtent);
            const int h = qBound(0, led.Height, kMaxKeyExtent);
            dot->setButtonSize(w, h);
            dot->setGeometry(led.PosX + m_keyOffsetX, led.PosY + m_keyOffsetY, w, h);
            dot->setPosition(led.PosX + m_keyOffsetX, led.PosY + m_keyOffsetY);
            dot->setIndexAndStatus(led.Index, led.validStatus);
            dot->setRounded(roundedModel && led.validStatus && led.isDrawRounded);
            // Hidden until setSideLightVisible shows the valid dots.
            dot->hide();
            m_sideLeds.append(dot);
        }
    }

    const QPoint notch = enterNotchForModel(m_model);
    // Layout rows are numbered from 1 and matrix rows from 0. Entries past kColumns in a row are
    // logged and never made.
    for (int n = 1; n <= kRows; ++n) {
        const QList<keyLayoutInfo> &row = layout.rows[n];
        if (row.size() > kColumns)
            skipped << QStringLiteral("EveryKeyInfo_Row0%1: %2 entries beyond the 22 columns").arg(n).arg(row.size() - kColumns);
        for (int i = 0; i < row.size() && i < kColumns; ++i) {
            const keyLayoutInfo &key = row.at(i);
            QString legend = key.Character;
            // These codes take fixed legends in place of the file's character.
            switch (key.Dec) {
            case 52:
            case 504: legend = QStringLiteral("' \""); break;
            case 144:
            case 145: legend = tr("??"); break;
            case 135: legend = QStringLiteral("\\-"); break;
            case 136: legend = QStringLiteral("カタカナ/ひらかな"); break;
            case 137: legend = QStringLiteral("￥|-"); break;
            case 138: legend = QStringLiteral("変換 "); break;
            case 139: legend = QStringLiteral("無変換"); break;
            default: break;
            }

            int width = key.Width;
            int height = key.Height;
            // An out-of-range size or position is logged and makes the key zero-sized, with its
            // position clamped. For example PosX 5000 with width 60 gives a key at 4096 of size
            // 0x0, which navigation, drag selection and cap drawing then pass over.
            if (width < 0 || height < 0 || width > kMaxKeyExtent || height > kMaxKeyExtent
                || qAbs(key.PosX) > kMaxKeyExtent || qAbs(key.PosY) > kMaxKeyExtent) {
                skipped << QStringLiteral("EveryKeyInfo_Row0%1[%2]: place %3,%4 size %5x%6 out of range")
                               .arg(n).arg(i).arg(key.PosX).arg(key.PosY).arg(key.Width).arg(key.Height);
                width = 0;
                height = 0;
            }
            const int posX = qBound(-kMaxKeyExtent, key.PosX, kMaxKeyExtent);
            const int posY = qBound(-kMaxKeyExtent, key.PosY, kMaxKeyExtent);

            auto *button = new keyboardButCustom(this);
            button->setCapHost(this);
            button->setButtonSize(width, height);
            // Only code 40 takes the special-Enter flag, and it gets a shape and notch only when
            // the layout turns the feature on.
            if (key.Dec == 40) {
                button->setSpecialEnter(m_specialEnter);
                if (m_specialEnter) {
                    button->setEnterShape(1);
                    button->setSpecialEnterShape(notch.x(), notch.y());
                }
            }
            button->setGeometry(posX + m_keyOffsetX, posY + m_keyOffsetY, width, height);
            button->setButtonPos(posX + m_keyOffsetX, posY + m_keyOffsetY);
            button->setSelectStatus(false, false);
            button->setKeyInfo(key.Dec, legend);
            button->setRowColumn(n - 1, i);
            // A repeated nonzero code is logged. insert then replaces the map entry, so the later
            // key owns the code, while the earlier one stays in the matrix. Repeated code-0
            // placeholders are not logged.
            if (key.Dec != 0 && m_keyMap.contains(key.Dec)) {
                skipped << QStringLiteral("EveryKeyInfo_Row0%1[%2]: key code %3 already used at %4,%5")
                               .arg(n).arg(i).arg(key.Dec)
                               .arg(m_keyMap.value(key.Dec)->getRow()).arg(m_keyMap.value(key.Dec)->getColumn());
            }
            m_keyMap.insert(key.Dec, button);
            connect(button, &keyboardButCustom::clicked, this, &keyboardPage::onKeyButtonClicked);
            connect(button, &keyboardButCustom::sigCustomButMouseEnter, this, &keyboardPage::onCustomButMouseEnter);
            connect(button, &keyboardButCustom::sigCustomButMouseLeave, this, &keyboardPage::onCustomButMouseLeave);
            button->show();
            keyButtons[n - 1][i] = button;
        }
    }

    for (const QString &line : qAsConst(skipped))
        DDataManager::getInstance()->writeLog(lcUi(), QStringLiteral("Layout of %1 skipped: %2").arg(m_model, line));
    // Run after every key exists, so the canvas ends up above all of them.
    stackLayers();

    updateKeyNames();
    // Keys are made at layout size; a page already scaled rescales them at once.
    if (!qFuzzyCompare(m_scale, 1.0))
        placeKeys();
    // Emitted once the keys are shown and stacked, so keyboardNavigation::keysBuilt finds them all
    // with nonzero size and not hidden.
    emit sigKeyboardAlreadyLoad();
    applyKeyThemeColors();
    return true;
}

// One place per map entry, so with a repeated code the last key's row and column are given.
QMap<int, keyMatrixInfo> keyboardPage::getKeyMatrixMap() const
{
    QMap<int, keyMatrixInfo> places;
    for (auto it = m_keyMap.constBegin(); it != m_keyMap.constEnd(); ++it) {
        keyMatrixInfo place;
        place.row = it.value()->getRow();
        place.column = it.value()->getColumn();
        places.insert(it.key(), place);
    }
    return places;
}

void keyboardPage::applyKeyThemeColors()
{
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    // Without a loaded theme the keys keep their built-in colours.
    using themeColorText::toColor;
    // An empty theme entry falls back to the fixed colours; both are fully opaque.
    const QColor clicked = theme.DeviceKeyClickedColor.isEmpty() ? QColor(255, 128, 0)
                                                                 : toColor(theme.DeviceKeyClickedColor, 255);
    const QColor haveCustom = theme.DeviceKeyHaveCustomColor.isEmpty() ? QColor(255, 49, 53)
                                                                       : toColor(theme.DeviceKeyHaveCustomColor, 255);
    for (auto &row : keyButtons) {
        for (keyboardButCustom *button : row) {
            if (button)
                button->setThemeColors(clicked, haveCustom);
        }
    }
}

// Reads tip font and accent colour for later tips. The band takes the same colour as keys with
// custom colour, key colours are applied only once keys exist, and the canvas is told its backdrop
// changed.
void keyboardPage::applyThemeStyle()
{
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    m_tipFont = theme.TextFont;
    m_accentColour = theme.TextCheckedColor;
    if (!theme.DeviceKeyHaveCustomColor.isEmpty()) {
        const QColor band = themeColorText::toColor(theme.DeviceKeyHaveCustomColor);
        m_dragArea->setAreaColor(band.red(), band.green(), band.blue());
    }
    if (!m_keyMap.isEmpty())
        applyKeyThemeColors();
    // The theme also paints what lies beneath the keys.
    backdropChanged();
}

void keyboardPage::backdropChanged()
{
    m_canvas->backdropChanged();
}

void keyboardPage::setProfileInfo(const QString &profilePath, const QString &secondText, xmlInterface *xml)
{
    m_profilePath = profilePath;
    m_secondText = secondText;
    m_xml = xml;
    updateKeyNames();
}

void keyboardPage::setProfileIndex(int index)
{
    m_profileIndex = index;
    updateKeyNames();
}

void keyboardPage::setKeyNameMap(const QMap<int, QString> &map)
{
    m_keyNameMap = map;
    updateKeyNames();
}

void keyboardPage::updateKeyNames()
{
    // Coalesced: loading a device sets the file, the profile and the names in a row.
    if (m_keyNamesPending)
        return;
    m_keyNamesPending = true;
    QMetaObject::invokeMethod(this, &keyboardPage::applyKeyNames, Qt::QueuedConnection);
}

void keyboardPage::applyKeyNames()
{
    // Cleared first, so a setter called during or after this run queues a new one.
    m_keyNamesPending = false;
    QMap<int, QString> legends;
    for (auto it = m_keyMap.cbegin(); it != m_keyMap.cend(); ++it)
        legends.insert(it.key(), it.value()->getKeyCharacter());
    const QMap<int, QString> names =
        keyAccessibleNames(legends, m_xml, QFile::encodeName(m_profilePath), m_profileIndex, m_keyNameMap);
    // Every key of the matrix, also one whose code another key took in the map.
    for (auto &row : keyButtons)
        for (keyboardButCustom *key : row)
            if (key)
                key->setAccessibleName(m_keyMap.value(key->getKeyDec()) == key
                                           ? names.value(key->getKeyDec())
                                           : keyAccessibleName(key->getKeyCharacter(), -1, QString(), QString()));
}

bool keyboardPage::event(QEvent *event)
{
    // A polish or style change can reset the attribute, so it is set again after base handling.
    const bool handled = QWidget::event(event);
    // Kept opaque whatever a style sheet's polish makes of it (see the
    // constructor).
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

void keyboardPage::changeEvent(QEvent *event)
{
    // Retranslates the page name, recomputes key names and redraws every cap, as legends can be
    // translated.
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(tr("Keyboard"));
        updateKeyNames();
        refreshAllCaps();
    }
    QWidget::changeEvent(event);
}

void keyboardPage::setLightEditMode(bool on)
{
    m_lightEditMode = on;
    // Tips are closed on entry; while the mode is on, hover does not open new ones.
    if (on)
        hideKeyTips();
}

void keyboardPage::setDragSelectEnabled(bool on)
{
    // Turning drag selection off hides the band area and drops the current selection. Each key's
    // drag mode follows the flag.
    m_dragSelectEnabled = on;
    if (on) {
        m_dragArea->show();
    } else {
        m_dragArea->hide();
        clearDragSelection();
    }
    for (auto &row : keyButtons) {
        for (keyboardButCustom *button : row) {
            if (button)
                button->setDragMode(on);
        }
    }
}

void keyboardPage::setKeyStatusDisplay(bool selected, bool show)
{
    for (auto &row : keyButtons) {
        for (keyboardButCustom *button : row) {
            if (button)
                button->setShowStatus(show);
        }
    }
    // The show flag can change every key's look, so all caps are redrawn before the current key
    // takes the given selected state.
    redrawAllCaps();
    if (m_currentKey)
        m_currentKey->setSelectStatus(selected, true);
}

void keyboardPage::clearCurrentKey()
{
    if (m_currentKey)
        m_currentKey->setSelectStatus(false, true);
    m_currentKey = nullptr;
}

void keyboardPage::hideKeyTips()
{
    // The list is copied and emptied first, then each tip is hidden and deleted later, so no tip
    // is freed while its own events are pending.
    const QList<ArrowWidget *> tips = m_openTips;
    m_openTips.clear();
    for (ArrowWidget *tip : tips) {
        if (tip == m_currentTip)
            m_currentTip = nullptr;
        tip->hide();
        tip->deleteLater();
    }
}

void keyboardPage::setSideLightVisible(bool show)
{
    // Does nothing for a model without side light; otherwise only dots with valid status 1 can be
    // shown.
    if (!m_sideLight)
        return;
    for (sideLightButtonCustom *dot : qAsConst(m_sideLeds))
        dot->setVisible(show && dot->getValidStatus() == 1);
}

void keyboardPage::clearDragSelection()
{
    m_selection.clear();
    // m_allSelected includes every key of m_selection, so clearing it deselects them all.
    for (keyboardButCustom *button : qAsConst(m_allSelected)) {
        button->setSelectStatus(false, true);
        button->setDragSelected(false);
    }
    m_allSelected.clear();
}

bool keyboardPage::setSelectedKeysColor(int red, int green, int blue)
{
    if (m_selection.isEmpty())
        return false;
    // Components are clamped and alpha is fixed at 180: (300,-5,128) becomes (255,0,128,180). The
    // signal is sent once after all keys are coloured.
    const QColor colour(qBound(0, red, 255), qBound(0, green, 255), qBound(0, blue, 255), 180);
    for (keyboardButCustom *button : qAsConst(m_selection)) {
        button->setCustomColor(colour);
        button->refreshCap();
    }
    emit sigUpdateCustomLight();
    return true;
}

void keyboardPage::updateColorBuildUp(const QList<double> &positions, const QList<QColor> &colors)
{
    m_colorBuildUp->setColorStops(positions, colors);
}

void keyboardPage::onKeyButtonClicked()
{
    // A sender that is not a keyboardButCustom gives nullptr, which keyClicked ignores.
    keyClicked(qobject_cast<keyboardButCustom *>(sender()));
}

void keyboardPage::keyClicked(keyboardButCustom *button)
{
    if (!button)
        return;
    // In light edit mode a click toggles the key in the selection, and only while drag selection
    // is enabled. A deselected key stays in m_allSelected.
    if (m_lightEditMode) {
        if (!m_dragSelectEnabled)
            return;
        if (button->isSelected()) {
            m_selection.removeAll(button);
            button->setSelectStatus(false, true);
        } else {
            button->setSelectStatus(true, true);
            m_selection.append(button);
            if (!m_allSelected.contains(button))
                m_allSelected.append(button);
        }
        return;
    }

    const int code = button->getKeyDec();
    QString legend = button->getKeyCharacter();
    legend.remove(QLatin1Char('"'));
    // Clicking the current key, a key whose legend is Fn once quotes are removed, or code -10
    // changes nothing; the model check below adds three codes for KBD05.
    if (button == m_currentKey || legend == QLatin1String("Fn") || code == -10)
        return;
    if (m_model == QLatin1String("KBD05") && (code == 38 || code == 39 || code == 41))
        return;
    if (m_currentKey)
        m_currentKey->setSelectStatus(false, true);
    button->setSelectStatus(true, true);
    m_currentKey = button;
    // The legend sent is the stored one, quotes included.
    emit sigKeyboardClicked(code, button->getKeyCharacter());
}

void keyboardPage::onCustomButMouseEnter()
{
    if (m_lightEditMode)
        return;
    auto *button = qobject_cast<keyboardButCustom *>(sender());
    if (!button)
        return;
    // A tip left over from a key the pointer never left properly goes first.
    if (m_currentTip)
        onCustomButMouseLeave();

    const int code = button->getKeyDec();
    auto *tool = new keyboardKeyTool;
    tool->setProfileInfo(m_profilePath, m_secondText, m_xml, m_profileIndex, m_keyNameMap);
    // Code -10, and code 41 on KBD05, get the theme's accent colour; all other keys use light grey
    // text.
    if (code == -10 || (m_model == QLatin1String("KBD05") && code == 41)) {
        tool->setTextStyle(QStringLiteral("color: rgb(%2); font: bold 12pt \"%1\";").arg(m_tipFont, m_accentColour));
    } else {
        tool->setTextStyle(QStringLiteral("color: rgb(245, 245, 245); font: bold 12pt \"%1\";").arg(m_tipFont));
    }
    QString legend = button->getKeyCharacter();
    legend.remove(QLatin1Char('"'));
    if (code == 52)
        legend = QStringLiteral("' \"");
    tool->setKeyInfo(m_model, code, legend);
    tool->setWindowOpacity(1);

    // The tip has no parent; it is tracked in m_openTips and freed by hideKeyTips, the leave
    // handler or the destructor.
    auto *tip = new ArrowWidget(1);
    tip->setSize(230, 120);
    tip->setArrowStartX(108);
    tip->setCenterWidget(tool);
    const QPoint bottomCentre = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    // Centres the 230x120 tip over the key with its bottom at the key's top. A 40x40 key at global
    // 200,300 gives bottomCentre 220,340 and a tip at 105,180, reaching down to 300.
    tip->move(bottomCentre - QPoint(115, button->height() + 120));
    tip->show();
    m_openTips.append(tip);
    m_currentTip = tip;
}

void keyboardPage::onCustomButMouseLeave()
{
    // Only the current tip closes, and it is deleted later rather than at once.
    if (m_lightEditMode || !m_currentTip)
        return;
    ArrowWidget *tip = m_currentTip;
    m_currentTip = nullptr;
    m_openTips.removeAll(tip);
    tip->hide();
    tip->deleteLater();
}

void keyboardPage::onDragArea(int startX, int startY, int endX, int endY)
{
    // Every key selected since the last clear is deselected first, so a new band replaces the
    // selection instead of adding to it.
    for (keyboardButCustom *button : qAsConst(m_allSelected)) {
        button->setSelectStatus(false, true);
        button->setDragSelected(false);
    }
    qCDebug(lcUi).noquote() << QStringLiteral("startX:%1 startY:%2 endX:%3 endY:%4")
                                   .arg(startX).arg(startY).arg(endX).arg(endY);
    m_selection.clear();

    // The corners may come in any order. Start 100,50 and end 20,10 give left 20, right 100, top
    // 10, bottom 50.
    const int left = qMin(startX, endX);
    const int right = qMax(startX, endX);
    const int top = qMin(startY, endY);
    const int bottom = qMax(startY, endY);
    // Walks m_keyMap, so a key whose code a later key took is never drag-selected.
    for (auto it = m_keyMap.constBegin(); it != m_keyMap.constEnd(); ++it) {
        keyboardButCustom *button = it.value();
        // Placeholders (code 0, no size) are no keys and cannot be coloured.
        if (it.key() == 0 || button->buttonWidth() <= 0 || button->buttonHeight() <= 0)
            continue;
        // A key is chosen by its top-left corner alone; the rest of it may lie outside the band.
        const int x = button->getPosX() + m_keyOffsetX;
        const int y = button->getPosY() + m_keyOffsetY;
        if (x < left || x > right || y < top || y > bottom)
            continue;
        button->setSelectStatus(true, true);
        button->setDragSelected(true);
        m_selection.append(button);
        if (!m_allSelected.contains(button))
            m_allSelected.append(button);
    }
}

void keyboardPage::onDragAreaMousePress()
{
}

void keyboardPage::stackLayers()
{
    // The canvas over the keys: they draw nothing, and the pointer passes the
    // canvas to them. Qt then looks at none of them when the canvas repaints,
    // as nothing beneath an opaque widget is painted. The side dots draw
    // themselves, over the canvas.
    m_canvas->raise();
    for (sideLightButtonCustom *dot : qAsConst(m_sideLeds))
        dot->raise();
}

// Hidden or zero-sized keys are ignored. For the others, the canvas gathers the changed rectangle
// and the key is queued for composeFrame.
void keyboardPage::keyCapChanged(keyboardButCustom *key)
{
    // The canvas gathers the keys changed until the event loop next runs.
    if (key->width() > 0 && key->height() > 0 && !key->isHidden()) {
        markCapStale(key);
        m_canvas->capChanged(key->geometry());
    }
}

void keyboardPage::keyCapStale(keyboardButCustom *key)
{
    // Queues the cap without asking the canvas to repaint; it is drawn with the next frame.
    if (key->width() > 0 && key->height() > 0)
        markCapStale(key);
}

void keyboardPage::paintEvent(QPaintEvent *)
{
}

void keyboardPage::markCapStale(keyboardButCustom *key)
{
    if (m_allCapsStale)
        return;
    // Past kStaleCaps queued keys the list is dropped and the next frame redraws the whole page. A
    // key may be queued more than once.
    if (m_staleCaps.size() >= kStaleCaps) {
        m_allCapsStale = true;
        m_staleCaps.clear();
        return;
    }
    m_staleCaps.append(key);
}

void keyboardPage::redrawAllCaps()
{
    // Drops the queue and redraws the whole canvas.
    m_allCapsStale = true;
    m_staleCaps.clear();
    m_canvas->redraw(m_canvas->rect());
}

bool keyboardPage::overlapsAnotherKey(keyboardButCustom *key)
{
    // Rebuilt only when a layout change or rescale marked it stale, by comparing every pair of
    // keys. Rectangles that merely touch do not intersect and are not counted.
    if (m_overlapsStale) {
        m_overlapping.clear();
        QVector<keyboardButCustom *> keys;
        for (auto &row : keyButtons)
            for (keyboardButCustom *button : row)
                if (button)
                    keys.append(button);
        for (int i = 0; i < keys.size(); ++i)
            for (int j = i + 1; j < keys.size(); ++j)
                if (keys[i]->geometry().intersects(keys[j]->geometry())) {
                    m_overlapping.insert(keys[i]);
                    m_overlapping.insert(keys[j]);
                }
        m_overlapsStale = false;
    }
    return m_overlapping.contains(key);
}

// areas is a copy, so stale keys can be added to it. A full redraw replaces it by the whole page.
void keyboardPage::composeFrame(QImage &frame, const QImage &backdrop, QVector<QRect> areas)
{
    if (m_allCapsStale) {
        areas = {rect()};
    } else {
        // A key alone in its rectangle, away from the band, in the lighting
        // preview: drawn straight over the backdrop, every pixel of its
        // rectangle; any other as part of an area.
        const QRect band = rubberBandRect();
        // The direct path reads backdrop and frame as 32-bit pixels with the frame's stride. It
        // therefore needs a device pixel ratio of 1, a 32-bit frame and a backdrop of the same
        // format and size.
        const bool straight = qFuzzyCompare(frame.devicePixelRatioF(), 1.0) && frame.depth() == 32
            && backdrop.format() == frame.format() && backdrop.size() == frame.size();
        m_previewCaps.clear();
        for (keyboardButCustom *key : qAsConst(m_staleCaps)) {
            const QRect rect = key->geometry();
            if (rect.isEmpty() || key->isHidden())
                continue;
            // A cap is drawn directly only if nothing else shares its pixels: no other key, no
            // band, no queued area, and it lies wholly in the frame. It also needs previewRows to
            // succeed; otherwise its rectangle becomes an ordinary area.
            if (straight && !overlapsAnotherKey(key) && !rect.intersects(band) && frame.rect().contains(rect)
                && std::none_of(areas.cbegin(), areas.cend(), [&](const QRect &a) { return a.intersects(rect); })) {
                m_previewCaps.emplace_back();
                previewCap &cap = m_previewCaps.back();
                cap.rect = rect;
                if (key->previewRows(&cap.rows))
                    continue;
                m_previewCaps.pop_back();
            }
            areas.append(rect);
        }
        drawPreviewCaps(frame, backdrop);
    }
    // The stale state is reset on both paths, so each change is drawn once.
    m_allCapsStale = false;
    m_staleCaps.clear();
    if (areas.isEmpty())
        return;
    // An area: the backdrop, the band and every cap in it, in the keys' order.
    QPainter painter(&frame);
    for (const QRect &area : qAsConst(areas)) {
        const QRect shown = area & rect();
        if (shown.isEmpty())
            continue;
        painter.setClipRect(shown);
        // Source mode replaces the area's old pixels with the backdrop; then band and caps blend
        // over it.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(), backdrop);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        paintRubberBand(painter);
        // Caps are drawn in matrix order, so where keys overlap the later row or column lies on
        // top.
        for (auto &row : keyButtons) {
            for (keyboardButCustom *button : row) {
                if (!button || button->isHidden() || !shown.intersects(button->geometry()))
                    continue;
                const QImage cap = button->capImage();
                if (!cap.isNull())
                    painter.drawImage(button->geometry().topLeft(), cap);
            }
        }
    }
}

// Sweeps the frame row by row. Caps sorted by top join the active set when y reaches their top and
// leave once y passes their bottom, and the active set is kept sorted by left. Example: A spanning
// rows 10..19 and B spanning 15..24 are both drawn on rows 15..19, and the loop ends at row 25
// with none left. Rows with no active cap are jumped over.
void keyboardPage::drawPreviewCaps(QImage &frame, const QImage &backdrop)
{
    // Row by row of the frame, each row's caps from left to right: the
    // backdrop is read, and the frame written, along their lines.
    std::vector<const previewCap *> &order = m_capOrder;
    order.clear();
    for (const previewCap &cap : m_previewCaps)
        order.push_back(&cap);
    std::sort(order.begin(), order.end(), [](const previewCap *a, const previewCap *b) {
        return a->rect.top() != b->rect.top() ? a->rect.top() < b->rect.top() : a->rect.left() < b->rect.left();
    });
    // The backdrop shares the frame's stride, as the direct path requires equal format and size.
    const qsizetype stride = frame.bytesPerLine();
    const uchar *from = backdrop.constBits();
    uchar *to = frame.bits();
    std::vector<const previewCap *> &active = m_activeCaps;
    active.clear();
    size_t next = 0;
    const size_t count = order.size();
    for (int y = count ? order.front()->rect.top() : 0; next < count || !active.empty(); ++y) {
        if (active.empty() && order[next]->rect.top() > y)
            y = order[next]->rect.top();
        bool added = false;
        while (next < count && order[next]->rect.top() <= y) {
            active.push_back(order[next++]);
            added = true;
        }
        active.erase(std::remove_if(active.begin(), active.end(), [y](const previewCap *c) { return c->rect.bottom() < y; }),
                     active.end());
        if (added)
            std::sort(active.begin(), active.end(),
                      [](const previewCap *a, const previewCap *b) { return a->rect.left() < b->rect.left(); });
        const auto *below = reinterpret_cast<const uint *>(from + y * stride);
        auto *line = reinterpret_cast<uint *>(to + y * stride);
        for (const previewCap *cap : active)
            cap->rows.shape->drawPreviewRow(cap->rows, y - cap->rect.top(), below + cap->rect.left(),
                                           line + cap->rect.left());
    }
}

QRect keyboardPage::rubberBandRect() const
{
    // Empty unless the band is shown and being dragged; otherwise it is in page coordinates.
    if (m_dragArea->isHidden() || !m_dragArea->isDragging())
        return QRect();
    return QRect(m_dragArea->mapTo(this, QPoint()), m_dragArea->size());
}

void keyboardPage::paintRubberBand(QPainter &painter)
{
    const QRect band = rubberBandRect();
    if (band.isEmpty())
        return;
    painter.save();
    // The band's clip is intersected with the area's clip, and save/restore give the area's clip
    // and transform back for the caps.
    painter.setClipRect(band, Qt::IntersectClip);
    painter.translate(band.topLeft());
    m_dragArea->paintBand(painter);
    painter.restore();
}

void keyboardPage::refreshAllCaps()
{
    // Every cap image is dropped before the full redraw, so each one is rebuilt.
    for (auto &row : keyButtons) {
        for (keyboardButCustom *button : row) {
            if (button)
                button->invalidateCap();
        }
    }
    redrawAllCaps();
}

void keyboardPage::setViewScale(qreal scale)
{
    // Zero, negative or unchanged scales are ignored. The margin follows the scale: 1.5 gives 15.
    if (scale <= 0 || qFuzzyCompare(scale, m_scale))
        return;
    m_scale = scale;
    const int margin = qRound(10 * m_scale);
    m_verticalLayout->setContentsMargins(margin, margin, margin, margin);
    placeKeys();
}

// Keys keep their layout positions and are moved to them times the scale; position 101 at scale
// 1.5 goes to qRound(151.5) = 152. Geometry changes, so the overlap cache is marked stale and
// everything is redrawn.
void keyboardPage::placeKeys()
{
    const auto scaled = [this](int v) { return qRound(v * m_scale); };
    m_overlapsStale = true;
    for (auto &row : keyButtons) {
        for (keyboardButCustom *button : row) {
            if (!button)
                continue;
            button->setViewScale(m_scale);
            button->move(scaled(button->getPosX()), scaled(button->getPosY()));
        }
    }
    for (sideLightButtonCustom *dot : qAsConst(m_sideLeds)) {
        dot->setFixedSize(scaled(dot->buttonWidth()), scaled(dot->buttonHeight()));
        dot->move(scaled(dot->getPosition().x()), scaled(dot->getPosition().y()));
    }
    redrawAllCaps();
}

void keyboardPage::onScaledDragArea(int startX, int startY, int endX, int endY)
{
    // The band lies in the frame, inside the page's margin: back to the
    // page's pixels, to the layout's, and into the band's layout pixels.
    const int margin = qRound(10 * m_scale);
    // Scale 2 gives margin 20: band x 180 becomes (180+20)/2 - 10 = 90. At scale 1 a value passes
    // through unchanged.
    const auto unscale = [&](int v) { return qRound((v + margin) / m_scale) - 10; };
    onDragArea(unscale(startX), unscale(startY), unscale(endX), unscale(endY));
}

void keyboardPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The canvas must keep covering the whole page, as nothing beneath it is painted.
    m_canvas->setGeometry(rect());
}
