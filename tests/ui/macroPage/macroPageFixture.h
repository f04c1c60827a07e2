#pragma once

// What the macro page's tests share: a macro file in a temporary home, the
// page on it with a fake clock, and the events of the file and of the screen
// written as text ("A:key:4:down:120", marks as letters in order of appearance).

#include "core/DDataManager.h"
#include "core/macroEvents.h"
#include "core/xmlInterface.h"
#include "device/WindowsHookInterface.h"
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "ui/mainwidget/macroPage/DMacroListItem.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/mainwidget/questionSeam.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(QList<macroEventInfo>)

struct macroSpec
{
    QString index;
    QString name;
    QList<macroEventInfo> events;
};

inline macroEventInfo keyEvent(const QString &mark, int delay, int usage, const QString &caption, const QString &operate)
{
    return macroEvents::makeEvent(mark, delay, QStringLiteral("key"), usage, caption, operate);
}

// A press and its release of one key.
inline QList<macroEventInfo> keyPair(const QString &mark, int usage, const QString &caption, int downDelay = 0,
                                     int upDelay = 0)
{
    return {keyEvent(mark, downDelay, usage, caption, QStringLiteral("down")),
            keyEvent(mark, upDelay, usage, caption, QStringLiteral("up"))};
}

// n pairs of keys A, B, C ... (usages 4, 5, 6 ...), each 10 ms apart.
inline QList<macroEventInfo> keyPairs(int n)
{
    QList<macroEventInfo> events;
    for (int i = 0; i < n; ++i)
        events << keyPair(QStringLiteral("pair%1").arg(i), 4 + (i % 26), QString(QChar('A' + (i % 26))), 10, 10);
    return events;
}

// The events as text, marks replaced by letters in the order they appear.
inline QStringList describeEvents(const QList<macroEventInfo> &events, bool withDelay = true)
{
    QMap<QByteArray, QString> letters;
    QStringList out;
    for (const macroEventInfo &e : events) {
        const QByteArray mark(e.mark);
        if (!letters.contains(mark))
            letters.insert(mark, QString(QChar('A' + letters.size() % 26)) + (letters.size() >= 26 ? QString::number(letters.size()) : QString()));
        QString text = QStringLiteral("%1:%2:%3:%4").arg(letters.value(mark), QString::fromLatin1(e.type),
                                                         QString::fromLatin1(e.keyCode),
                                                         QString::fromLatin1(e.operateExplain));
        if (withDelay)
            text += QLatin1Char(':') + QString::fromLatin1(e.delay);
        out << text;
    }
    return out;
}

class macroPageFixture
{
public:
    QTemporaryDir home;
    xmlInterface xml;
    QByteArray path;
    qint64 clock = 1000;
    // Another page's hook object, constructed before the macro page's as the
    // device page's is in the program.
    std::unique_ptr<WindowsHookInterface> otherHook;
    DMacroPage *page = nullptr;

    static void initApplication()
    {
        QStandardPaths::setTestModeEnabled(true);
        DDataManager::getInstance();
    }

    QString folder() const { return home.path(); }

    void writeMacros(const QList<macroSpec> &macros)
    {
        path = QFile::encodeName(home.filePath(QStringLiteral("zelvikMacro.xml")));
        QFile::remove(QFile::decodeName(path));
        xmlBatchScope batch(&xml, path.constData());
        QVERIFY(xml.createXmlFile(path.constData()));
        for (const macroSpec &m : macros) {
            QVERIFY(xml.addMacro(path.constData(), m.index.toLatin1().constData(), m.name.toUtf8().constData()));
            if (!m.events.isEmpty())
                QVERIFY(xml.writeMacroItems(path.constData(), m.index.toLatin1().constData(), m.events));
        }
        QVERIFY(batch.commit());
    }

    DMacroPage *openPage(bool current = true)
    {
        closePage();
        // Deletes ask first; the tests that do not look at the question agree.
        questionSeam::setAnswer(QStringLiteral("deleteMacro"), QStringLiteral("Yes"));
        questionSeam::setAnswer(QStringLiteral("deleteEvent"), QStringLiteral("Yes"));
        if (!otherHook)
            otherHook.reset(new WindowsHookInterface);
        page = new DMacroPage;
        page->setMacroFile(path.constData(), &xml);
        page->setTickClock([this] { return clock; });
        page->resize(1200, 791);
        page->applyTheme();
        page->show();
        if (!QTest::qWaitForWindowExposed(page))
            qWarning("the macro page was not exposed");
        page->setCurrentPageFlag(current);
        page->loadKeyNameTables();
        page->loadMacroList();
        return page;
    }

    void closePage()
    {
        if (page && page->isRecording())
            page->toggleRecording();
        delete page;
        page = nullptr;
        WindowsHookInterface().uninstallHook();
        questionSeam::clearAnswers();
    }

    QStringList fileEvents(const QString &index, bool withDelay = true)
    {
        return describeEvents(xml.readMacroItems(path.constData(), index.toLatin1().constData()), withDelay);
    }
    QStringList screenEvents(bool withDelay = true) const { return describeEvents(page->shownEvents(), withDelay); }

    // The captions of the event rows as shown, built for every event.
    QStringList rowCaptions() const
    {
        QStringList out;
        for (int i = 0; i < page->shownEventCount(); ++i)
            out << page->eventRowAt(i)->caption();
        return out;
    }

    template<class T>
    T *w(const char *name) const
    {
        T *widget = page->findChild<T *>(QLatin1String(name));
        if (!widget)
            qWarning("no widget %s", name);
        return widget;
    }

    void clickEventRow(int position)
    {
        DCatchKeyAndMouseItem *row = page->eventRowAt(position);
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
    }

    // The delete button of an event row, pressed as a person does (it shows
    // while the pointer is over the row).
    void deleteEventRow(int position)
    {
        DCatchKeyAndMouseItem *row = page->eventRowAt(position);
        QTRY_VERIFY(row->isVisible());
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(row, &enter);
        auto *button = row->findChild<QPushButton *>(QStringLiteral("pushButton_Delete"));
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The macro row with that index.
    DMacroListItem *macroRow(const QString &index) const
    {
        for (DMacroListItem *row : page->macroRows())
            if (row->macroIndex() == index)
                return row;
        return nullptr;
    }

    // A key typed into the page's window, as a person types it.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyPress(target(), key, modifiers);
    }
    void release(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyRelease(target(), key, modifiers);
    }
    // A key event as the window system hands it to the program (also for
    // keys QTest cannot type).
    void sendKey(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent e(type, key, modifiers);
        QApplication::sendEvent(target(), &e);
    }
    QWidget *target() const
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus : page;
    }
};
