/*
 * One row of the macro event list. It keeps an event's fields as strings, shows them through
 * labels and two icon buttons whose look the list's style sheet picks by the dynamic properties
 * kind, press and look, and reports clicks, pointer entry and exit and deletion as signals. Each
 * property change is followed by repolish, since a style sheet reads properties again only when
 * the widget is polished again. nameButtons takes the screen-reader names from the same
 * properties, so it runs after setEvent and after a language change.
 */
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "ui_DCatchKeyAndMouseItem.h"

#include "core/themeColorData.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"

#include <QEvent>
#include <QStyle>

DCatchKeyAndMouseItem::DCatchKeyAndMouseItem(QString mark, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCatchKeyAndMouseItem)
    , m_mark(mark)
{
    ui->setupUi(this);
    // The delete button appears only while the pointer is over the row (enterEvent and
    // leaveEvent). The mark label holds the mark but stays hidden.
    ui->pushButton_Delete->hide();
    ui->label_2->hide();
    ui->label_MarkNum->hide();
    ui->label_MarkNum->setText(mark);
    // These are the start values the sheet matches on: the key icon, release, and the normal look.
    // setEvent changes them later.
    setProperty("look", "normal");
    ui->pushButton_EventSelect->setProperty("kind", "key");
    ui->pushButton_EventStatus->setProperty("press", "up");
    nameButtons();
}

DCatchKeyAndMouseItem::~DCatchKeyAndMouseItem()
{
    delete ui;
}

void DCatchKeyAndMouseItem::setEvent(int delay, QString type, int keyCode, QString codeName, QString operateExplain)
{
    // A type other than exactly "key" or "mouse" maps to "other", which no [kind] selector names,
    // so the sheet's clock image shows. Only a changed value is repolished, which keeps rebinding
    // cheap.
    const char *kind = type == QLatin1String("key") ? "key" : type == QLatin1String("mouse") ? "mouse" : "other";
    if (ui->pushButton_EventSelect->property("kind").toByteArray() != kind) {
        ui->pushButton_EventSelect->setProperty("kind", kind);
        repolish(ui->pushButton_EventSelect);
    }
    if (type == QLatin1String("key") || type == QLatin1String("mouse")) {
        // For an operateExplain that is neither "down" nor "up", press is null and the icon keeps
        // its last state.
        const char *press = operateExplain == QLatin1String("down") ? "down"
                            : operateExplain == QLatin1String("up") ? "up" : nullptr;
        if (press && ui->pushButton_EventStatus->property("press").toByteArray() != press) {
            ui->pushButton_EventStatus->setProperty("press", press);
            repolish(ui->pushButton_EventStatus);
        }
    }
    ui->label_DelayTime->setText(QString::number(delay) + QStringLiteral(" MS"));
    QString caption = codeName;
    // Here the test is contains, not equality as above. For example, a type "mouse" with codeName
    // "RightButton" gets "Right Click", and a mouse name with none of the three words shows an
    // empty caption. Left is tested first, so a name holding both Left and Right reads as a left
    // click.
    if (type.contains(QLatin1String("mouse"))) {
        if (codeName.contains(QLatin1String("Left")))
            caption = tr("Left Click");
        else if (codeName.contains(QLatin1String("Center")))
            caption = tr("Center Click");
        else if (codeName.contains(QLatin1String("Right")))
            caption = tr("Right Click");
        else
            caption.clear();
    }
    ui->label_CatchEventExplain->setText(caption);
    nameButtons();
    // The fields are stored as strings, the form the click signal and the getters pass on; a delay
    // of 120 is kept as "120".
    m_delay = QString::number(delay);
    m_type = type;
    m_keyCode = QString::number(keyCode);
    m_codeName = codeName;
    m_operateExplain = operateExplain;
}

void DCatchKeyAndMouseItem::nameButtons()
{
    const QByteArray kind = ui->pushButton_EventSelect->property("kind").toByteArray();
    ui->pushButton_EventSelect->setAccessibleName(kind == "key" ? tr("Key event") : kind == "mouse" ? tr("Mouse event")
                                                                                                     : tr("Delay"));
    ui->pushButton_EventStatus->setAccessibleName(
        ui->pushButton_EventStatus->property("press").toByteArray() == "down" ? tr("Press") : tr("Release"));
    ui->pushButton_Delete->setAccessibleName(tr("Delete event"));
}

// The accessible names are tr texts set in code, not by the form, so retranslateUi would not renew
// them; they are set again here.
void DCatchKeyAndMouseItem::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        nameButtons();
}

void DCatchKeyAndMouseItem::setDelay(int ms)
{
    m_delay = QString::number(ms);
    ui->label_DelayTime->setText(m_delay + QStringLiteral(" MS"));
}

void DCatchKeyAndMouseItem::setMark(const QString &mark)
{
    m_mark = mark;
    ui->label_MarkNum->setText(mark);
    // A new mark means another event pair, so any hover or selected look left from the old pair is
    // dropped.
    setLook("normal");
}

void DCatchKeyAndMouseItem::setSolidBackground(bool solid)
{
    // An opaque fill below the sheet's own background: the same pixels,
    // and the list behind the row is left alone when the row is painted.
    ui->frame->setAutoFillBackground(solid);
}

void DCatchKeyAndMouseItem::setHoverStyle(bool on)
{
    setLook(on ? "hover" : "normal");
}

void DCatchKeyAndMouseItem::setSelectedStyle(bool on)
{
    setLook(on ? "selected" : "normal");
}

QString DCatchKeyAndMouseItem::look() const
{
    return property("look").toString();
}

QString DCatchKeyAndMouseItem::caption() const
{
    return ui->label_CatchEventExplain->text();
}

void DCatchKeyAndMouseItem::setLook(const char *look)
{
    // An unchanged look returns early, because repolishing three widgets on every rebind would
    // cost something on each scroll step.
    if (property("look").toByteArray() == look)
        return;
    setProperty("look", look);
    // The frame and the two labels are the widgets whose selectors depend on the row's look; the
    // icons are not restyled.
    repolish(ui->frame);
    repolish(ui->label_DelayTime);
    repolish(ui->label_CatchEventExplain);
}

void DCatchKeyAndMouseItem::repolish(QWidget *widget)
{
    QStyle *style = widget->style();
    // Unpolish followed by polish makes the style match the property selectors again, and update
    // repaints with the result.
    style->unpolish(widget);
    style->polish(widget);
    widget->update();
}

// The first arg call fills %1 to %6 in order. The second fills %7, the see-through fill of
// frame_2, from the macro page's kSeeThroughBlack. Hover and selected share the highlighted
// background; only selected also changes the text colour.
QString DCatchKeyAndMouseItem::eventListStyleSheet(const themeColorData &theme)
{
    // %1 border, %2 background, %3 highlighted background, %4 text, %5
    // selected text, %6 font family. "bold" rather than the weight 75, which
    // a style sheet reads as a CSS weight.
    return QStringLiteral(
               "DCatchKeyAndMouseItem QFrame#frame{border: none; border-bottom: 1px solid rgb(%1); background-color: rgb(%2);}"
               "DCatchKeyAndMouseItem[look=\"hover\"] QFrame#frame, DCatchKeyAndMouseItem[look=\"selected\"] QFrame#frame"
               "{border: none; border-bottom: 1px solid rgb(%1); background-color: rgb(%3);}"
               "DCatchKeyAndMouseItem QFrame#frame_2{border: none; border-right: 1px solid rgb(%1); background-color: rgba(%7);}"
               "DCatchKeyAndMouseItem QFrame#frame_3{border: none; background: transparent;}"
               "DCatchKeyAndMouseItem QLabel{color: rgb(%4); font: bold 10pt \"%6\";}"
               "DCatchKeyAndMouseItem[look=\"selected\"] QLabel#label_DelayTime,"
               "DCatchKeyAndMouseItem[look=\"selected\"] QLabel#label_CatchEventExplain{color: rgb(%5);}"
               "QPushButton#pushButton_EventSelect{border: none; border-image: url(:/images/macro/timeSel.png);}"
               "QPushButton#pushButton_EventSelect[kind=\"key\"]{border-image: url(:/images/macro/keyboardSel.png);}"
               "QPushButton#pushButton_EventSelect[kind=\"mouse\"]{border-image: url(:/images/macro/mouseSel.png);}"
               "QPushButton#pushButton_EventStatus{border: none; border-image: url(:/images/macro/keyUpDef.png);}"
               "QPushButton#pushButton_EventStatus[press=\"down\"]{border-image: url(:/images/macro/keyDownSel.png);}"
               "QPushButton#pushButton_Delete{border: none; border-image: url(:/images/macro/deleteDef.png);}"
               "QPushButton#pushButton_Delete:hover, QPushButton#pushButton_Delete:pressed"
               "{border-image: url(:/images/macro/deleteSel.png);}")
        .arg(theme.MacroBorderColor, theme.MacroCenterBgColor, theme.MacroListItemSelectedColor,
             theme.MacroListItemTextColor, theme.TextCheckedColor, theme.TextFont)
        .arg(QLatin1String(DMacroPage::kSeeThroughBlack));
}

void DCatchKeyAndMouseItem::on_pushButton_Delete_clicked()
{
    emit sigDeleteKeyAndMouseEvent();
}

void DCatchKeyAndMouseItem::mousePressEvent(QMouseEvent *)
{
    // A press anywhere on the row's body reports the event's stored strings, and the page decides
    // what the click means.
    emit sigKeyOrMouseEventClick(m_delay, m_type, m_keyCode, m_codeName, m_operateExplain);
}

void DCatchKeyAndMouseItem::enterEvent(QEvent *event)
{
    // The delete button shows before the signal goes out. The mark with operateExplain lets the
    // page light up the partner row, the other half of the same pair.
    ui->pushButton_Delete->show();
    QWidget::enterEvent(event);
    emit sigMouseEnter(m_mark, m_operateExplain);
}

void DCatchKeyAndMouseItem::leaveEvent(QEvent *event)
{
    ui->pushButton_Delete->hide();
    QWidget::leaveEvent(event);
    emit sigMouseLeave(m_mark, m_operateExplain);
}

bool DCatchKeyAndMouseItem::isIconOnly(const QWidget *w)
{
    // The test compares object names as the form gives them. It serves as reachAllUnder's keep
    // test, so these two icons stay out of the Tab order.
    return w->objectName() == QLatin1String("pushButton_EventSelect")
           || w->objectName() == QLatin1String("pushButton_EventStatus");
}
