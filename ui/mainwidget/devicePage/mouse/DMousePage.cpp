/*
 * Draws the mouse's button map: the scaled mouse picture in the centre, and for each button in the
 * model's layout description a bent line from the button to a caption, with dots at both ends.
 * Eight push buttons in one exclusive QButtonGroup hold the captions. Index 0, the left click, and
 * indices 6 and 7 are disabled, and the others appear only when the description lists them.
 * loadMouseInfo fills m_entries and m_entryByIndex; after that, placeCaptions positions the
 * captions on every resize or caption change and paintEvent draws the lines, and before a
 * successful load both do nothing. A click emits sigMouseButtonClicked and highlights that
 * button's line, and setButtonAssignInfo turns a stored key function into its caption.
 */
#include "ui/mainwidget/devicePage/mouse/DMousePage.h"
#include "ui/mainwidget/focusRing.h"
#include "ui/mainwidget/pressableButtonGroup.h"
#include "ui/mainwidget/textFitting.h"
#include "ui_DMousePage.h"

#include "core/DDataManager.h"
#include "platform/log/logCategories.h"
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"   // lcUi
#include "core/appPaths.h"
#include "ui/mainwidget/devicePage/mouse/mouseViewTheme.h"
#include "core/xmlInterface.h"

#include <QButtonGroup>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>

#include <cstdlib>
#include <memory>

using mouseViewTheme::boldFont;
using mouseViewTheme::css;

namespace {

// A number of a binding's text as atoi reads it: leading digits, else 0.
int leadingNumber(const char *text)
{
    // Null gives 0, and atoi reads only leading digits, so "12abc" gives 12 and "x" gives 0, which
    // lands such text in the case for 0.
    return text ? std::atoi(text) : 0;
}

} // namespace

QString DMousePage::picturePath(const QString &model)
{
    // For model "M1" this is images/hidImages/Keyboard_M1.png beside the executable.
    return AppPaths::besideExecutable(QStringLiteral("images/hidImages/Keyboard_") + model + QStringLiteral(".png"));
}

DMousePage::DMousePage(QString model, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMousePage)
    , m_model(model)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    // As wide as the room it is given (the picture and its lines centred):
    // the captions beside them take the width there is.
    setFixedHeight(kDesignSize.height());
    // The description's coordinates are for the design width; when the page is wider, designOffset
    // shifts them so the drawing stays centred.
    setMinimumWidth(kDesignSize.width());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Loaded and scaled to its frame once: painting only copies it.
    const QString path = picturePath(model);
    // A missing picture is logged and the page paints without it, since m_picture stays null.
    // Otherwise it is scaled once to pictureRect's size, which is always 100 by 180.
    if (!m_picture.load(path))
        DDataManager::getInstance()->writeLog(lcUi(), QStringLiteral("Picture %1 missing").arg(path));
    else
        m_picture = m_picture.scaled(pictureRect().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_defaultCaptions = defaultCaptions();
    m_captionFont = QFont();
    m_captionFont.setPointSize(10);

    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    // Each button's group id equals its position, so idClicked hands onCurMouseIndexChanged the
    // position directly.
    for (int i = 0; i < 8; ++i) {
        auto *b = new QPushButton(m_defaultCaptions.at(i), this);
        // The left-click button is neither checkable nor enabled, so the exclusive group never
        // checks it.
        if (i == 0) {
            b->setObjectName(QStringLiteral("Pushbutton_leftMouse"));
            b->setEnabled(false);
            b->setCheckable(false);
            b->setStyleSheet(QStringLiteral("QPushButton#Pushbutton_leftMouse{color: rgb(105, 105, 105);"
                                            "font: bold 10pt \"Microsoft YaHei\";background-color: transparent;}"));
        } else {
            b->setObjectName(QStringLiteral("pushButton_Mouse%1").arg(i));
            b->setCheckable(true);
            b->setToolTip(toolTipOf(i, m_defaultCaptions.at(i)));
            // Hidden until loadMouseInfo finds this index in the description.
            b->hide();
            // Positions 6 and 7 cannot be chosen; their tooltip from toolTipOf explains why.
            if (i >= 6)
                b->setEnabled(false);
        }
        b->setFont(m_captionFont);
        m_group->addButton(b, i);
        m_buttons.append(b);
    }
    connect(m_group, &QButtonGroup::idClicked, this, &DMousePage::onCurMouseIndexChanged);
    makeGroupPressable(m_group, QAccessible::RadioButton);
    applyThemeStyle();
    focusRing::attachToAll(this);
}

DMousePage::~DMousePage()
{
    delete ui;
}

QString DMousePage::toolTipOf(int index, const QString &caption) const
{
    // The right side buttons cannot be chosen: the mouse gives them the
    // function of the left side's.
    if (index < 6 || index > 7)
        return caption;
    // Index 6 points at position 2 and index 7 at position 3, so index 6's tooltip names the
    // Forward_L caption.
    const QString shared = defaultCaptions().value(index - 4);
    return caption + QLatin1Char('\n') + tr("Set on %1: this button does what %1 does").arg(shared);
}

QStringList DMousePage::defaultCaptions() const
{
    // The order is the button positions 0 to 7; positions 0 to 3 are the left side, where
    // placeCaptions puts captions left of their line.
    return {tr("Left Click"), tr("Dpi Loop"),    tr("Forward_L"),    tr("Backward_L"),
            tr("Right Click"), tr("Center Click"), tr("Forward_R"), tr("Backward_R")};
}

void DMousePage::setProfilePath(const char *profilePath)
{
    // A null path becomes empty, which captionFor's profile case treats as having no profile file;
    // longer paths are cut to 255 bytes.
    m_profilePath = QByteArray(profilePath ? profilePath : "").left(255);
}

// ---- the description -------------------------------------------------------------

void DMousePage::loadMouseInfo(QString model)
{
    // A failed read or parse returns with m_loaded false and no entries, so placeCaptions and
    // paintEvent do nothing.
    m_loaded = false;
    m_entries.clear();
    m_entryByIndex.clear();
    bool ok = false;
    const QByteArray text = layoutReader::readFile(
        QStringLiteral(":/images/configDir/mouseInfo_") + model + QStringLiteral(".config"), &ok);
    mouseLayout layout;
    if (!ok || !layoutReader::parseMouse(text, &layout)) {
        qCInfo(lcUi) << "no readable mouse description for" << model;
        return;
    }
    // Each part of the description the parser skipped is logged separately, tagged with the model.
    for (const QString &skipped : qAsConst(layout.skipped))
        DDataManager::getInstance()->writeLog(lcUi(), QStringLiteral("Mouse description %1: %2").arg(model, skipped));
    // The caption size and supportEnableXY come only from a description that has its mouse
    // section; otherwise the earlier values stay.
    if (layout.hasMouse) {
        m_captionWidth = layout.desc.showInfoTextWidth;
        m_captionHeight = layout.desc.showInfoTextHeight;
        m_supportEnableXY = layout.desc.supportEnableXY;
    }
    for (const mouseButtonLayoutInfo &entry : qAsConst(layout.buttons)) {
        m_entries.append(entry);
        // A repeated Index replaces the map entry while m_entries keeps both, so paintEvent draws
        // that index once per listing, each time with the last entry's geometry.
        m_entryByIndex.insert(entry.Index, entry);
        // Entries outside 0 to 7 are still drawn but have no button to show.
        if (entry.Index >= 0 && entry.Index <= 7)
            m_buttons.at(entry.Index)->show();
    }
    m_loaded = true;
    placeCaptions();
    update();
    emit sigMouseInfoAlreadyLoad();
}

void DMousePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Both the offset and the room on the right side depend on the width, so every resize places
    // the captions again.
    placeCaptions();
}

void DMousePage::placeCaptions()
{
    if (!m_loaded)
        return;
    for (const mouseButtonLayoutInfo &entry : qAsConst(m_entries)) {
        if (entry.Index < 0 || entry.Index > 7)
            continue;
        // The description's size, or what the caption needs in the font it
        // is drawn in (the style sheet's bold, a taller CJK face), where more.
        QPushButton *b = m_buttons.at(entry.Index);
        b->ensurePolished();
        // An assigned function's caption takes the room from its line's end
        // to the page's edge on its side, in two lines where one is too
        // short; where even two lines need more, the line's level part
        // shortens towards its bend (to a stub) to give it that room, and
        // the caption is cut only beyond that.
        const bool left = entry.Index <= 3;
        const QString whole = m_assignedCaptions.value(entry.Index);
        int end = entry.PosX03;
        // The room runs from the line's end to the page edge, less a 4 px gap on the left or 6 px
        // on the right, and is never below m_captionWidth. For example, with an offset of 50 and
        // PosX03 120 on the left, the room is 166.
        const int roomAtEnd = qMax(left ? end + designOffset() - 4 : width() - end - designOffset() - 6, m_captionWidth);
        if (!whole.isEmpty()) {
            // How much wider the caption's two-line form is than the room; negative when it
            // already fits.
            const int short_ = textFitting::twoLinesWidth(b->font(), whole) - roomAtEnd;
            const int canGive = qMax(0, qAbs(entry.PosX02 - entry.PosX03) - kLineStub);
            // The line can give up its level part (X02 to X03) down to kLineStub. For example, a
            // 40 px level part with a 10 px stub gives at most 30 px, and a caption 50 px too wide
            // still has 20 px cut by inTwoLines. Left ends move right, right ends move left.
            end += (left ? 1 : -1) * qBound(0, short_, canGive);
        }
        // paintEvent draws the line to this end; a caption without an assignment keeps PosX03.
        m_lineEnds.insert(entry.Index, end);
        const int x3 = end + designOffset();
        const int room = qMax(left ? x3 - 4 : width() - x3 - 6, m_captionWidth);
        if (!whole.isEmpty())
            b->setText(textFitting::inTwoLines(b->font(), whole, room));
        const QSize needed = QFontMetrics(b->font()).size(Qt::TextShowMnemonic, b->text());
        // The width is at least m_captionWidth or what the text needs, but never beyond the room.
        // The height is at least m_captionHeight and is centred on PosY03.
        const int w = qMin(qMax(m_captionWidth, needed.width()), room);
        const int h = qMax(m_captionHeight, needed.height());
        // Left captions end 4 px before the line's end; right captions start 6 px after it.
        if (left)
            b->setGeometry(x3 - w - 4, entry.PosY03 - h / 2, w, h);
        else
            b->setGeometry(x3 + 6, entry.PosY03 - h / 2, w, h);
    }
}

int DMousePage::designOffset() const
{
    // Half the extra width, so a page 100 px wider than kDesignSize gives 50; the minimum width
    // keeps this from going negative.
    return (width() - kDesignSize.width()) / 2;
}

QRect DMousePage::pictureRect() const
{
    const QRect c = contentsRect();
    return QRect(c.width() / 2 - 50, c.height() / 2 - 90, 100, 180);
}

void DMousePage::paintEvent(QPaintEvent *)
{
    if (!m_loaded)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen());
    p.setBrush(m_bgColour);
    // The rectangle is grown by 3 px on every side so its outline falls outside the widget and
    // only the background fill shows.
    p.drawRect(rect().adjusted(-3, -3, 3, 3));
    // The picture is drawn before the translation, so it is centred on the real widget rather than
    // in design coordinates.
    if (!m_picture.isNull())
        p.drawPixmap(pictureRect().topLeft(), m_picture);
    // The description's positions are those of the page at its design width.
    p.translate(designOffset(), 0);
    int dotX = 0;
    int dotY = 0;
    for (const mouseButtonLayoutInfo &listed : qAsConst(m_entries)) {
        const mouseButtonLayoutInfo e = m_entryByIndex.value(listed.Index);
        const int x1 = e.PosX01, y1 = e.PosY01, x2 = e.PosX02, y2 = e.PosY02, y3 = e.PosY03;
        // The end placeCaptions chose, or the description's X03 when it chose none.
        const int x3 = m_lineEnds.value(e.Index, e.PosX03);
        const bool selected = m_isSelected && m_selected.Index == e.Index;
        QColor line = m_lineColour;
        QColor dot = m_dotColour;
        // The left click keeps its own colours and never takes the selected colour.
        if (e.Index == 0) {
            line = m_leftLineColour;
            dot = m_leftDotColour;
        } else if (selected) {
            line = dot = m_selectedColour;
        }
        p.setPen(QPen(line, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(x1, y1, x2, y2);
        p.drawLine(x2, y2, x3, y3);
        p.setBrush(dot);
        if (e.Index == 0) {
            // The left click gets fixed 4 px dots and no glow.
            p.drawEllipse(x1, y1 - 1, 4, 4);
            p.drawEllipse(x3 - 3, y3 - 2, 4, 4);
            continue;
        }
        // A fixed shift of the start dot from X01/Y01 for each index; indices 0, 6 and 7 are not
        // shifted.
        static const int startOffsets[8][2] = {{0, 0}, {-1, -1}, {0, -3}, {0, -4}, {-5, -1}, {-1, -2}, {0, 0}, {0, 0}};
        if (e.Index >= 1 && e.Index <= 7) {
            dotX = x1 + startOffsets[e.Index][0];
            dotY = y1 + startOffsets[e.Index][1];
            p.drawEllipse(dotX, dotY, m_dotDiameter, m_dotDiameter);
            // The end dot sits just inside the line's end on the left side and just outside it on
            // the right.
            p.drawEllipse(e.Index <= 3 ? x3 - 3 : x3 + 1, y3 - 2, m_dotDiameter, m_dotDiameter);
        }
        // The selected button's start dot gets a radial glow of radius 6, centred 2 px in from the
        // dot's corner and fading to transparent.
        if (selected) {
            p.setPen(Qt::NoPen);
            const QPointF centre(dotX + 2, dotY + 2);
            QRadialGradient glow(centre, 6, centre);
            glow.setColorAt(0, dot);
            glow.setColorAt(1, Qt::transparent);
            p.setBrush(glow);
            p.drawEllipse(QRectF(centre.x() - 6, centre.y() - 6, 12, 12));
        }
    }
}

void DMousePage::onCurMouseIndexChanged(int selIndex)
{
    // The signal goes out for any index, but the selection and highlight change only for indices
    // the description lists.
    if (selIndex >= 1 && selIndex <= 7)
        m_buttons.at(selIndex)->setChecked(true);
    emit sigMouseButtonClicked(selIndex);
    if (m_entryByIndex.contains(selIndex)) {
        m_selected = m_entryByIndex.value(selIndex);
        m_isSelected = true;
        update();
    }
}

// ---- captions ----------------------------------------------------------------------

void DMousePage::setDefaultButtonTexts()
{
    // Rebuilt in the current language. Dropping the assigned captions also returns every line to
    // its full length at the next placement.
    m_defaultCaptions = defaultCaptions();
    m_assignedCaptions.clear();
    for (int i = 0; i < 8; ++i) {
        m_buttons.at(i)->setText(m_defaultCaptions.at(i));
        if (i > 0)
            m_buttons.at(i)->setToolTip(toolTipOf(i, m_defaultCaptions.at(i)));
    }
    placeCaptions();
}

void DMousePage::setButtonText(int buttonCode, QString text)
{
    const int at = positionOf(buttonCode);
    if (at >= 0) {
        // Text set here is no longer treated as assigned, so it is not fitted into two lines and
        // its line keeps its full length.
        m_assignedCaptions.remove(at);
        m_buttons.at(at)->setText(text);
    }
    placeCaptions();
}

int DMousePage::resetButtonText(int buttonCode)
{
    // A negative position means the code has no button on this page; captions are then only placed
    // again, and the negative value is returned.
    const int at = positionOf(buttonCode);
    if (at >= 0) {
        m_assignedCaptions.remove(at);
        m_buttons.at(at)->setText(defaultCaptions().at(at));
    }
    placeCaptions();
    return at;
}

QString DMousePage::captionFor(const keyFunctionInfo &info) const
{
    // Value and operateType are text and are read as their leading number.
    const int value = leadingNumber(info.Value);
    const QString unknown = tr("Unknow");
    switch (leadingNumber(info.operateType)) {
    case 0:
        // Case 0 is a key, named from m_keyNameMap; an unknown code gives "Unknow".
        return m_keyNameMap.value(value, unknown);
    case 1: {
        // The macro's name from the macro file; empty while there is no store.
        auto name = std::make_unique<macroNameInfo>();
        if (m_store) {
            const QByteArray macroFile =
                QFile::encodeName(DDataManager::getInstance()->getUserConfigPath() + QStringLiteral("/zelvikMacro.xml"));
            m_store->readMacroInfo(macroFile.constData(), info.Value, name.get());
        }
        QString mode;
        switch (leadingNumber(info.mode)) {
        case 1: mode = tr("Play once"); break;
        case 2: mode = tr("Play multiple times"); break;
        case 3: mode = tr("Continuous playback on/off"); break;
        case 4: mode = tr("Play while assigned key is pressed"); break;
        default: break;
        }
        // qstrnlen stops at the array's end, so a name without a terminator is still read only
        // within the field.
        return QString::fromUtf8(name->name, int(qstrnlen(name->name, sizeof(name->name)))) + QLatin1Char(':') + mode;
    }
    case 2: {
        // A Value such as "3,4" gives mask 3, shown as L_CTRL+L_SHIFT, then the name of key usage
        // 4 when the map knows it.
        const QStringList parts = QString::fromUtf8(info.Value).split(QLatin1Char(','));
        const int mask = parts.value(0).trimmed().toInt();
        const int usage = parts.value(1).trimmed().toInt();
        static const char *modifiers[8] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN", "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};
        QStringList names;
        for (int bit = 0; bit < 8; ++bit)
            if (mask & (1 << bit))
                names << QLatin1String(modifiers[bit]);
        if (m_keyNameMap.contains(usage))
            names << m_keyNameMap.value(usage);
        return names.join(QLatin1Char('+'));
    }
    case 3: {
        const QStringList media = {tr("Volume Up"), tr("Volume Down"), tr("Mute"),     tr("Play/Pause"),
                                   tr("Next track"), tr("Prev track"), tr("Stop"),     QString(),
                                   tr("Player"),    tr("Calculator"), tr("Computer"), tr("Browser"),
                                   tr("Email")};
        // Entry 7 is empty, so value 7 and values outside the list give "Unknow".
        return value >= 0 && value < media.size() && value != 7 ? media.at(value) : unknown;
    }
    case 4: {
        const QStringList mouse = {tr("Mouse Left"), tr("Mouse Center"), tr("Mouse Right"), tr("Scroll Up"),
                                   tr("Scroll Down"), tr("Forward"),     tr("Backward"),    tr("Sniper Key")};
        return value >= 0 && value < mouse.size() ? mouse.at(value) : unknown;
    }
    case 5:
        return tr("Disable");
    case 6:
        return QString::fromUtf8(info.Value);
    case 7: {
        // The profile's name from the profile file; empty while there is no store.
        auto profile = std::make_unique<proFileInfo>();
        // The profile name is read only when both a store and a profile path are set.
        if (m_store && !m_profilePath.isEmpty())
            m_store->readProfileInfo(m_profilePath.constData(), info.Value, profile.get());
        return QString::fromUtf8(profile->name, int(qstrnlen(profile->name, sizeof(profile->name))));
    }
    case 8: {
        const QString path = QString::fromUtf8(info.Value);
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        // Shows only the file name after the last '/', so "C:/a/b.exe" shows "b.exe"; a path
        // without '/' shows whole.
        return slash < 0 ? path : path.mid(slash + 1);
    }
    case 9: {
        const QStringList shortcuts = {tr("Close window"), QString(),  tr("Show desktop"), tr("Open my computer"),
                                       tr("Lock computer"), tr("Copy"), tr("Cut"),          tr("Paste"),
                                       tr("Find"),          tr("New"),  tr("Print"),        tr("Save")};
        return value >= 0 && value < shortcuts.size() ? shortcuts.at(value) : unknown;
    }
    default:
        return unknown;
    }
}

void DMousePage::setButtonAssignInfo(int buttonCode, const keyFunctionInfo &info)
{
    // Kept as the last assignment even when the code has no button on this page.
    m_lastAssignment = info;
    const QString caption = captionFor(m_lastAssignment);
    const int at = positionOf(buttonCode);
    if (at < 0)
        return;
    // Position 0 gets no tooltip, as in the constructor.
    if (at > 0)
        m_buttons.at(at)->setToolTip(toolTipOf(at, caption));
    // Stored so placeCaptions fits the caption into two lines and may shorten its line.
    m_assignedCaptions.insert(at, caption);
    m_buttons.at(at)->setText(caption);
    placeCaptions();
}

// ---- theme ---------------------------------------------------------------------------

void DMousePage::applyThemeStyle()
{
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    // A caption that cannot be chosen is drawn halfway between the text and
    // the background, in every theme.
    const QString disabled = mouseViewTheme::disabledText(t.TextDefaultColor, t.DeviceBottomBgColor);
    setStyleSheet(QStringLiteral("QPushButton{color: %1;%2background-color: transparent;}"
                                 "QPushButton:hover{border-radius: 4px;border: 1px solid %3;background-color: %4;}"
                                 "QPushButton:pressed{color: %3;}"
                                 "QPushButton:unchecked{color: %1;}"
                                 "QPushButton:checked{color: %3;}"
                                 "QPushButton:disabled{color: %5;border: none;background-color: transparent;}")
                      .arg(css(t.TextDefaultColor), boldFont(10, t.TextFont), css(t.TextCheckedColor),
                           css(t.DeviceControlHoverColor), disabled));
    // The left-click button's own sheet, matched by object name, gives it the disabled colour and
    // the theme's bold font.
    m_buttons.at(0)->setStyleSheet(QStringLiteral("QPushButton#Pushbutton_leftMouse{color: %1;%2"
                                                  "background-color: transparent;}")
                                       .arg(disabled, boldFont(10, t.TextFont)));
    ui->frame_MouseBg->setStyleSheet(
        QStringLiteral("QFrame#frame_MouseBg{border: 0px solid %1;}").arg(css(t.DeviceMouseBgColor)));
    // These colours are used only by paintEvent. Captions are placed again because the style
    // sheet's font changes their size.
    m_bgColour = mouseViewTheme::colourWithOwnAlpha(t.DeviceMouseBgColor);
    m_lineColour = mouseViewTheme::colour(t.DeviceMouseDrawLineColor);
    m_dotColour = mouseViewTheme::colour(t.DeviceMouseDrawEllipseColor);
    m_leftLineColour = mouseViewTheme::colour(t.DeviceMouseDrawLineLeftKeyColor);
    m_leftDotColour = mouseViewTheme::colour(t.DeviceMouseDrawEllipseLeftKeyColor);
    m_selectedColour = mouseViewTheme::colour(t.TextCheckedColor);
    placeCaptions();
    update();
}
