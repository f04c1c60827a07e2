/*
 * Sizes a keyboard's picture and its key page together and centres them in the frame. setPages
 * adopts both pages and stacks the keys over the picture. placePages runs again after every resize
 * and every change of the growth limit: it computes one scale from the room available and gives
 * both pages that scale and the same rectangle, so the keys stay aligned with the picture beneath
 * them.
 */
#include "ui/mainwidget/devicePage/keyboardView/keyboardViewFrame.h"

#include "ui/mainwidget/devicePage/keyboardView/keyboardImagePage.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardPage.h"

#include <QResizeEvent>

keyboardViewFrame::keyboardViewFrame(const QSize &designSize, QWidget *parent)
    : QWidget(parent)
    , m_designSize(designSize.expandedTo(QSize(1, 1)))
{
    setMinimumSize(m_designSize);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void keyboardViewFrame::setPages(keyboardImagePage *image, keyboardPage *keys)
{
    m_image = image;
    m_keys = keys;
    m_image->setParent(this);
    m_keys->setParent(this);
    // Keys above the picture: a child widget is restacked, not given window
    // flags (which would make it a window of its own).
    m_image->lower();
    m_keys->raise();
    // The keys draw the picture beneath them themselves.
    connect(m_image, &keyboardImagePage::sigPictureChanged, m_keys, &keyboardPage::backdropChanged);
    placePages();
}

void keyboardViewFrame::setGrowthLimit(qreal limit)
{
    // Limits below 1 are raised to 1, and a limit equal to the current one skips the re-layout.
    const qreal bounded = qMax<qreal>(1.0, limit);
    if (qFuzzyCompare(bounded, m_growthLimit))
        return;
    m_growthLimit = bounded;
    placePages();
}

void keyboardViewFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placePages();
}

void keyboardViewFrame::placePages()
{
    // A resize can arrive before setPages has run; until both pages exist there is nothing to
    // place.
    if (!m_image || !m_keys)
        return;
    // Example: design 800 by 300 in a 1600 by 900 frame gives room = min(2, 3) = 2, so the scale
    // is 2 and the shown size is 1600 by 600, placed at (0, 150).
    const qreal room = qMin(qreal(width()) / m_designSize.width(), qreal(height()) / m_designSize.height());
    // Clamped to at least 1, so the pages never shrink below the layout's size; the minimum size
    // keeps the frame from being smaller.
    const qreal scale = qMax<qreal>(1.0, qMin(room, m_growthLimit));
    const QSize shown(qRound(m_designSize.width() * scale), qRound(m_designSize.height() * scale));
    const QRect place(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    m_scale = scale;
    m_image->setViewScale(scale);
    m_keys->setViewScale(scale);
    m_image->setGeometry(place);
    m_keys->setGeometry(place);
}
