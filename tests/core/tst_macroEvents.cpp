// The macro editor's event rules without a widget: the index a new macro
// gets, delays, the cut of long captions, and the check of imported events.

#include "core/macroEvents.h"

#include <QtTest>

namespace {

// Builds an event through makeEvent with index 0 and an empty caption, then overwrites the delay
// field with the raw text, bounded and terminated by qstrncpy, so the import check sees text such
// as "-5" exactly as given.
macroEventInfo ev(const char *mark, const char *delay, const char *type, int code, const char *operate)
{
    macroEventInfo e = macroEvents::makeEvent(QString::fromLatin1(mark), 0, QString::fromLatin1(type), code,
                                              QString(), QString::fromLatin1(operate));
    qstrncpy(e.delay, delay, sizeof(e.delay));
    return e;
}

// "mark:type:code:operate:delay" per kept event.
QStringList describe(const QList<macroEventInfo> &events)
{
    // Flattens the kept events into strings so that one QCOMPARE checks their content and their
    // order.
    QStringList out;
    for (const macroEventInfo &e : events)
        out << QStringLiteral("%1:%2:%3:%4:%5")
                   .arg(QString::fromLatin1(e.mark), QString::fromLatin1(e.type), QString::fromLatin1(e.keyCode),
                        QString::fromLatin1(e.operateExplain), QString::fromLatin1(e.delay));
    return out;
}

} // namespace

// Required so that QList<macroEventInfo> can be used as a QTest data column.
Q_DECLARE_METATYPE(QList<macroEventInfo>)

class tst_macroEvents : public QObject
{
    Q_OBJECT
private slots:
    void newMacroIndex_data();
    void newMacroIndex();
    void delays_data();
    void delays();
    void longCaptionsAreCutBetweenCharacters();
    void importedEvents_data();
    void importedEvents();
    void reusedMarkGetsANewOne();
    void marksEqualOnceStoredGetNewOnes_data();
    void marksEqualOnceStoredGetNewOnes();
};

void tst_macroEvents::newMacroIndex_data()
{
    QTest::addColumn<QStringList>("indexes");
    QTest::addColumn<int>("expected");
    // The expected result is the lowest positive index not in use: {1,2,4} gives 3, {2,3} gives 1,
    // none gives 1 and {1,2,3} gives 4.
    QTest::newRow("1, 2, 4") << QStringList{"1", "2", "4"} << 3;
    QTest::newRow("2, 3") << QStringList{"2", "3"} << 1;
    QTest::newRow("none") << QStringList{} << 1;
    QTest::newRow("1, 2, 3") << QStringList{"1", "2", "3"} << 4;
    // {1,10} gives 2, so a gap is filled rather than taking the number after the largest index.
    QTest::newRow("1, 10") << QStringList{"1", "10"} << 2;
}

void tst_macroEvents::newMacroIndex()
{
    QFETCH(QStringList, indexes);
    QFETCH(int, expected);
    QList<QPair<QString, QString>> macros;
    for (const QString &i : indexes)
        macros << qMakePair(i, QStringLiteral("Macro") + i);
    QCOMPARE(macroEvents::newMacroIndex(macros), expected);
}

void tst_macroEvents::delays_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("delay");
    QTest::newRow("plain") << "100" << 100;
    // delayOfText keeps the value within 0..65535: -5 becomes 0 and 99999 becomes 65535, while
    // text with no number and empty text give 0.
    QTest::newRow("negative") << "-5" << 0;
    QTest::newRow("too long") << "99999" << 65535;
    QTest::newRow("no number") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
    // Fourteen digits, beyond the int range, still give 65535.
    QTest::newRow("beyond int") << "99999999999999" << 65535;
}

void tst_macroEvents::delays()
{
    QFETCH(QString, text);
    QFETCH(int, delay);
    QCOMPARE(macroEvents::delayOfText(text), delay);
    // clampDelay applies the same upper bound to an int: 70000 becomes 65535.
    QCOMPARE(macroEvents::clampDelay(70000), 65535);
}

void tst_macroEvents::longCaptionsAreCutBetweenCharacters()
{
    // 40 two-byte characters: 80 bytes for a field of 63; byte 63 would split one.
    const QString caption = QString(40, QChar(0xE9));
    const macroEventInfo e = macroEvents::makeEvent(QStringLiteral("m"), 0, QStringLiteral("key"), 4, caption,
                                                    QStringLiteral("down"));
    const QByteArray stored(e.codeName);
    // 62 bytes hold 31 whole characters; the 32nd would need bytes 62 and 63, so it is dropped
    // whole rather than split.
    QCOMPARE(stored.size(), 62);
    QCOMPARE(QString::fromUtf8(stored), QString(31, QChar(0xE9)));
    QCOMPARE(QString::fromUtf8(stored).toUtf8(), stored);   // no broken character
}

void tst_macroEvents::importedEvents_data()
{
    QTest::addColumn<QList<macroEventInfo>>("events");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<int>("dropped");
    QTest::addColumn<int>("clamped");
    // Press and release share the mark "a" and code 4; delays "0" and "10" are kept as given.
    const QList<macroEventInfo> keyPair{ev("a", "0", "key", 4, "down"), ev("a", "10", "key", 4, "up")};
    QTest::newRow("a key pair") << keyPair << QStringList{"a:key:4:down:0", "a:key:4:up:10"} << 0 << 0;
    // dropped counts each removed event, so both halves of a pair with an unknown type give 2.
    QTest::newRow("unknown type") << QList<macroEventInfo>{ev("t", "0", "pen", 4, "down"), ev("t", "0", "pen", 4, "up")}
                                  << QStringList{} << 2 << 0;
    // 500 is not in the usage set {4, 5, 40}, so both events are dropped.
    QTest::newRow("unknown key code")
        << QList<macroEventInfo>{ev("u", "0", "key", 500, "down"), ev("u", "0", "key", 500, "up")} << QStringList{} << 2
        << 0;
    QTest::newRow("key -1") << QList<macroEventInfo>{ev("n", "0", "key", -1, "down"), ev("n", "0", "key", -1, "up")}
                            << QStringList{} << 2 << 0;
    // A release with no press before it is dropped alone, giving 1.
    QTest::newRow("release without press") << QList<macroEventInfo>{ev("r", "0", "key", 4, "up")} << QStringList{} << 1
                                           << 0;
    // The press "p" with no release is dropped on its own (1), while the complete pair "q" after
    // it is kept.
    QTest::newRow("press without release")
        << QList<macroEventInfo>{ev("p", "0", "key", 4, "down"), ev("q", "0", "key", 5, "down"), ev("q", "0", "key", 5, "up")}
        << QStringList{"q:key:5:down:0", "q:key:5:up:0"} << 1 << 0;
    // A release with code 5 does not close a press with code 4, so both events are dropped.
    QTest::newRow("release of another key")
        << QList<macroEventInfo>{ev("x", "0", "key", 4, "down"), ev("x", "0", "key", 5, "up")} << QStringList{} << 2 << 0;
    // Mouse pairs are kept although their codes are not in the usage set, and each pair's press
    // and release carry different codes.
    QTest::newRow("mouse pairs")
        << QList<macroEventInfo>{ev("l", "0", "mouse", 513, "down"), ev("l", "0", "mouse", 514, "up"),
                                 ev("c", "0", "mouse", 519, "down"), ev("c", "0", "mouse", 520, "up")}
        << QStringList{"l:mouse:513:down:0", "l:mouse:514:up:0", "c:mouse:519:down:0", "c:mouse:520:up:0"} << 0 << 0;
    // 513 and 517 do not form a pair, so both events are dropped.
    QTest::newRow("mouse halves of two buttons")
        << QList<macroEventInfo>{ev("m", "0", "mouse", 513, "down"), ev("m", "0", "mouse", 517, "up")} << QStringList{}
        << 2 << 0;
    // 522 is kept as a single "up" event, while 523 and 524 each pair with their own code.
    QTest::newRow("wheel step alone, side buttons in pairs")
        << QList<macroEventInfo>{ev("w", "0", "mouse", 522, "up"), ev("s", "0", "mouse", 523, "down"),
                                 ev("s", "0", "mouse", 523, "up"), ev("g", "0", "mouse", 524, "down"),
                                 ev("g", "0", "mouse", 524, "up")}
        << QStringList{"w:mouse:522:up:0", "s:mouse:523:down:0", "s:mouse:523:up:0", "g:mouse:524:down:0",
                       "g:mouse:524:up:0"}
        << 0 << 0;
    // Both delays are changed, giving clamped 2, and both events are kept; clamping does not drop
    // an event.
    QTest::newRow("delays brought into range")
        << QList<macroEventInfo>{ev("d", "-5", "key", 4, "down"), ev("d", "99999", "key", 4, "up")}
        << QStringList{"d:key:4:down:0", "d:key:4:up:65535"} << 0 << 2;
    // An empty mark drops both halves of the pair.
    QTest::newRow("a pair without a mark")
        << QList<macroEventInfo>{ev("", "0", "key", 4, "down"), ev("", "0", "key", 4, "up")} << QStringList{} << 2 << 0;
    // "Down" is not an accepted press word, so the pair is broken and both events are dropped.
    QTest::newRow("unknown press or release word")
        << QList<macroEventInfo>{ev("k", "0", "key", 4, "Down"), ev("k", "0", "key", 4, "up")} << QStringList{} << 2 << 0;
}

void tst_macroEvents::importedEvents()
{
    QFETCH(QList<macroEventInfo>, events);
    QFETCH(QStringList, kept);
    QFETCH(int, dropped);
    QFETCH(int, clamped);
    const QSet<int> usages{4, 5, 40};
    // The usage set is the list of key codes accepted for key events.
    const macroEvents::importedEvents result = macroEvents::checkImportedEvents(events, usages);
    QCOMPARE(describe(result.events), kept);
    QCOMPARE(result.dropped, dropped);
    QCOMPARE(result.clamped, clamped);
}

void tst_macroEvents::reusedMarkGetsANewOne()
{
    // Two pairs with one mark: deleting one by its mark would take the other.
    const QList<macroEventInfo> events{ev("a", "0", "key", 4, "down"), ev("a", "0", "key", 4, "up"),
                                       ev("a", "0", "key", 5, "down"), ev("a", "0", "key", 5, "up")};
    const macroEvents::importedEvents result = macroEvents::checkImportedEvents(events, {4, 5});
    QCOMPARE(result.events.size(), 4);
    QCOMPARE(result.dropped, 0);
    QCOMPARE(QByteArray(result.events.at(0).mark), QByteArray("a"));
    QCOMPARE(QByteArray(result.events.at(1).mark), QByteArray("a"));
    const QByteArray second(result.events.at(2).mark);
    // The first pair keeps "a"; the second pair gets a new 16-byte mark shared by both of its
    // halves.
    QVERIFY(second != "a");
    QCOMPARE(QByteArray(result.events.at(3).mark), second);
    QCOMPARE(second.size(), 16);
}

// Marks that differ only past the field's width once stored as UTF-8: bytes
// that are not UTF-8 become U+FFFD (three bytes each), and the cut to 63
// bytes makes "\xFF...a" and "\xFF...b" one mark. Each press and each wheel
// step still keeps a mark of its own.
void tst_macroEvents::marksEqualOnceStoredGetNewOnes_data()
{
    QTest::addColumn<QList<macroEventInfo>>("events");
    QTest::addColumn<QList<int>>("groups");   // per kept event: the press or wheel step it belongs to
    const QByteArray invalid(62, '\xFF');
    const auto raw = [](const QByteArray &mark, int code, const char *operate) {
        // Builds each event with an empty mark, then copies the raw bytes straight into the mark
        // field; code 522 makes a mouse event, any other code a key event.
        macroEventInfo e = ev("", "0", code == 522 ? "mouse" : "key", code, operate);
        qstrncpy(e.mark, mark.constData(), sizeof(e.mark));
        return e;
    };
    // Each wheel step stands alone, so the two steps are groups 0 and 1 and need different marks.
    QTest::newRow("two wheel steps") << QList<macroEventInfo>{raw(invalid + 'a', 522, "up"), raw(invalid + 'b', 522, "up")}
                                     << QList<int>{0, 1};
    // The wheel "down" is kept alone as group 0, and the key pair forms group 1.
    QTest::newRow("a wheel step and a press")
        << QList<macroEventInfo>{raw(invalid + 'a', 522, "down"), raw(invalid + 'b', 4, "down"), raw(invalid + 'b', 4, "up")}
        << QList<int>{0, 1, 1};
    QTest::newRow("two presses")
        << QList<macroEventInfo>{raw(invalid + 'a', 4, "down"), raw(invalid + 'a', 4, "up"), raw(invalid + 'b', 5, "down"),
                                 raw(invalid + 'b', 5, "up")}
        << QList<int>{0, 0, 1, 1};
}

void tst_macroEvents::marksEqualOnceStoredGetNewOnes()
{
    QFETCH(QList<macroEventInfo>, events);
    QFETCH(QList<int>, groups);
    const macroEvents::importedEvents result = macroEvents::checkImportedEvents(events, {4, 5});
    QCOMPARE(result.dropped, 0);
    QCOMPARE(result.events.size(), groups.size());
    // Maps each mark to its group; value(mark, default) returns the row's own group for an unseen
    // mark, so only a mark already seen for another group fails the check.
    QHash<QByteArray, int> groupOfMark;
    for (int i = 0; i < groups.size(); ++i) {
        const QByteArray mark(result.events.at(i).mark);
        QVERIFY(!mark.isEmpty());
        QVERIFY2(groupOfMark.value(mark, groups.at(i)) == groups.at(i),
                 qPrintable(QStringLiteral("event %1 shares its mark with another press").arg(i)));
        groupOfMark.insert(mark, groups.at(i));
    }
    // The number of distinct groups equals the number of distinct marks, so each group has one
    // mark and no two groups share a mark.
    QCOMPARE(QSet<int>(groups.begin(), groups.end()).size(), groupOfMark.size());
}

QTEST_GUILESS_MAIN(tst_macroEvents)
#include "tst_macroEvents.moc"
