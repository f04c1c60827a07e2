#pragma once

#include <QObject>
#include <QPointer>
#include <QSizeF>

class QWidget;
class keyboardViewFrame;

// Lets the device page's keyboard view and binding list grow with the
// window: at the window's smallest size both keep their own size; beyond it
// they grow faster than the window (the view in proportion up to the room
// of its area, the list in height, taking part of the height the window
// gained). Owned by the device page; follows the page's resizes.
class deviceAreaGrowth : public QObject
{
    Q_OBJECT
public:
    deviceAreaGrowth(QWidget *page, QWidget *bindingList);

    // The list's height limit at the smallest window (the tab shown decides it).
    void setBindingListHeight(int height);
    // The keyboard view now shown (null: none).
    void setKeyboardView(keyboardViewFrame *view);

    // The window's size over its smallest size, in width and height, each at
    // least 1 (1 for a window without a smallest size).
    static QSizeF windowGrowth(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // How much faster than the window the view and the list grow.
    static constexpr qreal kGrowthPace = 3.0;

    void apply();

    QWidget *m_page;
    QWidget *m_bindingList;
    QPointer<keyboardViewFrame> m_view;
    int m_bindingListHeight = 0;
};
