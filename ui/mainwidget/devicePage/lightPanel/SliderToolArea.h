#pragma once

#include <QString>
#include <QWidget>

class QSlider;

// A horizontal slider with a title above it and tick marks below it, coloured
// from the active theme. The lighting panel shows two (brightness and speed).
class SliderToolArea : public QWidget
{
    Q_OBJECT
public:
    explicit SliderToolArea(QWidget *parent = nullptr);

    // Range 0..n; n <= 0 draws a single interval.
    void setMaxNum(int n);
    // The slider keeps the value in range; emits sigValueChanged when it changes.
    void setValue(int v);
    // Title, low end text, high end text; only the title is drawn.
    void setTexts(const QString &title, const QString &lowText, const QString &highText);
    // Tick and title colour, the slider's add-page and sub-page colours ("r,g,b") and font family.
    void setThemeColors(int r, int g, int b, const QString &addPageColor, const QString &subPageColor,
                        const QString &fontFamily);

    int value() const;
    int maxNum() const;
    int tickCount() const { return m_tickCount; }
    QString title() const { return m_title; }
    QString lowText() const { return m_lowText; }
    QString highText() const { return m_highText; }
    QSlider *slider() const { return m_slider; }
    // x positions of the tick marks for the current width.
    QList<int> tickPositions() const;

signals:
    void sigValueChanged(int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QSlider *m_slider = nullptr;
    int m_tickCount = 1;
    QString m_title;
    QString m_lowText;
    QString m_highText;
    int m_textR = 150;
    int m_textG = 150;
    int m_textB = 150;
    QString m_fontFamily = QStringLiteral("Microsoft YaHei");
};
