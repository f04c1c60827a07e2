#pragma once

// The forms of the device page's areas, as the tests reach their widgets
// (each area keeps the object names its widgets had on the page).

#include <QWidget>

template <class Area>
auto areaForm(const QWidget *page) -> decltype(static_cast<Area *>(nullptr)->form())
{
    Area *area = page->findChild<Area *>();
    Q_ASSERT(area);
    return area->form();
}
