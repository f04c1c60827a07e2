/*
 * One row of a list of custom lights, built as a stack of two pages. The default page holds a
 * check box for the light being in use, its name and an operate button; the other page edits the
 * name with save and cancel buttons. The owner fills the row through setItemInfo and setXmlInfo,
 * and learns of clicks, the check box and renames through signals. A double click opens the edit
 * page; save checks the typed name, renames the light in the profile through the xmlInterface and
 * returns to the default page. Colours come from the data manager's theme and are reapplied on
 * selection and theme changes.
 */
#include "ui/mainwidget/devicePage/keyboardView/DCustomLightListItem.h"

#include "core/DDataManager.h"
#include "core/themeColorText.h"
#include "core/xmlInterface.h"
#include "ui/mainwidget/typedName.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

DCustomLightListItem::DCustomLightListItem(QWidget *parent)
    : QWidget(parent)
{
    // The form must exist first: readThemeColours and applyStyles write into the frame, label and
    // line edit it creates.
    buildForm();
    m_operateButton->hide();
    m_stackedWidget->setCurrentWidget(m_pageDefault);
    readThemeColours();
    applyStyles();
}

void DCustomLightListItem::buildForm()
{
    setObjectName(QStringLiteral("DCustomLightListItem"));
    resize(400, 32);
    // A row keeps its height in a tall list (the list's stretch takes the rest).
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setWindowTitle(QStringLiteral("Form"));
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);

    m_frame5 = new QFrame(this);
    m_frame5->setObjectName(QStringLiteral("frame_5"));
    m_frame5->setFrameShape(QFrame::StyledPanel);
    m_frame5->setFrameShadow(QFrame::Raised);
    outer->addWidget(m_frame5);
    auto *layout7 = new QHBoxLayout(m_frame5);
    layout7->setObjectName(QStringLiteral("horizontalLayout_7"));
    layout7->setSpacing(0);
    layout7->setContentsMargins(0, 0, 0, 0);

    m_stackedWidget = new QStackedWidget(m_frame5);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    layout7->addWidget(m_stackedWidget);

    // Made without a parent; adding it to the stacked widget below gives it one, and as the first
    // page added it becomes the current one.
    m_pageDefault = new QWidget;
    m_pageDefault->setObjectName(QStringLiteral("page_Default"));
    auto *layout2 = new QHBoxLayout(m_pageDefault);
    layout2->setObjectName(QStringLiteral("horizontalLayout_2"));
    layout2->setContentsMargins(10, 3, 0, 3);
    m_checkBox = new QCheckBox(m_pageDefault);
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    m_checkBox->setMinimumSize(13, 13);
    m_checkBox->setMaximumWidth(13);
    m_checkBox->setStyleSheet(QStringLiteral(
        "QCheckBox::indicator{width: 13px; height: 13px;}"
        "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}"
        "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}"));
    layout2->addWidget(m_checkBox);
    auto *frame = new QFrame(m_pageDefault);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto *verticalLayout = new QVBoxLayout(frame);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(3);
    verticalLayout->setContentsMargins(0, 1, 0, 1);
    m_nameLabel = new QLabel(QStringLiteral("Custom Light Item"), frame);
    m_nameLabel->setObjectName(QStringLiteral("label_CustomItemName"));
    // Tall enough for the CJK faces, whose lines are higher than Latin ones.
    m_nameLabel->setMaximumHeight(22);
    verticalLayout->addWidget(m_nameLabel);
    layout2->addWidget(frame);
    m_operateButton = new QPushButton(m_pageDefault);
    m_operateButton->setObjectName(QStringLiteral("pushButton_CustomOperate"));
    m_operateButton->setMinimumSize(22, 18);
    m_operateButton->setMaximumWidth(22);
    layout2->addWidget(m_operateButton);
    m_stackedWidget->addWidget(m_pageDefault);

    m_pageModifyName = new QWidget;
    m_pageModifyName->setObjectName(QStringLiteral("page_ModifyName"));
    auto *layout4 = new QHBoxLayout(m_pageModifyName);
    layout4->setObjectName(QStringLiteral("horizontalLayout_4"));
    layout4->setContentsMargins(0, 3, 0, 3);
    auto *frame3 = new QFrame(m_pageModifyName);
    frame3->setObjectName(QStringLiteral("frame_3"));
    auto *layout5 = new QHBoxLayout(frame3);
    layout5->setObjectName(QStringLiteral("horizontalLayout_5"));
    layout5->setContentsMargins(10, 0, 6, 0);
    m_nameEdit = new QLineEdit(frame3);
    m_nameEdit->setObjectName(QStringLiteral("lineEdit_CustomItemName"));
    m_nameEdit->setMinimumHeight(18);
    layout5->addWidget(m_nameEdit);
    layout4->addWidget(frame3);
    auto *frame4 = new QFrame(m_pageModifyName);
    frame4->setObjectName(QStringLiteral("frame_4"));
    auto *layout6 = new QHBoxLayout(frame4);
    layout6->setObjectName(QStringLiteral("horizontalLayout_6"));
    layout6->setSpacing(6);
    layout6->setContentsMargins(6, 0, 6, 0);
    m_saveButton = new QPushButton(frame4);
    m_saveButton->setObjectName(QStringLiteral("pushButton_Save"));
    m_saveButton->setFixedSize(18, 18);
    m_saveButton->setStyleSheet(QStringLiteral(
        "QPushButton{border-image: url(:/images/macro/sureDef.png);}"
        "QPushButton:hover, QPushButton:pressed{border-image: url(:/images/macro/sureSel.png);}"));
    m_cancelButton = new QPushButton(frame4);
    m_cancelButton->setObjectName(QStringLiteral("pushButton_Cancel"));
    m_cancelButton->setFixedSize(18, 18);
    m_cancelButton->setStyleSheet(QStringLiteral(
        "QPushButton{border-image: url(:/images/macro/cancelDef.png);}"
        "QPushButton:hover, QPushButton:pressed{border-image: url(:/images/macro/cancelSel.png);}"));
    layout6->addWidget(m_saveButton);
    layout6->addWidget(m_cancelButton);
    layout4->addWidget(frame4);
    m_stackedWidget->addWidget(m_pageModifyName);

    // Wires the on_<objectName>_<signal> slots by the object names set above, so renaming
    // checkBox, pushButton_Save, pushButton_Cancel or pushButton_CustomOperate silently
    // disconnects its slot.
    QMetaObject::connectSlotsByName(this);
}

void DCustomLightListItem::readThemeColours()
{
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    m_borderColour = theme.DeviceBorderColor;
    // The only colour not taken from the theme, so an unselected row's background does not follow
    // a theme change.
    m_backgroundColour = QStringLiteral("0,0,0,1");
    m_hoverColour = theme.DeviceLeftAreaItemHoverColor;
    m_textColour = theme.DeviceLeftAreaItemTextDefaultColor;
    m_selectedTextColour = theme.DeviceLeftAreaItemTextSelectedColor;
    m_fontFamily = theme.TextFont;
}

void DCustomLightListItem::applyStyles()
{
    // An alpha part is written as a fraction: "0,0,0,1" stays nearly
    // transparent instead of turning opaque black.
    using themeColorText::css;
    // Only %1 is filled here; the %2 left in the string receives the selected or unselected
    // background below.
    const QString frameBase = QStringLiteral("QFrame#frame_5{border: 0px; border-bottom: 1px solid %1; background-color: %2;}")
                                  .arg(css(m_borderColour));
    if (m_selected) {
        // A selected row rests on the hover colour, so it looks hovered even without the pointer,
        // and its name turns to the selected text colour.
        m_frame5->setStyleSheet(frameBase.arg(css(m_hoverColour))
                                + QStringLiteral("QFrame#frame_5:hover{background-color: %1;}").arg(css(m_hoverColour)));
        m_nameLabel->setStyleSheet(QStringLiteral("color: %1; font: bold 9pt \"%2\";").arg(css(m_selectedTextColour), m_fontFamily));
    } else {
        m_frame5->setStyleSheet(frameBase.arg(css(m_backgroundColour))
                                + QStringLiteral("QFrame#frame_5:hover{background-color: %1;}").arg(css(m_hoverColour)));
        m_nameLabel->setStyleSheet(QStringLiteral("color: %1; font: bold 9pt \"%2\";").arg(css(m_textColour), m_fontFamily));
    }
    // The line edit's colours are read from the theme on every call rather than from the fields
    // readThemeColours fills.
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    m_nameEdit->setStyleSheet(
        QStringLiteral("QLineEdit{color: %1; font: bold 9pt \"%2\"; background-color: %3; border: 1px solid %4;}"
                       "QLineEdit:hover, QLineEdit:focus{border: 1px solid %5;}")
            .arg(css(theme.TextDefaultColor), m_fontFamily, css(theme.DeviceCenterBgColor),
                 css(theme.DeviceBorderColor), css(theme.TextCheckedColor)));
}

void DCustomLightListItem::setXmlInfo(const QString &profilePath, xmlInterface *xml)
{
    m_profilePath = profilePath.toUtf8();
    m_xml = xml;
}

void DCustomLightListItem::setXmlInfo(const char *profilePath, xmlInterface *xml)
{
    // A null path is kept as an empty byte array rather than dereferenced.
    m_profilePath = QByteArray(profilePath ? profilePath : "");
    m_xml = xml;
}

void DCustomLightListItem::setItemInfo(const QString &profileIndex, const QString &customIndex, const QString &name,
                                       const QString &usingState, int usingFlagIndex)
{
    m_profileIndex = profileIndex;
    m_customIndex = customIndex;
    m_name = name;
    m_usingState = usingState;
    m_usingFlagIndex = usingFlagIndex;
    // Filling the row from the profile must not look like a user's change: the blocker keeps
    // toggled and stateChanged from reaching listeners, and sigCustomLightUsingStatus comes only
    // from clicks.
    const QSignalBlocker blocker(m_checkBox);
    // Only the exact text "Using" checks the box; any other state, an empty one included, leaves
    // it unchecked.
    m_checkBox->setChecked(usingState == QLatin1String("Using"));
    m_nameLabel->setText(name);
}

void DCustomLightListItem::setSelected(bool selected)
{
    // Restyles at once; the selection decides only the colours, not the page shown.
    m_selected = selected;
    applyStyles();
}

void DCustomLightListItem::setUsingChecked(bool checked)
{
    const QSignalBlocker blocker(m_checkBox);
    m_checkBox->setChecked(checked);
}

bool DCustomLightListItem::isUsingChecked() const
{
    return m_checkBox->isChecked();
}

bool DCustomLightListItem::isEditingName() const
{
    // True from a double click until save succeeds, fails or cancel is pressed; an empty name
    // keeps it true.
    return m_stackedWidget->currentWidget() == m_pageModifyName;
}

void DCustomLightListItem::applyThemeStyle()
{
    // Colours are re-read before they are applied, so a theme change reaches the row's style
    // sheets.
    readThemeColours();
    applyStyles();
}

void DCustomLightListItem::on_checkBox_clicked()
{
    emit sigCustomLightUsingStatus(m_checkBox->isChecked());
    m_checkBox->clearFocus();
}

void DCustomLightListItem::on_pushButton_Save_clicked()
{
    const QString name = typedName(m_nameEdit->text());
    // An empty result keeps the edit page open and the profile untouched; the owner is told
    // through its own signal.
    if (name.isEmpty()) {
        emit sigModifyCustomLightItemNameIsEmpty();
        return;
    }
    // With no xmlInterface set, the rename touches no profile and the row goes straight to showing
    // the new name. The profile and row indexes go over as Latin-1, the name as UTF-8.
    if (m_xml && !m_xml->renameCustomLight(m_profilePath.constData(), m_profileIndex.toLatin1().constData(),
                                           m_customIndex.toLatin1().constData(), name.toUtf8().constData())) {
        // The row keeps the name the profile holds.
        m_stackedWidget->setCurrentWidget(m_pageDefault);
        emit sigModifyCustomLightItemNameNotSaved();
        return;
    }
    m_nameLabel->setText(name);
    // m_name changes only after the write succeeds, so later clicks and edits report the saved
    // name.
    m_name = name;
    m_stackedWidget->setCurrentWidget(m_pageDefault);
    emit sigModifyCustomLightItemNameSuccess();
}

void DCustomLightListItem::on_pushButton_Cancel_clicked()
{
    m_stackedWidget->setCurrentWidget(m_pageDefault);
}

void DCustomLightListItem::on_pushButton_CustomOperate_clicked()
{
}

void DCustomLightListItem::mousePressEvent(QMouseEvent *event)
{
    // The first press of a double click also arrives here, so the owner sees the row clicked
    // before name editing begins.
    emit sigCustomLightItemMouseClicked(m_customIndex, m_name);
    QWidget::mousePressEvent(event);
}

void DCustomLightListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The edit starts from the last saved name, dropping text left by a cancelled edit, since
    // cancel only switches pages.
    m_nameEdit->setText(m_name);
    m_stackedWidget->setCurrentWidget(m_pageModifyName);
    m_nameEdit->setFocus();
    QWidget::mouseDoubleClickEvent(event);
}

void DCustomLightListItem::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

void DCustomLightListItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}
