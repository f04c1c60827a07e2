#pragma once

// The main window's macro page shown with a macro that holds a press and a
// release of the left mouse button and the first of them chosen, so that
// the page shows the chosen event's properties. The macro is made by the
// page's "New macro" button; its events are written to the user's macro
// file as a recording writes them, through the program's store (store).
// A failure is the calling test's.

#include "core/DDataManager.h"
#include "core/xmlInterface.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QtTest>

namespace macroEventChosen {

inline void show(DMainWidget *window, xmlInterface *store)
{
    QVERIFY(store);
    window->findChild<QAbstractButton *>(QStringLiteral("pushButton_Macro"))->click();
    DMacroPage *macros = window->findChild<DMacroPage *>();
    QVERIFY(macros);
    QTRY_VERIFY(macros->isVisible());
    macros->findChild<QAbstractButton *>(QStringLiteral("pushButton_Add"))->click();
    QTRY_VERIFY(!macros->currentMacroIndex().isEmpty());
    const QByteArray file =
        QFile::encodeName(DDataManager::getInstance()->getUserConfigPath() + QStringLiteral("/zelvikMacro.xml"));
    QList<macroEventInfo> events;
    for (const char *how : {"down", "up"}) {
        macroEventInfo e;
        qstrncpy(e.mark, "1", sizeof e.mark);
        qstrncpy(e.delay, "10", sizeof e.delay);
        qstrncpy(e.type, "mouse", sizeof e.type);
        qstrncpy(e.keyCode, "1", sizeof e.keyCode);
        qstrncpy(e.codeName, "Left", sizeof e.codeName);
        qstrncpy(e.operateExplain, how, sizeof e.operateExplain);
        events << e;
    }
    QVERIFY(store->writeMacroItems(file.constData(), macros->currentMacroIndex().toLatin1().constData(), events));
    macros->loadMacroList();
    QTRY_VERIFY(macros->shownEventCount() > 0);
    DCatchKeyAndMouseItem *row = macros->eventRowAt(0);
    QVERIFY(row);
    QTRY_VERIFY(row->isVisible());
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
    auto *property = macros->findChild<QRadioButton *>(QStringLiteral("radioButton_MouseEvent"));
    QVERIFY(property);
    QTRY_VERIFY(property->isVisible());
}

} // namespace macroEventChosen
