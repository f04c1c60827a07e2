/*
 * Binds a key to a macro from the macro file with one of four play modes: once, a repeat count,
 * continuous on/off, or while the key is held. The repeat count (1..255) is used only in mode 2.
 * loadKeyFunction fills the combo from the macro file and sets the controls from the stored
 * binding with signals blocked. Each user change updates m_playMode, m_repeatNum or m_macroIndex
 * and, with apply immediately, saves at once. Saving checks that the macro still exists, copies it
 * into the profile when the profile has no binding of it, and writes the binding in one batch.
 */
#include "ui/mainwidget/devicePage/keyFunction/DMacroCmdPage.h"
#include "ui_DMacroCmdPage.h"

#include "core/DDataManager.h"
#include "core/xmlInterface.h"
#include "platform/log/logCategories.h"
#include "ui/mainwidget/devicePage/keyFunction/missingTarget.h"
#include "ui/mainwidget/dropDownListName.h"

#include <QDebug>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include <algorithm>

namespace {
// Upper bound of the repeat count, matching the field's validator.
constexpr int kMaxRepeat = 255;
} // namespace

DMacroCmdPage::DMacroCmdPage(QWidget *parent)
    : keyFunctionPage(parent)
    , ui(new Ui::DMacroCmdPage)
{
    ui->setupUi(this);
    nameDropDownList(ui->comboBox_Macro, "DMacroCmdPage", QT_TRANSLATE_NOOP("DMacroCmdPage", "Assign Macro"));
    setHidableButtons(ui->frame);
    // Whole numbers 1..255 (or empty while editing); "256" cannot be typed.
    ui->lineEdit_playMany->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("|[1-9]|[1-9][0-9]|1[0-9][0-9]|2[0-4][0-9]|25[0-5]")), ui->lineEdit_playMany));
    // The label that tells when a bound macro is gone from the macro file.
    m_missingMacro = missingTarget::addLabel(ui->verticalLayout_17, ui->frame_4);
    setToolTips();
    applyTheme();
}

DMacroCmdPage::~DMacroCmdPage()
{
    delete ui;
}

void DMacroCmdPage::setToolTips()
{
    ui->radioButton_playMany->setToolTip(tr("Play multiple times"));
    ui->radioButton_playKeyPressRelStop->setToolTip(tr("Continuous playback on/off"));
    ui->radioButton_playWhellKeyPress->setToolTip(tr("Play while assigned key is pressed"));
}

void DMacroCmdPage::retranslate()
{
    ui->retranslateUi(this);
    setToolTips();
}

void DMacroCmdPage::applyTheme()
{
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    setStyleSheet(keyFunctionStyle::labelsAndRadios(t) + keyFunctionStyle::labelsAndEdits(t, t.MacroLeftBgColor)
                  + keyFunctionStyle::plainFrames({QStringLiteral("frame_3"), QStringLiteral("frame_4"), QStringLiteral("frame_5"), QStringLiteral("frame")}));
    ui->comboBox_Macro->setStyleSheet(keyFunctionStyle::comboBox(t));
    ui->frame->setStyleSheet(keyFunctionStyle::buttonFrame(t));
}

void DMacroCmdPage::showRepeatCount(bool shown)
{
    ui->frame_5->setVisible(shown);
    // The field is hidden and disabled together, so a count is entered only in mode 2.
    ui->lineEdit_playMany->setEnabled(shown);
}

void DMacroCmdPage::fillMacroComboBox()
{
    ui->comboBox_Macro->clear();
    // Without the files the combo stays empty, and validate reports that there is no macro yet.
    if (!m_frame.xml || m_frame.macroFilePath.isEmpty())
        return;
    xmlIndexList macros;
    m_frame.xml->readMacroList(m_frame.macroFilePath.constData(), &macros);
    // Listed by the index as text: 1, 10, 11, 2.
    std::stable_sort(macros.begin(), macros.end(),
                     [](const QPair<QString, QString> &a, const QPair<QString, QString> &b) { return a.first < b.first; });
    // Each item's data is the index as text, which findData in loadKeyFunction matches; m_mapMacro
    // maps the index to the name.
    for (const auto &macro : qAsConst(macros)) {
        ui->comboBox_Macro->addItem(macro.second, macro.first);
        m_mapMacro.insert(macro.first.toInt(), macro.second);
    }
}

void DMacroCmdPage::loadKeyFunction()
{
    // Signals are blocked so that setting the controls neither runs the slots nor saves in
    // apply-immediately mode.
    const QSignalBlocker blockCombo(ui->comboBox_Macro);
    const QSignalBlocker blockCount(ui->lineEdit_playMany);
    m_macroIndex = 0;
    m_repeatNum = 1;
    m_playMode = 1;
    ui->radioButton_playOne->setChecked(true);
    ui->lineEdit_playMany->setText(QStringLiteral("1"));
    ui->lineEdit_playMany->setEnabled(false);
    fillMacroComboBox();
    // With an empty list the current index is -1, its data is invalid, and the macro index becomes
    // 0.
    ui->comboBox_Macro->setCurrentIndex(ui->comboBox_Macro->count() > 0 ? 0 : -1);
    // The macro bound is the one shown.
    m_macroIndex = ui->comboBox_Macro->currentData().toInt();

    missingTarget::show(m_missingMacro, QString());
    const storedBinding binding = m_frame.readBinding();
    // A key without a macro binding keeps the first listed macro with play once.
    if (!binding.exists || binding.operateType != KEY_OPERATE_MACRO) {
        showRepeatCount(false);
        return;
    }
    const int mode = binding.mode;
    QRadioButton *const radios[4] = {ui->radioButton_playOne, ui->radioButton_playMany,
                                     ui->radioButton_playKeyPressRelStop, ui->radioButton_playWhellKeyPress};
    // A mode outside 1..4 checks no radio here, so play once stays checked, and the mode is taken
    // as 1 below.
    if (mode >= 1 && mode <= 4)
        radios[mode - 1]->setChecked(true);
    if (mode == 2) {
        ui->lineEdit_playMany->setText(QString::number(binding.repeatNum));
        showRepeatCount(true);
    } else {
        ui->lineEdit_playMany->setText(QStringLiteral("1"));
        showRepeatCount(false);
    }
    const int index = keyFunctionFrame::leadingInt(binding.value);
    // Value "7" looks for the item data "7"; findData gives -1 when no item has it.
    const int item = ui->comboBox_Macro->findData(QString::number(index));
    // A macro the file no longer has: none is shown, and none is bound until
    // the user picks one.
    ui->comboBox_Macro->setCurrentIndex(item);
    m_macroIndex = item >= 0 ? index : 0;
    if (item < 0)
        missingTarget::show(m_missingMacro, tr("Macro deleted"));
    // A stored count of 300 becomes 255, and 0 becomes 1.
    m_repeatNum = qBound(1, binding.repeatNum, kMaxRepeat);
    m_playMode = mode >= 1 && mode <= 4 ? mode : 1;
}

void DMacroCmdPage::changedByUser()
{
    // Only apply-immediately mode saves on each change; otherwise changes wait for save.
    if (m_frame.applyImmediately == 1)
        save();
}

void DMacroCmdPage::on_radioButton_playOne_clicked()
{
    showRepeatCount(false);
    m_playMode = 1;
    changedByUser();
}

void DMacroCmdPage::on_radioButton_playMany_clicked()
{
    showRepeatCount(true);
    m_playMode = 2;
    changedByUser();
}

void DMacroCmdPage::on_radioButton_playKeyPressRelStop_clicked()
{
    showRepeatCount(false);
    m_playMode = 3;
    changedByUser();
}

void DMacroCmdPage::on_radioButton_playWhellKeyPress_clicked()
{
    showRepeatCount(false);
    m_playMode = 4;
    changedByUser();
}

void DMacroCmdPage::on_lineEdit_playMany_textChanged(const QString &text)
{
    qCDebug(lcUi) << "lineEdit_playMany textChanged:" << text;
    // toInt gives 0 for an empty field.
    const int count = text.toInt();
    // An emptied field keeps the last count: nothing is saved while it is empty.
    if (count < 1)
        return;
    m_repeatNum = qMin(count, kMaxRepeat);
    changedByUser();
}

void DMacroCmdPage::on_comboBox_Macro_currentIndexChanged(const QString &text)
{
    m_macroIndex = ui->comboBox_Macro->currentData().toInt();
    qCDebug(lcUi) << "Macro playWhellKeyPress arg1:" << text << "macroIndex:" << m_macroIndex;
    changedByUser();
}

void DMacroCmdPage::save()
{
    // The checked radio, not m_playMode, decides the mode, so the stored mode matches what is
    // shown.
    if (ui->radioButton_playOne->isChecked()) {
        m_playMode = 1;
        saveKeyFunction(1, 1, m_macroIndex);
    } else if (ui->radioButton_playMany->isChecked()) {
        m_playMode = 2;
        // The typed count is read again; an empty field keeps the last count.
        const int typed = ui->lineEdit_playMany->text().toInt();
        if (typed >= 1)
            m_repeatNum = qMin(typed, kMaxRepeat);
        saveKeyFunction(m_repeatNum, 2, m_macroIndex);
    } else if (ui->radioButton_playKeyPressRelStop->isChecked()) {
        m_playMode = 3;
        saveKeyFunction(1, 3, m_macroIndex);
    } else if (ui->radioButton_playWhellKeyPress->isChecked()) {
        m_playMode = 4;
        saveKeyFunction(1, 4, m_macroIndex);
    }
}

void DMacroCmdPage::saveKeyFunction(int repeatNum, int mode, int macroIndex)
{
    // Only mode 2 stores a count; the other modes store 1.
    if (mode != 2)
        repeatNum = 1;
    QString error;
    if (!macroChoiceValid(macroIndex, &error)) {
        // A failure without a message emits nothing.
        if (!error.isEmpty())
            emit sigCustomKeyInfoSaveFailed(error);
        return;
    }
    if (!m_frame.hasFiles()) {
        reportSave(false);
        return;
    }
    const char *path = m_frame.profileFilePath.constData();
    const QByteArray key = m_frame.profileKey();
    const QByteArray macro = QByteArray::number(macroIndex);
    // The copy and the binding in one save.
    xmlBatchScope batch(m_frame.xml, path);
    bool copied = true;
    // When countMacroBindings finds none for this key and macro, the macro's events are copied
    // into the profile first; a failed copy skips the binding.
    if (m_frame.xml->countMacroBindings(path, key.constData(), "1", macro.constData()) < 1)
        copied = copyMacroToProfile(macroIndex);
    const bool bound = copied && m_frame.saveBinding(KEY_OPERATE_MACRO, repeatNum, mode, macro);
    const bool saved = batch.commit();
    reportSave(bound && saved);
}

bool DMacroCmdPage::validate(QString *error)
{
    return macroChoiceValid(m_macroIndex, error);
}

bool DMacroCmdPage::macroChoiceValid(int macroIndex, QString *error)
{
    if (!keyFunctionPage::validate(error))
        return false;
    // 0 stands for no choice: an empty list, a macro the file no longer has, or an item without
    // valid data.
    if (macroIndex <= 0) {
        if (error)
            *error = ui->comboBox_Macro->count() == 0 ? tr("There is no macro yet: record one on the macro page first")
                                                      : tr("Please choose a macro");
        return false;
    }
    // The list may be older than the macro file: a macro deleted since is
    // never bound (a later macro may get its number).
    if (m_frame.hasFiles() && !missingTarget::hasMacro(m_frame.xml, m_frame.macroFilePath, macroIndex)) {
        if (error)
            *error = tr("This macro was deleted");
        // Reloading finds no item for the deleted macro, sets the index to 0 and shows the label,
        // so the next OK is refused at once.
        loadKeyFunction();
        return false;
    }
    return true;
}

bool DMacroCmdPage::copyMacroToProfile(int macroIndex)
{
    if (!m_frame.hasFiles())
        return false;
    const char *path = m_frame.profileFilePath.constData();
    const QByteArray key = m_frame.profileKey();
    const QByteArray index = QByteArray::number(macroIndex);
    // Index 7 gives the name "Macro7".
    const QByteArray name = "Macro" + index;
    // An older copy goes first (false: the profile kept none).
    if (!m_frame.xml->deleteBindMacro(path, key.constData(), index.constData(), name.constData()))
        qCDebug(lcUi) << "no earlier copy of macro" << macroIndex << "in the profile";
    QList<macroEventInfo> events;
    // The events are read from the macro file and written under the same index and name in the
    // profile.
    m_frame.xml->readMacroItems(m_frame.macroFilePath.constData(), index.constData(), name.constData(), &events);
    const bool written = m_frame.xml->writeBindMacro(path, key.constData(), events, index.constData(), name.constData());
    if (!written)
        qCWarning(lcUi) << "the profile has no place for the copy of macro" << macroIndex;
    return written;
}

