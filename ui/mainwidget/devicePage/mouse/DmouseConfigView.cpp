/*
 * Edits a mouse profile's DPI levels: one row per level in a scroll list, X and Y resolution
 * sliders, and a colour wheel, swatches and R/G/B fields for the level's colour. reloadFromProfile
 * reads the levels, the level in use and the custom colours from the xmlInterface store, writes
 * corrected levels back, and builds the rows at once or on the first show. A row's click makes it
 * the edited row (m_currentItem) and loads the sliders and colour from it; slider and colour
 * changes write into that row, and saveDpiItem stores it and emits sigDpiConfigChanged. Failed
 * writes are logged and reported through sigNotice; a level that could not be saved is replaced by
 * the stored profile.
 */
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"
#include "ui_DmouseConfigView.h"

#include "ui/mainwidget/devicePage/lightPanel/BasicColorArea.h"
#include "core/DDataManager.h"
#include "platform/log/logCategories.h"
#include "ui/mainwidget/devicePage/mouse/DDpiConfigListItem.h"
#include "ui/mainwidget/frameBackground.h"
#include "ui/mainwidget/devicePage/lightPanel/SVColorArea.h"
#include "ui/mainwidget/devicePage/lightPanel/swatchStore.h"
#include "device/mouseDpiLevels.h"
#include "ui/mainwidget/devicePage/mouse/mouseViewTheme.h"
#include "core/xmlInterface.h"
#include "ui/mainwidget/layoutRows.h"
#include "ui/mainwidget/focusRing.h"

#include <QIntValidator>
#include <QSlider>
#include <QSignalBlocker>

using mouseViewTheme::boldFont;
using mouseViewTheme::css;

DmouseConfigView::DmouseConfigView(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DmouseConfigView)
{
    ui->setupUi(this);
    setFixedSize(700, 205);
    // Rows are inserted before this layout's last item, so that item stays below them.
    m_rowsLayout = ui->verticalLayout_17;

    m_wheel = new SVColorArea(ui->frame_Color);
    ui->frame_Color->layout()->addWidget(m_wheel);
    connect(m_wheel, &SVColorArea::sigGetRGB, this, &DmouseConfigView::onGetRGB);
    connect(m_wheel, &SVColorArea::sigMoveingStatus, this, &DmouseConfigView::onMoveingStatus);
    connect(m_wheel, &SVColorArea::sigMouseIsPress, this, &DmouseConfigView::onSVColorAreaMouseIsPress);

    m_swatches = new BasicColorArea(ui->widget_BasicColor);
    m_swatches->setAreaType(0);
    ui->widget_BasicColor->layout()->addWidget(m_swatches);
    connect(m_swatches, &BasicColorArea::colorItemSelcSignal, this, &DmouseConfigView::onColorItemSelcSignal);
    connect(m_swatches, &BasicColorArea::sigAddColor, this, &DmouseConfigView::onAddColor);
    connect(m_swatches, &BasicColorArea::sigDeleteColor, this, &DmouseConfigView::onDeleteColor);

    // The Y slider's frame is shown only for a level with separate X and Y values;
    // onDpiConfigItemMouseClicked and the check box toggle it.
    ui->frame_Y->hide();
    showBoundsLabels();
    ui->horizontalSlider_X->installEventFilter(this);
    ui->horizontalSlider_Y->installEventFilter(this);
    // The arrow keys move a slider by 100 DPI, the page keys by 500; a drag
    // saves when it ends, a key step at once.
    ui->horizontalSlider_X->setRange(m_sliderMinX, m_sliderMaxX);
    ui->horizontalSlider_X->setOrientation(Qt::Horizontal);
    ui->horizontalSlider_Y->setRange(m_sliderMinY, m_sliderMaxY);
    // Steps are in slider units, each worth m_dpiStep DPI; actionTriggered reports a key step
    // before valueChanged follows, which is how a key step is told apart from a drag.
    for (QSlider *slider : {ui->horizontalSlider_X, ui->horizontalSlider_Y}) {
        slider->setSingleStep(1);
        slider->setPageStep(5);
        slider->setFocusPolicy(Qt::StrongFocus);
        connect(slider, &QSlider::actionTriggered, this, [this, slider](int action) { onSliderAction(slider, action); });
    }
    ui->horizontalSlider_X->setAccessibleName(tr("X resolution"));
    ui->horizontalSlider_Y->setAccessibleName(tr("Y resolution"));
    // valueChanged fires for drags, key steps and setValue from code alike; only a drag's release
    // and a key step save.
    connect(ui->horizontalSlider_X, &QSlider::valueChanged, this, &DmouseConfigView::onSetValueX);
    connect(ui->horizontalSlider_Y, &QSlider::valueChanged, this, &DmouseConfigView::onSetValueY);
    connect(ui->horizontalSlider_X, &QSlider::sliderReleased, this, &DmouseConfigView::onSliderReleased);
    connect(ui->horizontalSlider_Y, &QSlider::sliderReleased, this, &DmouseConfigView::onSliderReleased);
    // A colour component is 0..255: anything else cannot be typed. The
    // sample follows the typing; the level takes the colour once, when the
    // typing ends (Return or leaving the field).
    for (QLineEdit *edit : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B}) {
        // The validator is parented to its field and is freed with it.
        edit->setValidator(new QIntValidator(0, 255, edit));
        connect(edit, &QLineEdit::editingFinished, this, &DmouseConfigView::applyColorEdits);
    }

    // The rows' list shows the frame behind it in every theme; the form's
    // own sheets of the other parts give way to the view's.
    ui->frame->setFrameShape(QFrame::NoFrame);
    const QString clear = css(QStringLiteral("0,0,0,1"));
    ui->scrollArea_2->setStyleSheet(QStringLiteral("QScrollArea#scrollArea_2{background-color: %1;}").arg(clear));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2{background-color: %1;}").arg(clear));
    // Emptying these parts' own sheets lets the scoped rules that applyThemeStyle sets on
    // frame_DpiColor and frame_BottomXY, which name them, reach them.
    for (QWidget *part : {static_cast<QWidget *>(ui->frame_9), static_cast<QWidget *>(ui->frame_BottomRight),
                          static_cast<QWidget *>(ui->frame_XYnum)})
        part->setStyleSheet(QString());
    applyThemeStyle();
    focusRing::attachToAll(this);
}

DmouseConfigView::~DmouseConfigView()
{
    delete ui;
}

void DmouseConfigView::setXmlInfo(const char *profilePath, xmlInterface *xml)
{
    // A null path becomes empty; a longer one is cut to 255 bytes.
    m_profilePath = QByteArray(profilePath ? profilePath : "").left(255);
    m_store = xml;
}

void DmouseConfigView::setSupportEnableXY(bool enable)
{
    ui->frame_6->setVisible(enable);
    ui->label->setVisible(enable);
}

void DmouseConfigView::showBoundsLabels()
{
    // The labels give the X slider's bounds in DPI, slider units times m_dpiStep, e.g. bounds 1
    // and 100 with a step of 100 show 100 and 10000.
    ui->label_XYminNUM->setText(QString::number(m_sliderMinX * m_dpiStep));
    ui->label_XYmaxNUM->setText(QString::number(m_sliderMaxX * m_dpiStep));
}

// ---- rows ------------------------------------------------------------------------

void DmouseConfigView::reloadFromProfile(bool sendLevel)
{
    // Rows first, since loading them may write corrected levels and emit; then the swatches are
    // cleared and, when there is a store, refilled from the profile's custom colours.
    loadDpiRows(sendLevel);
    m_swatches->clearCustomColors();
    if (!hasStore())
        return;
    QList<customColorInfo> colours;
    m_store->readCustomColors(m_profilePath.constData(), profileKey().constData(), &colours);
    for (const customColorInfo &c : qAsConst(colours))
        m_swatches->addCustomColor(c.index, c.colorR, c.colorG, c.colorB);
}

void DmouseConfigView::clearDpiRows()
{
    removeLayoutRows(m_rowsLayout, rowExit::Detach);
    m_rows.clear();
    m_rowsByLevel.clear();
    m_rowsPending = false;
}

void DmouseConfigView::loadDpiRows(bool sendLevel)
{
    clearDpiRows();
    // The rows this pointed at were just removed; buildRows sets it again for the level in use.
    m_currentItem = nullptr;
    QList<dpiItemInfo> stored;
    // Level 1 is taken as in use when there is no store to read.
    int storedUsing = 1;
    if (hasStore()) {
        m_store->readDpiItems(m_profilePath.constData(), profileKey().constData(), &stored);
        storedUsing = m_store->readDpiUsingIndex(m_profilePath.constData(), profileKey().constData());
    }
    QStringList notes;
    const QList<dpiItemInfo> levels = mouseDpiLevels::usable(stored, &notes);
    DDataManager *data = DDataManager::getInstance();
    for (const QString &note : qAsConst(notes))
        data->writeLog(lcUi(), note);
    // Values the levels cannot take are put right in the file once, so that
    // the rows, the file and the mouse agree.
    if (hasStore()) {
        // When the file holds an index twice, only its first entry is compared; an index missing
        // from the file is compared with a default-constructed entry.
        QMap<int, dpiItemInfo> firstStored;
        for (const dpiItemInfo &s : qAsConst(stored))
            if (!firstStored.contains(s.index))
                firstStored.insert(s.index, s);
        bool corrected = false;
        // written stays true only if every update and the batch's commit succeed; the update is
        // evaluated before `&& written`, so every level is still written after one failure.
        bool written = true;
        xmlBatchScope batch(m_store, m_profilePath.constData());
        for (const dpiItemInfo &level : levels)
            if (mouseDpiLevels::differs(firstStored.value(level.index), level)) {
                written = m_store->updateDpiItem(m_profilePath.constData(), profileKey().constData(), level.index, level)
                          && written;
                corrected = true;
            }
        written = batch.commit() && written;
        if (corrected)
            emit sigNotice(tr("Some DPI values of this profile were out of range: the nearest the mouse takes are used"));
        // The corrected levels are shown and sent all the same.
        if (!written) {
            DDataManager::getInstance()->writeLog(
                lcUi(), QStringLiteral("The corrected DPI levels of profile %1 could not be saved").arg(m_profileIndex));
            emit sigNotice(tr("The DPI level could not be saved: the profile file could not be written"));
        }
    }
    QString note;
    // With no levels the stored index is kept as it is; otherwise usingLevel chooses one from the
    // levels and may leave a note, which is logged.
    m_usingIndex = levels.isEmpty() ? storedUsing : mouseDpiLevels::usingLevel(levels, storedUsing, &note);
    if (!note.isEmpty())
        data->writeLog(lcUi(), note);
    m_levels = levels;

    // With rows made when shown, a hidden page keeps the levels only until
    // it is shown (or its rows are asked for).
    m_rowsPending = true;
    // Rows are built now unless m_rowsWhenShown is set and the page is hidden; then showEvent or
    // ensureRows builds them from m_levels.
    if (!m_rowsWhenShown || isVisible())
        buildRows();
    if (!sendLevel)
        return;
    // With sendLevel, a built row for the level in use sends itself; with rows still pending,
    // setLevelInUse saves and signals if that level exists. A level in use that is not among the
    // levels sends nothing.
    if (DDpiConfigListItem *row = m_rowsByLevel.value(m_usingIndex)) {
        row->emitSetToMouse();
        return;
    }
    for (const dpiItemInfo &level : qAsConst(m_levels))
        if (level.index == m_usingIndex) {
            setLevelInUse(m_usingIndex);
            return;
        }
}

void DmouseConfigView::buildRows()
{
    // Runs once per load: the flag is cleared first, so a later show or ensureRows call does
    // nothing until the next load.
    if (!m_rowsPending)
        return;
    m_rowsPending = false;
    m_rowsLayout->setSpacing(3);
    const bool shown = isVisible();
    for (const dpiItemInfo &level : qAsConst(m_levels)) {
        auto *row = new DDpiConfigListItem(level.index, ui->scrollAreaWidgetContents_2);
        // Each row is given the level in use so that it can mark itself.
        row->setDpiItemInfo(level, m_usingIndex);
        if (level.index == m_usingIndex)
            m_currentItem = row;
        connect(row, &DDpiConfigListItem::sigDpiConfigItemMouseClicked, this,
                &DmouseConfigView::onDpiConfigItemMouseClicked);
        connect(row, &DDpiConfigListItem::sigDpiConfigSetToMouse, this, &DmouseConfigView::onDpiConfigSetToMouse);
        connect(row, &DDpiConfigListItem::sigDpiConfigHaveChanged, this, &DmouseConfigView::onDpiConfigHaveChanged);
        // count() - 1 keeps the layout's last item after every row.
        m_rowsLayout->insertWidget(m_rowsLayout->count() - 1, row);
        // On a page being shown the row shows with it, not a turn later.
        if (shown)
            row->show();
        m_rows.append(row);
        m_rowsByLevel.insert(level.index, row);
    }
    // The level in use is the one edited.
    if (m_currentItem)
        m_currentItem->emitItemClicked();
}

void DmouseConfigView::ensureRows() const
{
    // The const_cast lets const callers have pending rows built before they read them.
    const_cast<DmouseConfigView *>(this)->buildRows();
}

bool DmouseConfigView::saveLevelInUse(int level)
{
    // A level already stored is not written again.
    if (!hasStore() || m_store->readDpiUsingIndex(m_profilePath.constData(), profileKey().constData()) == level)
        return true;
    // m_saveLevel, when set, writes the level in place of the store's setDpiUsingIndex.
    if (m_saveLevel ? m_saveLevel(level)
                    : m_store->setDpiUsingIndex(m_profilePath.constData(), profileKey().constData(), level))
        return true;
    DDataManager::getInstance()->writeLog(
        lcUi(), QStringLiteral("DPI level %1 in use could not be saved in profile %2").arg(level).arg(m_profileIndex));
    emit sigNotice(tr("The DPI level in use could not be saved: the profile file could not be written"));
    return false;
}

void DmouseConfigView::setLevelInUse(int level)
{
    // The mouse is sent the level in use the file holds.
    if (!saveLevelInUse(level))
        return;
    // The index changes and sigDpiConfigChanged goes out only after a successful save, so what is
    // sent is what the file holds.
    m_usingIndex = level;
    emit sigDpiConfigChanged();
}

void DmouseConfigView::showEvent(QShowEvent *event)
{
    // Pending rows are built before the base handler runs, so they appear together with the page.
    buildRows();
    QWidget::showEvent(event);
}

void DmouseConfigView::chooseLevel(DDpiConfigListItem *row)
{
    // The same order as a user's choice: the row becomes the edited one first, then it is set as
    // the level in use.
    row->emitItemClicked();
    row->emitSetToMouse();
}

void DmouseConfigView::onDpiConfigItemMouseClicked(int selIndex)
{
    Q_UNUSED(selIndex)
    auto *row = qobject_cast<DDpiConfigListItem *>(sender());
    // sender() is null on a direct call; a row from an earlier load, no longer in m_rows, is
    // ignored.
    if (!row || !m_rows.contains(row))
        return;
    m_wheel->resetRotateValue();
    for (DDpiConfigListItem *r : qAsConst(m_rows))
        r->setSelectedStyle(r == row);
    m_currentItem = row;
    // Config type 0 means one value for both axes; any other type shows the separate Y slider.
    const bool apart = row->getConfigType() != 0;
    ui->checkBox_EnableXY->setChecked(apart);
    ui->frame_Y->setVisible(apart);
    const int x = row->getDpiX();
    const int y = row->getDpiY();
    // The sliders hold steps, not DPI: a row of 1600 DPI with a step of 100 sets the slider to 16.
    ui->horizontalSlider_X->setValue(x / m_dpiStep);
    ui->horizontalSlider_Y->setValue(y / m_dpiStep);
    const QColor colour = row->getColor();
    setCurrentColor(colour);
    // The wheel's brightness moves in onMoveingStatus start from this base colour.
    m_baseRed = colour.red();
    m_baseGreen = colour.green();
    m_baseBlue = colour.blue();
}

void DmouseConfigView::onDpiConfigSetToMouse()
{
    auto *row = qobject_cast<DDpiConfigListItem *>(sender());
    if (!row || !m_rows.contains(row))
        return;
    // The mouse is sent the level in use the file holds: one that could not
    // be saved is not used, and the rows keep showing the stored one.
    if (!saveLevelInUse(row->getIndex())) {
        // Each row's using mark goes back to the level still stored.
        for (DDpiConfigListItem *r : qAsConst(m_rows))
            r->setUsing(r->getIndex() == m_usingIndex);
        return;
    }
    m_usingIndex = row->getIndex();
    for (DDpiConfigListItem *r : qAsConst(m_rows))
        r->setUsing(r == row);
    emit sigDpiConfigChanged();
}

void DmouseConfigView::onDpiConfigHaveChanged()
{
    auto *row = qobject_cast<DDpiConfigListItem *>(sender());
    if (row && m_rows.contains(row))
        saveDpiItem(row);
}

void DmouseConfigView::saveDpiItem(DDpiConfigListItem *row)
{
    // Without a store nothing is written, but the change is still signalled so that the mouse gets
    // the row's values.
    if (!hasStore()) {
        emit sigDpiConfigChanged();
        return;
    }
    // The level is sent from the store's copy before the file is written:
    // the mouse does not wait for the save's sync to disk. A save that fails
    // keeps the file as it was; the page and the mouse then get the stored
    // levels back, so that rows, file and mouse agree.
    bool saved = false;
    {
        xmlBatchScope batch(m_store, m_profilePath.constData());
        const bool written = m_store->updateDpiItem(m_profilePath.constData(), profileKey().constData(),
                                                    row->getIndex(), row->getDpiItemInfo());
        emit sigDpiConfigChanged();
        saved = batch.commit() && written;
    }
    if (!saved) {
        qCWarning(lcUi) << "DPI level" << row->getIndex() << "could not be saved; the stored levels are shown and sent";
        DDataManager::getInstance()->writeLog(
            lcUi(),
            QStringLiteral("DPI level %1 could not be saved; the stored levels are shown and sent").arg(row->getIndex()));
        // The rows and swatches are rebuilt from the file as it stands.
        reloadFromProfile();
        emit sigNotice(tr("The DPI level could not be saved: the profile file could not be written"));
    }
}

void DmouseConfigView::switchToNextDpiLevel()
{
    // Levels 1..5 are tried in turn after the level in use, wrapping from 5 to 1; the first whose
    // selectStatus is 1 is taken. With level 4 in use and only level 2 selected, 5, 1 and 2 are
    // tried. The level in use is tried last, on the fifth try.
    int candidate = m_usingIndex + 1;
    for (int tries = 0; tries < 5; ++tries) {
        if (candidate > 5 || candidate < 1)
            candidate = 1;
        // While the rows are pending, the level is taken from m_levels and saved directly; the
        // rows are later built with it in use.
        if (m_rowsPending) {
            // Not shown yet: the levels as read; the rows are made with the new one in use.
            for (const dpiItemInfo &level : qAsConst(m_levels))
                if (level.index == candidate && level.selectStatus == 1) {
                    setLevelInUse(candidate);
                    return;
                }
        } else if (DDpiConfigListItem *row = m_rowsByLevel.value(candidate)) {
            if (row->getDpiItemInfo().selectStatus == 1) {
                chooseLevel(row);
                return;
            }
        }
        ++candidate;
    }
    qCInfo(lcUi) << "DPI button: none of the levels 1..5 is selected; the level in use stays" << m_usingIndex;
}

// ---- resolution --------------------------------------------------------------------

void DmouseConfigView::onSetValueX(int valueX)
{
    // The flag is read and cleared first, so it applies only to this one value change, even when
    // no row is being edited.
    const bool save = m_saveAfterStep;
    m_saveAfterStep = false;
    if (!m_currentItem)
        return;
    m_currentItem->setDpiXY(valueX * m_dpiStep);
    m_currentItem->setDpiX(valueX * m_dpiStep);
    if (save)
        saveDpiItem(m_currentItem);
}

void DmouseConfigView::onSetValueY(int valueY)
{
    // The same one-change rule as for X.
    const bool save = m_saveAfterStep;
    m_saveAfterStep = false;
    if (!m_currentItem)
        return;
    m_currentItem->setDpiY(valueY * m_dpiStep);
    if (save)
        saveDpiItem(m_currentItem);
}

void DmouseConfigView::onSliderAction(QSlider *slider, int action)
{
    // The position has moved, the value not yet: it follows at once, and
    // only when it changes.
    if (action == QAbstractSlider::SliderNoAction || action == QAbstractSlider::SliderMove)
        return;
    // A key or page step that will move the value (the slider is not held) marks it for saving,
    // and the valueChanged that follows saves it. At a bound, position and value are equal and
    // nothing is saved.
    m_saveAfterStep = slider->sliderPosition() != slider->value() && !slider->isSliderDown();
}

void DmouseConfigView::onSliderReleased()
{
    // A drag is saved once, on release, rather than at every value it passes.
    if (m_currentItem)
        saveDpiItem(m_currentItem);
}

void DmouseConfigView::on_checkBox_EnableXY_clicked()
{
    const bool apart = ui->checkBox_EnableXY->isChecked();
    ui->frame_Y->setVisible(apart);
    if (!m_currentItem)
        return;
    // Toggling copies X into Y in both directions, so separate values start out equal and joining
    // them drops the old Y; the row is then saved.
    m_currentItem->setConfigType(apart ? 1 : 0);
    const int x = m_currentItem->getDpiX();
    m_currentItem->setDpiY(x);
    ui->horizontalSlider_Y->setValue(x / m_dpiStep);
    saveDpiItem(m_currentItem);
}

bool DmouseConfigView::eventFilter(QObject *watched, QEvent *event)
{
    return QWidget::eventFilter(watched, event);
}

// ---- colour --------------------------------------------------------------------------

void DmouseConfigView::setCurrentColor(const QColor &colour)
{
    {
        // The blockers stop textChanged from redrawing the sample after each field with a mix of
        // old and new components; it is drawn once below from the whole colour.
        const QSignalBlocker r(ui->lineEdit_R);
        const QSignalBlocker g(ui->lineEdit_G);
        const QSignalBlocker b(ui->lineEdit_B);
        ui->lineEdit_R->setText(QString::number(colour.red()));
        ui->lineEdit_G->setText(QString::number(colour.green()));
        ui->lineEdit_B->setText(QString::number(colour.blue()));
    }
    showSampleColour(colour);
}

void DmouseConfigView::showSampleColour(const QColor &colour)
{
    ui->frame_SelectColor->setStyleSheet(QStringLiteral("QFrame#frame_SelectColor{border-radius: 3px;"
                                                        "border: 1px solid rgba(230, 230, 230, 0.5);"
                                                        "background-color: rgb(%1, %2, %3);}")
                                             .arg(colour.red())
                                             .arg(colour.green())
                                             .arg(colour.blue()));
}

void DmouseConfigView::onGetRGB(int r, int g, int b)
{
    m_baseRed = r;
    m_baseGreen = g;
    m_baseBlue = b;
    const QColor colour(r, g, b, 255);
    setCurrentColor(colour);
    if (m_currentItem) {
        m_currentItem->setColor(colour);
        m_currentItem->emitHaveChanged();
    }
}

void DmouseConfigView::onMoveingStatus(int valueRotate, int degRotate)
{
    Q_UNUSED(degRotate)
    if (valueRotate == 0)
        return;
    // The rotate value maps inversely to HSV value, clamped to 0..255: the larger it is, the
    // darker the colour, and 100 or more gives black. 0 is skipped above.
    const int value = int((100 - valueRotate) * 2.55);
    const QColor base(m_baseRed, m_baseGreen, m_baseBlue);
    const int hue = base.hsvHue();
    // A grey base has no hue (hsvHue is -1); hue and saturation are then 0, so only the brightness
    // changes.
    const QColor colour = QColor::fromHsv(hue < 0 ? 0 : hue, hue < 0 ? 0 : base.hsvSaturation(), qBound(0, value, 255), 255);
    setCurrentColor(colour);
    // Only the row's colour changes during the move; the save comes with the wheel's release.
    if (m_currentItem)
        m_currentItem->setColor(colour);
}

void DmouseConfigView::onSVColorAreaMouseIsPress(bool isMousePress)
{
    // While the wheel is held, applyColorEdits ignores the fields; the release saves the row once
    // for the whole drag, or only signals when there is no row.
    m_wheelPressed = isMousePress;
    if (m_currentItem)
        m_currentItem->setSilent(isMousePress);
    if (isMousePress)
        return;
    if (m_currentItem)
        saveDpiItem(m_currentItem);
    else
        emit sigDpiConfigChanged();
}

void DmouseConfigView::onColorItemSelcSignal(QColor colour)
{
    m_baseRed = colour.red();
    m_baseGreen = colour.green();
    m_baseBlue = colour.blue();
    setCurrentColor(colour);
    if (m_currentItem)
        m_currentItem->setColor(colour);
    // A colour chosen from outside the wheel resets the wheel's brightness offset to match.
    m_wheel->resetRotateValue();
}

void DmouseConfigView::colourEditChanged(const QString &text)
{
    // sender() is null on a direct call; an out-of-range text is then ignored rather than put
    // back.
    auto *edit = qobject_cast<QLineEdit *>(sender());
    bool number = false;
    const int value = text.toInt(&number);
    // An empty or non-numeric text counts as 0, so a cleared field shows that component as 0 in
    // the sample.
    const int component = number ? value : 0;
    // The validator keeps out what is not 0..255; a text set from code is
    // held to it as well.
    if (component < 0 || component > 255) {
        if (edit)
            edit->setText(QString::number(m_lastComponent));
        return;
    }
    m_lastComponent = component;
    auto typed = [](const QLineEdit *e) { return qBound(0, e->text().toInt(), 255); };
    // Only the sample follows the typing; the row is not touched until applyColorEdits.
    showSampleColour(QColor(typed(ui->lineEdit_R), typed(ui->lineEdit_G), typed(ui->lineEdit_B)));
}

// Connected by name by the form's setup; it runs on every keystroke and on setText from code that
// is not blocked.
void DmouseConfigView::on_lineEdit_R_textChanged(const QString &text)
{
    colourEditChanged(text);
}

void DmouseConfigView::on_lineEdit_G_textChanged(const QString &text)
{
    colourEditChanged(text);
}

void DmouseConfigView::on_lineEdit_B_textChanged(const QString &text)
{
    colourEditChanged(text);
}

void DmouseConfigView::applyColorEdits()
{
    // During a wheel drag the wheel owns the colour, so a field's editingFinished applies nothing.
    if (m_wheelPressed)
        return;
    auto component = [](const QLineEdit *e) { return qBound(0, e->text().toInt(), 255); };
    const QColor colour(component(ui->lineEdit_R), component(ui->lineEdit_G), component(ui->lineEdit_B), 255);
    // Leaving a field that was not changed saves nothing.
    if (m_currentItem && m_currentItem->getColor() == colour)
        return;
    // A typed colour takes the same path as a swatch choice: it becomes the new base colour, the
    // row gets it and the wheel is reset.
    onColorItemSelcSignal(colour);
}

void DmouseConfigView::onAddColor(int addIndex)
{
    // A new swatch takes the colour in the fields; a slot outside the area, or one that already
    // holds a colour, adds nothing.
    auto component = [](const QLineEdit *e) { return qBound(0, e->text().toInt(), 255); };
    const int r = component(ui->lineEdit_R);
    const int g = component(ui->lineEdit_G);
    const int b = component(ui->lineEdit_B);
    if (addIndex < 0 || addIndex >= m_swatches->slotCount() || m_swatches->customItem(addIndex))
        return;
    // swatchStore adds the swatch and stores it in the profile under the same path, store and key
    // as the levels; a failure is shown as a notice.
    if (!swatchStore::add(m_swatches, {m_profilePath, m_store, profileKey()}, addIndex, r, g, b))
        emit sigNotice(swatchStore::notSavedText());
}

void DmouseConfigView::onDeleteColor(int delIndex)
{
    if (!swatchStore::remove(m_swatches, {m_profilePath, m_store, profileKey()}, delIndex))
        emit sigNotice(swatchStore::notSavedText());
}

// ---- texts and theme ---------------------------------------------------------------------

void DmouseConfigView::retranslate()
{
    // retranslateUi resets the form's texts, so the bound labels are set again after it.
    ui->retranslateUi(this);
    showBoundsLabels();
    // The rows keep their levels: only their texts change.
    for (DDpiConfigListItem *row : qAsConst(m_rows))
        row->retranslate();
}

void DmouseConfigView::applyThemeStyle()
{
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    m_wheel->setThemeColor(mouseViewTheme::colour(t.TextCheckedColor));
    // The view's frame holds the level rows: it is painted, as a sheet on it
    // would restyle every row and the wheel. The parts take their own
    // sheets, none of which holds a row.
    frameBackground *frameFill = frameBackground::of(ui->frame, false);
    frameFill->setCornerRadius(8);
    frameFill->setColours(mouseViewTheme::sheetColour(t.DeviceBottomBgColor));
    setSheet(ui->frame_DpiColor,
             QStringLiteral("QFrame#frame_DpiColor{border: none;border-left: 1px solid %1;}")
                     .arg(css(t.DeviceControlDefaultColor))
                 + QStringLiteral("QFrame#frame_9 QLabel{color: %1;%4}"
                                  "QFrame#frame_9 QLineEdit{color: %1;%5background-color: %2;border: 1px solid %1;}"
                                  "QFrame#frame_9 QLineEdit:hover{border: 1px solid %3;}"
                                  "QFrame#frame_9 QLineEdit:pressed{border: 1px solid %3;}")
                       .arg(css(t.TextDefaultColor), css(t.DeviceRightBgColor), css(t.TextCheckedColor),
                            boldFont(11, t.TextFont), boldFont(8, t.TextFont)));
    setSheet(ui->frame_BottomXY,
             QStringLiteral("QFrame#frame_BottomXY{border: none;border-top: 1px solid %1;}"
                            "QFrame#frame_BottomXY QLabel{color: %2;%3}")
                     .arg(css(t.DeviceControlDefaultColor), css(t.TextCheckedColor), boldFont(8, t.TextFont))
                 + QStringLiteral("QFrame#frame_BottomRight QSlider::add-page:horizontal{background: %2;border-radius: 2px;}"
                                  "QFrame#frame_BottomRight QSlider::sub-page:horizontal{background: %1;border-radius: 2px;}"
                                  "QFrame#frame_BottomRight QSlider::groove:horizontal{height: 4px;border-radius: 2px;}"
                                  "QFrame#frame_BottomRight QSlider::handle:horizontal{background: qradialgradient(spread:pad, "
                                  "cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0.6 %1, stop:0.778409 rgb(255, 255, 255));"
                                  "width: 8px;border-radius: 4px;margin: -3px 0px -3px 0px;}")
                       .arg(css(t.TextCheckedColor), css(t.DeviceColorToolSliderBottomColor))
                 + QStringLiteral("QFrame#frame_XYnum QLabel{color: %1;%2}").arg(css(t.TextDefaultColor), boldFont(8, t.TextFont)));
    showBoundsLabels();
    // The rows restyle themselves: the level being edited stays.
    for (DDpiConfigListItem *row : qAsConst(m_rows))
        row->applyTheme();
}

void DmouseConfigView::setSheet(QWidget *part, const QString &sheet)
{
    // An unchanged sheet is not set again, which spares repolishing every child on each theme
    // call.
    if (part->styleSheet() == sheet)
        return;
    // Children polished before would keep their old rules otherwise.
    part->ensurePolished();
    // Each part's rules are scoped by object name, so they style only the frames and widgets they
    // name.
    part->setStyleSheet(sheet);
}
