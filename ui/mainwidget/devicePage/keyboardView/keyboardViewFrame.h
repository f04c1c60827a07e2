#pragma once

#include <QSize>
#include <QWidget>

class keyboardImagePage;
class keyboardPage;

// Holds a keyboard's picture and its keys, one over the other, and lets them
// grow with the room it is given: both are shown at the largest scale that
// keeps the picture's proportions (never below the layout's own size, its
// minimum), centred. The device page creates one per selected keyboard.
class keyboardViewFrame : public QWidget
{
    Q_OBJECT
public:
    // designSize: the view at scale 1 (the picture's size and its margins).
    keyboardViewFrame(const QSize &designSize, QWidget *parent = nullptr);

    // The two pages shown, the keys above the picture; the frame owns them.
    void setPages(keyboardImagePage *image, keyboardPage *keys);
    qreal viewScale() const { return m_scale; }
    // The largest scale the pages may take however much room there is (the
    // device page keeps the view at its own size at the smallest window).
    void setGrowthLimit(qreal limit);
    QSize sizeHint() const override { return m_designSize; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placePages();

    QSize m_designSize;
    qreal m_scale = 1.0;
    qreal m_growthLimit = 1e6;
    keyboardImagePage *m_image = nullptr;
    keyboardPage *m_keys = nullptr;
};
