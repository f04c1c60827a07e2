// The macro page's theme: the columns' painted backgrounds and lines and
// the controls' style sheets from the active theme's colours, the rows'
// sheets set once on their lists, and the fonts.

#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui_DMacroPage.h"

#include "core/DDataManager.h"
#include "core/themeColorText.h"
#include "core/themeColorData.h"
#include "ui/mainwidget/CbNotice.h"
#include "ui/mainwidget/frameBackground.h"
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "ui/mainwidget/macroPage/DMacroListItem.h"

#include <QTimer>

namespace {

// Builds the sheet for a vertical scroll bar 3 px wide. The handle is always translucent black,
// darker on hover, and the add-line and sub-line arrows have zero height. Only the page areas
// either side of the handle take the colour text in track, placed inside rgb().
QString scrollBarSheet(const QString &track)
{
    return QStringLiteral(
               "QScrollBar:vertical{background: transparent; width: 3px; margin: 3px 0px 3px 0px;}"
               "QScrollBar::handle:vertical{background: rgba(0, 0, 0, 20%); min-height: 20px; border-radius: 1px;}"
               "QScrollBar::handle:vertical:hover{background: rgba(0, 0, 0, 30% );}"
               "QScrollBar::add-line:vertical{height: 0px; subcontrol-position: bottom; subcontrol-origin: margin;}"
               "QScrollBar::sub-line:vertical{height: 0px; subcontrol-position: top; subcontrol-origin: margin;}"
               "QScrollBar::add-page:vertical, QScrollBar:sub-page:vertical{background: rgb(%1); border-radius: 3px;}")
        .arg(track);
}

// %1 background, %2 text, %3 accent, %4 font family.
QString lineEditRules()
{
    return QStringLiteral("QLineEdit{color: rgb(%2); font: bold 8pt \"%4\"; background-color: rgb(%1);"
                          " border: 1px solid rgb(%2);}"
                          "QLineEdit:hover, QLineEdit:pressed{border: 1px solid rgb(%3);}");
}

// Reads "QFrame#" followed by the object name, so the fill rule matches that frame only. The radio
// buttons and the lineEditRules() text are appended with the same %1 to %4 numbering. The extra
// text may use those numbers too, so one four-argument arg() call fills the panel rules, the line
// edit rules and the extra rules together.
QString panelSheet(const QString &frame, const QString &extra)
{
    // %1 background, %2 text, %3 accent, %4 font family.
    return QStringLiteral("QFrame#") + frame
        + QStringLiteral("{background-color: rgb(%1);}"
                         "QRadioButton, QRadioButton:unchecked{color: rgb(%2); font: bold 10pt \"%4\";}"
                         "QRadioButton:checked{color: rgb(%3); font: bold 10pt \"%4\";}"
                         "QRadioButton::indicator:checked{background-color: rgb(%3); border-radius: 6px;"
                         " border: 2px solid white;}")
        + lineEditRules() + extra;
}

// A colour text of three numbers: no alpha, solid.
bool isSolid(const QString &text)
{
    // True only when themeColorText::parse accepts the text and hasAlpha finds no alpha in it.
    // Text that fails to parse is not solid.
    return themeColorText::parse(text) && !themeColorText::hasAlpha(text);
}

} // namespace

void DMacroPage::applySolidBackgrounds(const themeColorData &theme)
{
    // An opaque fill below a sheet that paints every pixel in a solid colour
    // changes no pixel, and lets a repaint of a row or a column leave what
    // lies below it alone.
    ui->frame_29->setAutoFillBackground(isSolid(theme.MacroLeftBgColor));
    // frame_29 and frame_24 both follow the left column's colour. frame_6 and frame_5 both follow
    // the right column's colour.
    ui->frame_24->setAutoFillBackground(isSolid(theme.MacroLeftBgColor));
    ui->frame_Center->setAutoFillBackground(isSolid(theme.MacroCenterBgColor));
    ui->frame_6->setAutoFillBackground(isSolid(theme.MacroRightBgColor));
    ui->frame_5->setAutoFillBackground(isSolid(theme.MacroRightBgColor));
    // Rows count as solid only when both the centre column colour and the selected-row colour are
    // solid. A single translucent colour turns the flag off for every row.
    m_solidRows = isSolid(theme.MacroCenterBgColor) && isSolid(theme.MacroListItemSelectedColor);
    // Rows in m_windowRows and in m_spareRows get the same flag, so both kinds of row agree.
    for (DCatchKeyAndMouseItem *row : qAsConst(m_windowRows))
        row->setSolidBackground(m_solidRows);
    for (DCatchKeyAndMouseItem *row : qAsConst(m_spareRows))
        row->setSolidBackground(m_solidRows);
}

void DMacroPage::applyTheme()
{
    // A copy of the active theme. Every colour and font family below comes from this copy, and so
    // does applySolidBackgrounds.
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    QFont toastFont;
    toastFont.setFamily(theme.TextFont);
    toastFont.setPixelSize(14);
    // The notice takes the page background colour with alpha 200, so it is partly see-through. Its
    // text uses the accent colour at alpha 255, in the theme font at 14 px.
    m_notice->setBackgroundColor(themeColorText::toColor(theme.AllBgColor, 200));
    m_notice->setTextColor(themeColorText::toColor(theme.TextCheckedColor, 255));
    m_notice->setTextFont(toastFont);

    // Used as the rgba() fill of both scroll areas and both of their contents widgets.
    const QString see = QString::fromLatin1(kSeeThroughBlack);
    // No frame keeps the style's panel border. The same in every theme: a
    // sheet set again restyles every widget of the page.
    const QString noBorders = QStringLiteral("QFrame{border: none;}");
    // Comparing first means that on a second call the page's own sheet is left as it is.
    if (styleSheet() != noBorders)
        setStyleSheet(noBorders);
    using themeColorText::toColor;
    // The columns and their dividing lines are painted: a sheet on a frame
    // restyles every widget inside it.
    frameBackground::of(ui->frame_29, false)->setColours(toColor(theme.MacroLeftBgColor));
    // The border colour is drawn as a two-wide edge on frame_2, frame_26, frame_4, frame_8 and
    // frame_10. Each of them passes a default QColor as its first colour.
    const QColor line = toColor(theme.MacroBorderColor);
    ui->scrollArea_2->setStyleSheet(QStringLiteral("QScrollArea#scrollArea_2{background-color: rgba(%1);}").arg(see));
    // The macro rows take their look from the list they are in.
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2{background-color: rgba(%1);}").arg(see)
        + DMacroListItem::macroListStyleSheet(theme));
    frameBackground::of(ui->frame_2, Qt::TopEdge, 2)->setColours(QColor(), line);
    ui->label_MacroGroup->setStyleSheet(QStringLiteral("QLabel#label_MacroGroup{color: rgb(%1);}").arg(theme.TextCheckedColor));
    // Kept in m_scrollStyleSheet rather than set here. widget_5 gets the same text straight away.
    m_scrollStyleSheet = scrollBarSheet(theme.HomeScrollBarBgColor);
    frameBackground::of(ui->frame_26, Qt::BottomEdge, 2)->setColours(QColor(), line);
    // The left panel fills %1 with the left colour, %2 with the default text colour, %3 with the
    // accent colour and %4 with the font family. label_10 takes the accent colour, and label_11
    // takes the default text colour in bold 11pt.
    ui->frame_24->setStyleSheet(panelSheet(QStringLiteral("frame_24"),
                                           QStringLiteral("QLabel#label_10{color: rgb(%3);}"
                                                          "QLabel#label_11{color: rgb(%2); font: bold 11pt \"%4\";}"))
                                    .arg(theme.MacroLeftBgColor, theme.TextDefaultColor, theme.TextCheckedColor,
                                         theme.TextFont));
    // While m_isRecording is set, this label and the frame_Record border use the accent colour.
    // Otherwise the label uses the default text colour and the border uses the border colour.
    // Hovering frame_Record always gives the accent colour. Both follow the flag as it stands when
    // this call runs.
    ui->label->setStyleSheet(QStringLiteral("QLabel#label{color: rgb(%1);}")
                                 .arg(m_isRecording ? theme.TextCheckedColor : theme.TextDefaultColor));
    ui->frame_Record->setStyleSheet(
        QStringLiteral("QFrame#frame_Record{ border-radius: 8px; border: 2px solid rgb(%1);}"
                       "QFrame#frame_Record:hover{ border: 2px solid rgb(%2); }")
            .arg(m_isRecording ? theme.TextCheckedColor : theme.MacroBorderColor, theme.TextCheckedColor));
    frameBackground::of(ui->frame_4, Qt::TopEdge, 2)->setColours(QColor(), line);
    frameBackground::of(ui->frame_Center, false)->setColours(toColor(theme.MacroCenterBgColor));
    ui->scrollArea_3->setStyleSheet(QStringLiteral("QScrollArea#scrollArea_3{background-color: rgba(%1);}").arg(see));
    // The event rows, however many, take their look from this one sheet.
    ui->scrollAreaWidgetContents_3->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_3{background-color: rgba(%1);}").arg(see)
        + DCatchKeyAndMouseItem::eventListStyleSheet(theme));
    ui->widget_5->setStyleSheet(scrollBarSheet(theme.HomeScrollBarBgColor));
    ui->label_12->setStyleSheet(QStringLiteral("QLabel#label_12{color: rgb(%1);}").arg(theme.TextCheckedColor));
    ui->label_14->setStyleSheet(QStringLiteral("QLabel#label_14{ color: rgb(%1);}").arg(theme.TextCheckedColor));
    ui->label_TotalTime->setStyleSheet(QStringLiteral("QLabel#label_TotalTime{color: rgb(%1); font: bold 11pt \"%2\";}")
                                           .arg(theme.TextDefaultColor, theme.TextFont));
    ui->label_InsertMacro->setStyleSheet(QStringLiteral("QLabel#label_InsertMacro{color: rgb(%1);}").arg(theme.TextCheckedColor));
    frameBackground::of(ui->frame_8, Qt::TopEdge, 2)->setColours(QColor(), line);
    // Only %2 is used here, so after the panel's arg() call every QLabel in frame_6 and frame_5
    // gets the default text colour.
    const QString rightLabels = QStringLiteral("QLabel{color: rgb(%2);}");
    ui->frame_6->setStyleSheet(panelSheet(QStringLiteral("frame_6"), rightLabels)
                                   .arg(theme.MacroRightBgColor, theme.TextDefaultColor, theme.TextCheckedColor,
                                        theme.TextFont));
    // At rest the button has the border colour as its border, the right column colour as its fill
    // and the default text colour. On hover it fills with the selected-row colour and gets an
    // accent border. While pressed it fills with the hover colour, and its text and border are
    // both accent. %6 appears three times and is filled once.
    const QString actionButton =
        QStringLiteral("QPushButton{border-radius: 8px; border: 1px solid rgb(%1); background-color: rgb(%2); color: rgb(%3);}"
                       "QPushButton:hover{background-color: rgb(%4); border: 1px solid rgb(%6);}"
                       "QPushButton:pressed{color: rgb(%6); background-color: rgb(%5); border: 1px solid rgb(%6);}")
            .arg(theme.MacroBorderColor, theme.MacroRightBgColor, theme.TextDefaultColor,
                 theme.MacroListItemSelectedColor, theme.MacroListItemHoverColor, theme.TextCheckedColor);
    ui->pushButton_InsertMacro->setStyleSheet(actionButton);
    ui->pushButton_ModifyMacro->setStyleSheet(actionButton);
    ui->label_Property->setStyleSheet(QStringLiteral("QLabel#label_Property{color: rgb(%1);}").arg(theme.TextCheckedColor));
    frameBackground::of(ui->frame_10, Qt::TopEdge, 2)->setColours(QColor(), line);
    ui->frame_5->setStyleSheet(panelSheet(QStringLiteral("frame_5"), rightLabels)
                                   .arg(theme.MacroRightBgColor, theme.TextDefaultColor, theme.TextCheckedColor,
                                        theme.TextFont));
    // The same rules the panels embed, filled with the right column colour. They go directly onto
    // the two key fields.
    const QString lineEdit = lineEditRules().arg(theme.MacroRightBgColor, theme.TextDefaultColor,
                                                 theme.TextCheckedColor, theme.TextFont);
    ui->lineEdit_EnterKey->setStyleSheet(lineEdit);
    ui->lineEdit_PressKey->setStyleSheet(lineEdit);

    // Runs after every sheet has been set, using the same theme copy.
    applySolidBackgrounds(theme);
    loadMacroList();

    DDataManager *data = DDataManager::getInstance();
    // The five headings take getFont(0) at 12 points.
    QFont bold = data->getFont(0);
    bold.setPointSize(12);
    for (QWidget *w : {static_cast<QWidget *>(ui->label_MacroGroup), static_cast<QWidget *>(ui->label_10),
                       static_cast<QWidget *>(ui->label_12), static_cast<QWidget *>(ui->label_InsertMacro),
                       static_cast<QWidget *>(ui->label_Property)})
        w->setFont(bold);
    // Kept in m_recordCaptionFont at 11 points and shared by both action buttons and the record
    // label.
    m_recordCaptionFont = data->getFont(0);
    m_recordCaptionFont.setPointSize(11);
    ui->pushButton_InsertMacro->setFont(m_recordCaptionFont);
    ui->pushButton_ModifyMacro->setFont(m_recordCaptionFont);
    ui->label->setFont(m_recordCaptionFont);
    QFont large = data->getFont(0);
    large.setPointSize(18);
    ui->label_14->setFont(large);
    QFont normal = data->getFont(1);
    normal.setPointSize(10);
    // Seven labels take getFont(1) at 10 points.
    for (QWidget *w : {ui->label_5, ui->label_6, ui->label_7, ui->label_2, ui->label_4, ui->label_3, ui->label_13})
        w->setFont(normal);

    fitColumns();
    // Runs 500 ms later from the event loop. Because this page is passed as the context object,
    // the call is dropped if the page is destroyed first.
    QTimer::singleShot(500, this, &DMacroPage::onScrollSheetSet);
}
