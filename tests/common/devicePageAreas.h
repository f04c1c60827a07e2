#pragma once

// The device page's areas and widgets, as the tests reach them: an area's
// form by the area's type, the page's own widgets, layouts and button groups
// by their object names (each area keeps the object names its widgets had on
// the page). It brings the types of the parts it reaches.

#include "ui/mainwidget/CustomButton.h"
#include "ui/mainwidget/devicePage/deviceListArea.h"
#include "ui/mainwidget/devicePage/devicePageState.h"
#include "ui/mainwidget/devicePage/keyFunctionController.h"
#include "ui/mainwidget/devicePage/keyFunctionArea.h"
#include "ui/mainwidget/devicePage/lightArea.h"
#include "ui/mainwidget/devicePage/onboardArea.h"
#include "ui/mainwidget/devicePage/profileArea.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

template <class Area>
auto areaForm(const QWidget *page) -> decltype(static_cast<Area *>(nullptr)->form())
{
    Area *area = page->findChild<Area *>();
    Q_ASSERT(area);
    return area->form();
}

// The page's widget, layout or button group of this object name and type;
// where several have the name, the page's own: not one inside an area, a
// sub-page or a list row (an object of the program's own classes between it
// and the page). A test that names one the page has not stops there.
template <class Part>
Part *pagePart(const QObject *page, const QString &name)
{
    const QList<Part *> named = page->findChildren<Part *>(name);
    if (named.size() == 1)
        return named.first();
    for (Part *part : named) {
        bool own = true;
        for (const QObject *up = part->parent(); up && up != page && own; up = up->parent())
            own = QByteArray(up->metaObject()->className()).startsWith('Q');
        if (own)
            return part;
    }
    qFatal("The device page has no %s named %s", Part::staticMetaObject.className(), qPrintable(name));
    return nullptr;
}

// The page's part of this type (an area's controller); a test that asks for
// one the page has not stops there.
template <class Part>
Part *pageArea(const QObject *page)
{
    Part *part = page->findChild<Part *>();
    if (!part)
        qFatal("The device page has no %s", Part::staticMetaObject.className());
    return part;
}

// The page's tab, selected key, key-function page and key captions, as the
// page hands them to its areas (the key functions' copy).
inline devicePageState shownPageState(const QObject *page)
{
    return pageArea<keyFunctionController>(page)->pageState();
}
