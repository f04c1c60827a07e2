// One row of the custom-light list: its check box, click and the rename flow
// that writes the new name into a real profile file.

#include "core/xmlInterface.h"
#include "ui/mainwidget/devicePage/keyboardView/DCustomLightListItem.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

class tst_CustomLightListItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void itemInfo_data();
    void itemInfo();
    void clickAndCheckBox();
    void renameFlow();

private:
    // Reads the custom-light list of profile "1" back from the file and returns the name whose
    // index matches byte for byte, or a null QString when no entry has that index.
    QString storedName(const char *index);

    QTemporaryDir m_dir;
    // Kept as UTF-8 bytes because xmlInterface takes const char * paths; constData() stays valid
    // only while this array is unchanged.
    QByteArray m_profile;
    xmlInterface m_xml;
};

// Builds one profile "1" with two custom lights: index "0" marked Using with flag 0, and index "1"
// marked UnUsing with flag -1. renameFlow relies on both entries.
void tst_CustomLightListItem::initTestCase()
{
    // Test mode points QStandardPaths at test-only locations, so nothing lands in the user's real
    // directories.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    m_profile = m_dir.filePath(QStringLiteral("profile.xml")).toUtf8();
    QVERIFY(m_xml.createXmlFile(m_profile.constData()));
    QVERIFY(m_xml.addProfile(m_profile.constData(), "1", "Profile1", "", "", 0));
    QVERIFY(m_xml.addCustomLight(m_profile.constData(), "1", "0", "Custom 0", "Using", 0));
    QVERIFY(m_xml.addCustomLight(m_profile.constData(), "1", "1", "Custom 1", "UnUsing", -1));
}

QString tst_CustomLightListItem::storedName(const char *index)
{
    QList<customLightInfo> list;
    m_xml.readCustomLightList(m_profile.constData(), "1", &list);
    for (const customLightInfo &info : qAsConst(list)) {
        if (qstrcmp(info.index, index) == 0)
            return QString::fromUtf8(info.name);
    }
    return QString();
}

// Only the exact text "Using" should check the box: a case difference or an empty state leaves it
// unchecked.
void tst_CustomLightListItem::itemInfo_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("checked");
    QTest::newRow("Using") << "Using" << true;
    QTest::newRow("UnUsing") << "UnUsing" << false;
    QTest::newRow("other text") << "using" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_CustomLightListItem::itemInfo()
{
    QFETCH(QString, state);
    QFETCH(bool, checked);
    DCustomLightListItem row;
    QSignalSpy usingStatus(&row, &DCustomLightListItem::sigCustomLightUsingStatus);
    row.setItemInfo(QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("Night"), state, 2);
    QCOMPARE(row.isUsingChecked(), checked);
    QCOMPARE(row.findChild<QLabel *>(QStringLiteral("label_CustomItemName"))->text(), QStringLiteral("Night"));
    QCOMPARE(row.getIndex(), QStringLiteral("3"));
    QCOMPARE(row.getCustomLightName(), QStringLiteral("Night"));
    QCOMPARE(row.getUsingStatus(), state);
    QCOMPARE(row.getUsingFlagIndex(), 2);
    // Filling the row from data must not emit the using-status signal, which is kept for user
    // changes.
    QCOMPARE(usingStatus.count(), 0);
}

void tst_CustomLightListItem::clickAndCheckBox()
{
    DCustomLightListItem row;
    // The size puts the press at (200, 16) in the middle of the row, so it lands on the row
    // itself.
    row.resize(400, 32);
    row.setItemInfo(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("Custom 1"), QStringLiteral("UnUsing"), -1);
    const QString style = row.findChild<QLabel *>(QStringLiteral("label_CustomItemName"))->styleSheet();
    QSignalSpy clicked(&row, &DCustomLightListItem::sigCustomLightItemMouseClicked);
    QSignalSpy usingStatus(&row, &DCustomLightListItem::sigCustomLightUsingStatus);

    QTest::mousePress(&row, Qt::LeftButton, Qt::NoModifier, QPoint(200, 16));
    QCOMPARE(clicked.count(), 1);
    // The click signal carries the profile id and the item name, in that order.
    QCOMPARE(clicked.first(), (QList<QVariant>{QStringLiteral("1"), QStringLiteral("Custom 1")}));
    QVERIFY(!row.isSelected()); // the host decides what a click selects
    // A click alone leaves the label's style sheet unchanged, since the row stays unselected.
    QCOMPARE(row.findChild<QLabel *>(QStringLiteral("label_CustomItemName"))->styleSheet(), style);

    // Setting the box from code emits nothing. The user click below emits once with the new state,
    // false after it was checked.
    row.setUsingChecked(true);
    QVERIFY(row.isUsingChecked());
    QCOMPARE(usingStatus.count(), 0);
    row.findChild<QCheckBox *>(QStringLiteral("checkBox"))->click();
    QCOMPARE(usingStatus.count(), 1);
    QCOMPARE(usingStatus.first().first().toBool(), false);

    row.setSelected(true);
    // Selection is visible through a changed label style sheet.
    QVERIFY(row.findChild<QLabel *>(QStringLiteral("label_CustomItemName"))->styleSheet() != style);
    row.setUsingStatus(QStringLiteral("Using"));
    row.setUsingFlagIndex(1);
    QCOMPARE(row.getUsingStatus(), QStringLiteral("Using"));
    QCOMPARE(row.getUsingFlagIndex(), 1);
    // Reapplying the theme must not drop the selection.
    row.applyThemeStyle();
    QVERIFY(row.isSelected());
}

void tst_CustomLightListItem::renameFlow()
{
    DCustomLightListItem row;
    // Without the path and interface the row would have nowhere to write a saved name.
    row.setXmlInfo(QString::fromUtf8(m_profile), &m_xml);
    row.setItemInfo(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("Custom 0"), QStringLiteral("Using"), 0);
    auto *edit = row.findChild<QLineEdit *>(QStringLiteral("lineEdit_CustomItemName"));
    auto *save = row.findChild<QPushButton *>(QStringLiteral("pushButton_Save"));
    auto *cancel = row.findChild<QPushButton *>(QStringLiteral("pushButton_Cancel"));
    auto *label = row.findChild<QLabel *>(QStringLiteral("label_CustomItemName"));
    QSignalSpy clicked(&row, &DCustomLightListItem::sigCustomLightItemMouseClicked);
    QSignalSpy empty(&row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty);
    QSignalSpy success(&row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess);

    // A double click opens the editor, prefilled with the current name.
    QTest::mouseDClick(&row, Qt::LeftButton);
    QVERIFY(clicked.count() >= 1); // the press of the double click reaches the host first
    QVERIFY(row.isEditingName());
    QCOMPARE(edit->text(), QStringLiteral("Custom 0"));

    // An empty name is refused and the editor stays open.
    edit->clear();
    // Saving an empty name emits only the empty-name signal and leaves the file untouched.
    save->click();
    QCOMPARE(empty.count(), 1);
    QCOMPARE(success.count(), 0);
    QVERIFY(row.isEditingName());
    QCOMPARE(storedName("0"), QStringLiteral("Custom 0"));

    // Cancel closes the editor and keeps the old name on both the label and the getter.
    cancel->click();
    QVERIFY(!row.isEditingName());
    QCOMPARE(label->text(), QStringLiteral("Custom 0"));
    QCOMPARE(row.getName(), QStringLiteral("Custom 0"));

    QTest::mouseDClick(&row, Qt::LeftButton);
    QCOMPARE(edit->text(), QStringLiteral("Custom 0"));
    // A non-ASCII name must survive the write to the file and the read back as UTF-8.
    edit->setText(QString::fromUtf8("Nacht ☾"));
    save->click();
    QCOMPARE(success.count(), 1);
    QVERIFY(!row.isEditingName());
    QCOMPARE(label->text(), QString::fromUtf8("Nacht ☾"));
    QCOMPARE(storedName("0"), QString::fromUtf8("Nacht ☾"));
    // Renaming entry "0" must leave entry "1" as it was.
    QCOMPARE(storedName("1"), QStringLiteral("Custom 1"));

    QTest::mouseDClick(&row, Qt::LeftButton);
    // The editor reopens with the saved name, not the one given to setItemInfo.
    QCOMPARE(edit->text(), QString::fromUtf8("Nacht ☾"));

    // Blanks only are no name; the blanks around a name are not kept.
    edit->setText(QStringLiteral(" \t  "));
    save->click();
    // Blanks count as empty, so the empty count rises from 1 to 2 and the stored name stays as it
    // was.
    QCOMPARE(empty.count(), 2);
    QVERIFY(row.isEditingName());
    QCOMPARE(storedName("0"), QString::fromUtf8("Nacht ☾"));
    QCOMPARE(label->text(), QString::fromUtf8("Nacht ☾"));
    edit->setText(QStringLiteral("  Tag  "));
    save->click();
    QCOMPARE(success.count(), 2);
    // "  Tag  " is stored and shown trimmed to "Tag", and the success count reaches 2.
    QCOMPARE(storedName("0"), QStringLiteral("Tag"));
    QCOMPARE(label->text(), QStringLiteral("Tag"));
}

QTEST_MAIN(tst_CustomLightListItem)
#include "tst_customLightListItem.moc"
