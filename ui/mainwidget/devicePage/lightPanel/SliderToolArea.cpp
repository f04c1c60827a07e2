/*
 * A horizontal slider with a painted title above it and tick marks below it. The QSlider child
 * fills the widget's width at y 20..50, and paintEvent draws the ticks at y 50..55 and the title
 * in the top-left corner. Theme colours are read once, at construction; setThemeColors can restyle
 * the slider later.
 */
#include "ui/mainwidget/devicePage/lightPanel/SliderToolArea.h"

#include "core/DDataManager.h"
#include "core/themeColorText.h"

#include <QPainter>
#include <QResizeEvent>
#include <QSlider>

SliderToolArea::SliderToolArea(QWidget *parent)
    : QWidget(parent)
{
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setMinimum(0);
    m_slider->setPageStep(1);
    // Forwarded as is, so setValue calls from code also emit sigValueChanged.
    connect(m_slider, &QSlider::valueChanged, this, &SliderToolArea::sigValueChanged);

    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    const QColor text = themeColorText::toColor(theme.DeviceColorToolSliderTextColor);
    setThemeColors(text.red(), text.green(), text.blue(), theme.DeviceColorToolSliderTopColor,
                   theme.DeviceColorToolSliderBottomColor, theme.TextFont);
}

void SliderToolArea::setMaxNum(int n)
{
    // The tick count never drops below 1, because tickPositions divides by it. The slider maximum
    // still takes n unchanged.
    m_tickCount = n > 0 ? n : 1;
    m_slider->setMaximum(n);
    update();
}

void SliderToolArea::setValue(int v)
{
    m_slider->setValue(v);
}

int SliderToolArea::value() const
{
    return m_slider->value();
}

int SliderToolArea::maxNum() const
{
    return m_slider->maximum();
}

void SliderToolArea::setTexts(const QString &title, const QString &lowText, const QString &highText)
{
    m_title = title;
    m_lowText = lowText;
    m_highText = highText;
    m_slider->setAccessibleName(title);
    update();
}

void SliderToolArea::setThemeColors(int r, int g, int b, const QString &addPageColor,
                                    const QString &subPageColor, const QString &fontFamily)
{
    // The add-page is the part to the right of the handle and the sub-page the part to its left.
    // Each colour string goes inside rgb(...), so it must be "r,g,b".
    const QString style = QStringLiteral(
        "QSlider::add-page:horizontal{background-color:rgb(%1);height:8px;border-radius:4px;}"
        "QSlider::sub-page:horizontal{background-color:rgb(%2);height:8px;border-radius:4px;}"
        "QSlider::groove:horizontal{background:transparent;height:8px;border-radius:4px;}"
        "QSlider::handle:horizontal{height:16px;width:20px;"
        "border-image:url(:/images/deviceLed/sliderDef.png);margin:-8px 0px;}")
                              .arg(addPageColor, subPageColor);
    m_slider->setStyleSheet(style);
    m_textR = r;
    m_textG = g;
    m_textB = b;
    // An empty family keeps the font that was set before.
    if (!fontFamily.isEmpty())
        m_fontFamily = fontFamily;
    update();
}

QList<int> SliderToolArea::tickPositions() const
{
    QList<int> ticks;
    // Integer division sets the spacing and the count gives one more tick than intervals. At width
    // 221 with 10 intervals, the step is 20 and there are 11 ticks at x 10, 30, ... 210. Any
    // remainder is left as a gap at the right.
    const int step = (width() - 21) / m_tickCount;
    int x = 10;
    for (int i = 0; i <= m_tickCount; ++i) {
        ticks << x;
        x += step;
    }
    return ticks;
}

void SliderToolArea::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setPen(QColor(m_textR, m_textG, m_textB));
    for (int x : tickPositions())
        painter.drawLine(x, 50, x, 55);

    QFont font(m_fontFamily);
    font.setPointSize(11);
    painter.setFont(font);
    // Only the title is painted; the low and high texts are stored but never drawn.
    painter.drawText(QRect(0, 0, 80, 25), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    painter.end();
    QWidget::paintEvent(event);
}

void SliderToolArea::resizeEvent(QResizeEvent *event)
{
    // The slider is re-laid out on every resize so it always spans the full width under the title.
    m_slider->setGeometry(0, 20, contentsRect().width(), 30);
    QWidget::resizeEvent(event);
}
