/*
 * Builds the swatch strip under a colour picker: fixed preset rows plus one custom row in which
 * each slot holds either an add button or a custom swatch, at the layout index equal to the slot.
 * A click on an add button emits sigAddColor with the slot; the host stores the colour and calls
 * addCustomColor, which swaps the button out for a new BasicColorItem. A right click on a custom
 * swatch opens a top-level ArrowWidget pop-up holding a delete button, whose click removes the
 * swatch, puts the add button back and emits sigDeleteColor. A left click, Enter or Space on any
 * swatch emits colorItemSelcSignal with its colour. setAreaType must run before the custom-slot
 * calls, because it creates the rows and the add buttons.
 */
#include "ui/mainwidget/devicePage/lightPanel/BasicColorArea.h"

#include "ui/mainwidget/ArrowWidget.h"
#include "ui/mainwidget/focusRing.h"
#include "ui/mainwidget/devicePage/lightPanel/swatchAccess.h"
#include "platform/log/logCategories.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

// ---------------------------------------------------------------------------
// BasicColorItem

BasicColorItem::BasicColorItem(const QColor &colour, QWidget *parent)
    : QLabel(parent)
{
    // Matches the 12 by 12 image that setColor paints, so the pixmap fills the label exactly.
    setFixedSize(12, 12);
    setFocusPolicy(Qt::TabFocus);
    makeSwatchesReachable();
    focusRing::attach(this);
    setColor(colour);
}

void BasicColorItem::setColor(const QColor &colour)
{
    m_color = colour;
    // The square is repainted from scratch on every call, and the new pixmap replaces the previous
    // one.
    QImage image(12, 12, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The square is opaque whatever the colour's alpha.
    painter.setBrush(QBrush(QColor(colour.rgb()), Qt::SolidPattern));
    painter.drawRect(image.rect());
    // The painter is ended before the image is copied into a pixmap, so nothing is still painting
    // on it.
    painter.end();
    setPixmap(QPixmap::fromImage(image));
    // The accessible name is built from both the colour and the slot, so a change of either renews
    // it.
    updateName();
}

void BasicColorItem::setSlot(int slot)
{
    m_slot = slot;
    updateName();
}

void BasicColorItem::updateName()
{
    setAccessibleName(swatchName(m_color, m_slot));
}

void BasicColorItem::mousePressEvent(QMouseEvent *event)
{
    // Only left and right presses do anything. The area connects the right-press signal for custom
    // swatches alone, so a right click on a preset does nothing.
    if (event->button() == Qt::LeftButton)
        emit itemClickedSignal(m_color);
    else if (event->button() == Qt::RightButton)
        emit sigBasicColorItemMouseRightButtonPress();
}

void BasicColorItem::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        pick();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // When neighbourSwatch returns none, the arrow key is still consumed and the focus stays
        // where it is.
        if (BasicColorItem *next = neighbourSwatch(this, event->key()))
            next->setFocus(Qt::TabFocusReason);
        return;
    default:
        // Keys not handled above keep QLabel's default handling, so Tab still moves on.
        QLabel::keyPressEvent(event);
    }
}

void BasicColorItem::enterEvent(QEvent *event)
{
    // Hover is reported both ways, but the area's handlers for it have empty bodies.
    emit sigBasicColorItemMouseEnter();
    QLabel::enterEvent(event);
}

void BasicColorItem::leaveEvent(QEvent *event)
{
    emit sigBasicColorItemMouseLeave();
    QLabel::leaveEvent(event);
}

void BasicColorItem::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
}

// ---------------------------------------------------------------------------
// deleteBasicColorItemTool

deleteBasicColorItemTool::deleteBasicColorItemTool(QWidget *parent)
    : QWidget(parent)
{
    // Zero margins let the 18 by 18 button fill the tool inside the pop-up.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_button = new QPushButton(this);
    m_button->setFixedSize(18, 18);
    m_button->setAccessibleName(tr("Delete colour"));
    m_button->setStyleSheet(QStringLiteral(
        "QPushButton{border-image:url(:/images/macro/deleteDef.png);}"
        "QPushButton:hover{border-image:url(:/images/macro/deleteSel.png);}"
        "QPushButton:pressed{border-image:url(:/images/macro/deleteSel.png);}"));
    layout->addWidget(m_button);
    // The click is forwarded as sigDeleteBasicColor, which the area connects to
    // onDeleteBasicColor.
    connect(m_button, &QPushButton::clicked, this, &deleteBasicColorItemTool::sigDeleteBasicColor);
}

// ---------------------------------------------------------------------------
// BasicColorArea

BasicColorArea::BasicColorArea(QWidget *parent)
    : QWidget(parent)
{
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(2);
    // This sheet reaches every QPushButton under the area, which is how the add buttons get their
    // image; the delete button sets a sheet of its own.
    setStyleSheet(QStringLiteral(
        "QPushButton{border-image:url(:/images/deviceLed/addColorDef.png);}"
        "QPushButton:hover{border-image:url(:/images/deviceLed/addColorSel.png);}"
        "QPushButton:pressed{border-image:url(:/images/deviceLed/addColorSel.png);}"));
}

// QPointer yields null once the pop-up is gone, so a pop-up already deleted is not deleted twice.
BasicColorArea::~BasicColorArea()
{
    // The pop-up is a top-level window of its own.
    delete m_deletePopup.data();
}

// Each row is appended below the earlier ones, with the same 2-pixel spacing used between rows.
QHBoxLayout *BasicColorArea::newRow()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    m_mainLayout->addLayout(row);
    return row;
}

// Preset swatches keep slot -1 and connect only the click signal, so they can be picked but never
// deleted.
void BasicColorArea::addPresetRow(const QList<QColor> &colours)
{
    QHBoxLayout *row = newRow();
    for (const QColor &c : colours) {
        auto *item = new BasicColorItem(c, this);
        connect(item, &BasicColorItem::itemClickedSignal, this, &BasicColorArea::colorItemSelcSignal);
        row->addWidget(item);
        m_presetItems << item;
    }
}

// The handlers are indexed by slot, so button s emits sigAddColor(s); at most nine slots are built
// because there are nine handlers.
void BasicColorArea::buildCustomRow(int slotTotal)
{
    m_customRow = newRow();
    void (BasicColorArea::*const handlers[9])() = {
        &BasicColorArea::onAddColor01, &BasicColorArea::onAddColor02, &BasicColorArea::onAddColor03,
        &BasicColorArea::onAddColor04, &BasicColorArea::onAddColor05, &BasicColorArea::onAddColor06,
        &BasicColorArea::onAddColor07, &BasicColorArea::onAddColor08, &BasicColorArea::onAddColor09,
    };
    // Example: type 0 asks for 5 slots, which gives buttons 0..4 wired to
    // onAddColor01..onAddColor05.
    for (int s = 0; s < slotTotal && s < 9; ++s) {
        auto *button = new QPushButton(this);
        button->setFixedSize(12, 12);
        // NoFocus keeps the add buttons out of the Tab order, which leaves it to the swatches.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, handlers[s]);
        m_customRow->addWidget(button);
        m_addButtons << button;
    }
    // Names the new buttons at once; the call also renames the preset swatches.
    retranslate();
}

void BasicColorArea::retranslate()
{
    // Slots count from 1 for the user: slot 0 is named as swatch 1.
    for (int s = 0; s < m_addButtons.size(); ++s)
        m_addButtons.at(s)->setAccessibleName(tr("Add the current colour as custom swatch %1").arg(s + 1));
    for (BasicColorItem *item : qAsConst(m_presetItems) + m_customItems)
        item->updateName();
}

// Only the first call with type 0 or 1 builds. An unknown type still overwrites m_areaType but
// leaves m_built false, so a later call can still build.
void BasicColorArea::setAreaType(int type)
{
    if (m_built) {
        qCDebug(lcUi) << "BasicColorArea: layout already built";
        return;
    }
    m_areaType = type;
    // Type 0 gives two rows of five presets and five slots; type 1 gives one row of nine presets
    // and nine slots.
    if (type == 0) {
        addPresetRow({QColor(255, 0, 0), QColor(255, 128, 0), QColor(255, 255, 0), QColor(0, 255, 0),
                      QColor(0, 255, 255)});
        addPresetRow({QColor(255, 0, 255), QColor(128, 0, 255), QColor(0, 0, 255), QColor(0, 0, 0),
                      QColor(255, 255, 255)});
        buildCustomRow(5);
        m_built = true;
    } else if (type == 1) {
        addPresetRow({QColor(255, 0, 0), QColor(255, 128, 0), QColor(255, 255, 0), QColor(0, 255, 0),
                      QColor(0, 255, 255), QColor(0, 0, 255), QColor(128, 0, 255), QColor(0, 0, 0),
                      QColor(255, 255, 255)});
        buildCustomRow(9);
        m_built = true;
    }
}

// Linear search over the filled slots; null means the slot is empty or not part of the layout.
BasicColorItem *BasicColorArea::customItem(int slot) const
{
    for (BasicColorItem *item : m_customItems) {
        if (item->slot() == slot)
            return item;
    }
    return nullptr;
}

bool BasicColorArea::addCustomColor(int slot, int r, int g, int b)
{
    // Only an empty slot of this layout can take a swatch; anything else would
    // break the one-widget-per-slot order of the row.
    if (!m_customRow || slot < 0 || slot >= m_addButtons.size() || customItem(slot)) {
        // Refusals are only logged; the caller learns of them from the false result.
        qCDebug(lcUi) << "BasicColorArea: custom slot" << slot << "refused";
        return false;
    }
    // Each channel is clamped, so 300 becomes 255 and -5 becomes 0; alpha is always 255.
    auto *item = new BasicColorItem(QColor(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255), 255), this);
    item->setSlot(slot);
    connect(item, &BasicColorItem::itemClickedSignal, this, &BasicColorArea::colorItemSelcSignal);
    connect(item, &BasicColorItem::sigBasicColorItemMouseRightButtonPress, this,
            &BasicColorArea::onBasicColorItemMouseRightButtonPress);
    connect(item, &BasicColorItem::sigBasicColorItemMouseEnter, this, &BasicColorArea::onBasicColorItemMouseEnter);
    connect(item, &BasicColorItem::sigBasicColorItemMouseLeave, this, &BasicColorArea::onBasicColorItemMouseLeave);
    m_customItems << item;

    // The add button leaves the layout and is hidden, but it stays in m_addButtons, ready to
    // return when the swatch goes.
    QPushButton *button = m_addButtons.at(slot);
    m_customRow->removeWidget(button);
    button->hide();
    // Inserting at index slot keeps the row in slot order, because every slot before it holds
    // exactly one widget, a button or a swatch.
    m_customRow->insertWidget(slot, item);
    item->show();
    m_customRow->update();
    return true;
}

// Expects the slot's swatch to be out of the row already; otherwise the button would land beside
// it and shift the later slots.
void BasicColorArea::putAddButtonBack(int slot)
{
    if (slot < 0 || slot >= m_addButtons.size())
        return;
    QPushButton *button = m_addButtons.at(slot);
    m_customRow->insertWidget(slot, button);
    button->show();
}

// The pop-up is only hidden here. It is replaced on the next right click or deleted with the area.
void BasicColorArea::closeDeletePopup()
{
    if (m_deletePopup)
        m_deletePopup->hide();
    m_rightClickedItem = nullptr;
}

void BasicColorArea::clearCustomColors()
{
    // Closing first drops the remembered right-clicked swatch, so a delete click cannot reach a
    // swatch this call removes.
    closeDeletePopup();
    for (BasicColorItem *item : qAsConst(m_customItems)) {
        // Take the swatch out first so that the button goes back to its own place.
        m_customRow->removeWidget(item);
        // The swatch is taken out before its button goes back, so the button returns to its own
        // index.
        item->hide();
        putAddButtonBack(item->slot());
        // Deletion waits for the event loop, and the swatch stays hidden until then.
        item->deleteLater();
    }
    m_customItems.clear();
    if (m_customRow)
        m_customRow->update();
}

void BasicColorArea::onAddColor01() { emit sigAddColor(0); }
void BasicColorArea::onAddColor02() { emit sigAddColor(1); }
void BasicColorArea::onAddColor03() { emit sigAddColor(2); }
void BasicColorArea::onAddColor04() { emit sigAddColor(3); }
void BasicColorArea::onAddColor05() { emit sigAddColor(4); }
void BasicColorArea::onAddColor06() { emit sigAddColor(5); }
void BasicColorArea::onAddColor07() { emit sigAddColor(6); }
void BasicColorArea::onAddColor08() { emit sigAddColor(7); }
void BasicColorArea::onAddColor09() { emit sigAddColor(8); }

void BasicColorArea::onBasicColorItemMouseRightButtonPress()
{
    // sender() identifies the swatch. A call that did not come from a custom swatch's signal is
    // ignored.
    auto *item = qobject_cast<BasicColorItem *>(sender());
    if (!item || !m_customItems.contains(item))
        return;
    m_rightClickedItem = item;

    // One pop-up at a time: the previous one (hidden by now) goes away.
    if (m_deletePopup) {
        // The old pop-up is already hidden at this point; it is removed later through the event
        // loop.
        m_deletePopup->hide();
        m_deletePopup->deleteLater();
    }
    auto *tool = new deleteBasicColorItemTool(this);
    connect(tool, &deleteBasicColorItemTool::sigDeleteBasicColor, this, &BasicColorArea::onDeleteBasicColor);
    // Created without a parent, so it is a top-level window of its own, which is why the
    // destructor deletes it.
    auto *popup = new ArrowWidget(1, nullptr);
    popup->setSize(60, 60);
    popup->setArrowStartX(23);
    popup->setCenterWidget(tool);
    // Placed in global coordinates above the swatch: point (8, 16) of the swatch, moved 32 left
    // and 76 up. For a swatch at global (100, 200) the pop-up goes to (76, 140).
    popup->move(item->mapToGlobal(QPoint(8, 16)) - QPoint(32, 76));
    m_deletePopup = popup;
    popup->show();
    // Activated so the new window comes to the front.
    popup->activateWindow();
}

void BasicColorArea::onDeleteBasicColor()
{
    if (m_deletePopup)
        m_deletePopup->hide();
    // The QPointer is null if the swatch was deleted after the right click; the m_customItems
    // check refuses a swatch already taken out of the row.
    BasicColorItem *item = m_rightClickedItem.data();
    m_rightClickedItem = nullptr;
    if (!item || !m_customItems.contains(item))
        return;
    const int slot = item->slot();
    m_customRow->removeWidget(item);
    item->hide();
    // The swatch left the layout first, so the button is re-inserted exactly at its slot.
    putAddButtonBack(slot);
    m_customItems.removeAll(item);
    item->deleteLater();
    m_customRow->update();
    // Emitted last, once the row is whole again, with the freed slot so the host can drop its
    // stored colour.
    emit sigDeleteColor(slot);
}

// The hover handlers for custom swatches have empty bodies.
void BasicColorArea::onBasicColorItemMouseEnter() {}
void BasicColorArea::onBasicColorItemMouseLeave() {}

// These overrides accept the area's mouse events without handling them, so presses on the strip's
// empty space do not reach the parent.
void BasicColorArea::mousePressEvent(QMouseEvent *event) { Q_UNUSED(event); }
void BasicColorArea::mouseReleaseEvent(QMouseEvent *event) { Q_UNUSED(event); }
void BasicColorArea::mouseMoveEvent(QMouseEvent *event) { Q_UNUSED(event); }

// Null while no pop-up exists or after it has been deleted.
ArrowWidget *BasicColorArea::deletePopup() const
{
    return m_deletePopup.data();
}
