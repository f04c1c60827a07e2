#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QWidget>

// One colour stop handed to the gradient editor: the colour of its handle's
// triangle and the colour of the stop itself.
struct colorStopPair
{
    QColor handleColor;
    QColor stopColor;
};

// What the gradient editor emits and the keyboard view's preview paints: stop
// positions (0..1) and stop colours, element i of one belonging to element i of
// the other; not necessarily ascending.
struct colorBuildUpData
{
    QList<double> positions;
    QList<QColor> colors;
};

// One draggable handle of the gradient editor.
class ColorBuildUpSlider : public QWidget
{
    Q_OBJECT
public:
    explicit ColorBuildUpSlider(int index, QWidget *parent = nullptr);

    void setColors(const QColor &handleColor, const QColor &stopColor);
    int stopIndex() const { return m_stopIndex; }
    QColor stopColor() const { return m_stopColor; }
    QColor handleColor() const { return m_handleColor; }

signals:
    // true on a left press on the handle, false on any release.
    void sigSelectSliderStatus(bool selStatus);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_handleColor;
    QColor m_fillColor;
    QColor m_stopColor;
    int m_stopIndex = 0;
};

// The multi-colour gradient editor: a gradient bar with one handle per stop
// above it. Dragging a handle moves its stop; after every change the editor
// emits all positions and colours.
class ColorBuildUpToolArea : public QWidget
{
    Q_OBJECT
public:
    explicit ColorBuildUpToolArea(QWidget *parent = nullptr);

    // Builds the stops and their handles, spread evenly over the current width.
    // Taken once, with at least two stops; later calls are ignored. count is the
    // number of pairs to use (at most the list's length).
    void setColorStops(const QList<colorStopPair> &pairs, int count);

    QList<double> positions() const { return m_positions; }
    QList<QColor> colors() const { return m_colors; }
    ColorBuildUpSlider *handle(int index) const { return m_handles.value(index); }
    int handleCount() const { return m_handles.size(); }

signals:
    void sigUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor);

public slots:
    void onSelectSliderStatus(bool selStatus);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<colorStopPair> m_pairs;
    int m_intervalCount = 0;
    QMap<int, ColorBuildUpSlider *> m_handles;
    QList<double> m_positions;
    QList<QColor> m_colors;
    ColorBuildUpSlider *m_selectedHandle = nullptr;
    bool m_dragging = false;
    int m_selectedIndex = -1;
};
