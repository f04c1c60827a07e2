// The upgrade dialog and its rows on their own: names and versions, the
// truncated percentage, the rows while an upgrade runs, a row without a
// device link, a refused start, and the close path.

#include "core/DDataManager.h"
#include "device/enterBootloader.h"
#include "ui/mainwidget/TextMoveWidget.h"
#include "ui/settings/DUpdateFirmwareDia.h"
#include "ui/settings/UpdateFirmwareInfoItem.h"
#include "ui/settings/upgradeProgressStyle.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

namespace {

// Fills only the model, HID path, old version and new version of one device record, which is
// enough for the dialog to build a row. Every other field keeps what a default-constructed
// hidDeviceInfoData holds.
hidDeviceInfoData record(const char *model, const char *path, const char *oldVersion, const char *newVersion)
{
    hidDeviceInfoData r;
    qstrcpy(r.modelName, model);
    qstrcpy(r.hidPath, path);
    qstrcpy(r.firmwareVersion, oldVersion);
    qstrcpy(r.newVersion, newVersion);
    return r;
}

// Looks up the row's upgrade button by object name. The result is used without a null check, so a
// renamed button crashes the test instead of failing a comparison.
QPushButton *upgradeButton(UpdateFirmwareInfoItem *row)
{
    return row->findChild<QPushButton *>(QStringLiteral("pushButton_Update"));
}

// Reads a label's text by object name. The findChild result is dereferenced directly, so a missing
// or renamed label crashes the test rather than failing the QCOMPARE.
QString labelText(QWidget *w, const char *name)
{
    return w->findChild<QLabel *>(QLatin1String(name))->text();
}

} // namespace

class tst_updateFirmwareDia : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rowsShowNamesAndVersions();
    void percentageTruncated_data();
    void percentageTruncated();
    void rowWithoutLinkCannotStart();
    void refusedStart();
    void runningLocksClosing();
    void progressAndCaptionsSeen_data();
    void progressAndCaptionsSeen();
    void endingsStayOnTheRow();
};

// Test mode keeps QStandardPaths away from the user's real folders. The theme and both name maps
// live on the DDataManager singleton, so every test below sees them. progressAndCaptionsSeen
// changes the theme and sets it back to 0 at its end.
void tst_updateFirmwareDia::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    DDataManager *data = DDataManager::getInstance();
    data->setTheme(0);
    // KBD70 has a product name and a like-name, and KBD61 has only a like-name (its product name
    // is empty). KBD99 is in neither map, which gives the three label forms checked later:
    // "Kestrovane K70 Pro", "LineA" and an empty string.
    data->setProductNameMap({{QStringLiteral("KBD70"), QStringLiteral("Kestrovane")}, {QStringLiteral("KBD61"), QString()}});
    data->setLikeNameMap({{QStringLiteral("KBD70"), QStringLiteral("K70 Pro")}, {QStringLiteral("KBD61"), QStringLiteral("LineA")}});
}

void tst_updateFirmwareDia::rowsShowNamesAndVersions()
{
    DUpdateFirmwareDia dialog;
    QCOMPARE(dialog.size(), QSize(730, 460));
    QCOMPARE(dialog.findChild<TextMoveWidget *>(QStringLiteral("widget_Tip"))->text(),
             QStringLiteral("If the firmware is being upgraded, do not unplug the device!"));
    // The second argument is left empty in every test here. Rows are expected in list order, one
    // per record, including the model that neither map knows.
    dialog.setDeviceList({record("KBD70", "/p/70", "1.05", "1.06"), record("KBD61", "/p/61", "1.02", "1.03"),
                          record("KBD99", "/p/99", "1.00", "1.01")},
                         {});
    QCOMPARE(dialog.items().size(), 3);
    UpdateFirmwareInfoItem *kbd70 = dialog.items().at(0);
    QCOMPARE(labelText(kbd70, "label_HidLikeName"), QStringLiteral("Kestrovane K70 Pro"));
    QCOMPARE(labelText(kbd70, "label_OldVer"), QStringLiteral("1.05"));
    QCOMPARE(labelText(kbd70, "label_NewVer"), QStringLiteral("1.06"));
    // A fresh row shows 0% before any progress is reported.
    QCOMPARE(labelText(kbd70, "label_ProgressNum"), QStringLiteral("0%"));
    QCOMPARE(labelText(dialog.items().at(1), "label_HidLikeName"), QStringLiteral("LineA"));
    QCOMPARE(labelText(dialog.items().at(2), "label_HidLikeName"), QString());   // a model in neither map
    // A second list replaces the rows.
    dialog.setDeviceList({record("KBD61", "/p/61", "1.02", "1.03")}, {});
    QCOMPARE(dialog.items().size(), 1);
}

void tst_updateFirmwareDia::percentageTruncated_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("done");
    QTest::addColumn<QString>("shown");
    // Truncation, not rounding: 1*100/683 ≈ 0.15 shows 0%, 7*100/683 ≈ 1.02 shows 1%, and
    // 682*100/683 ≈ 99.85 shows 99%, not 100%. Only 683 of 683 reaches 100%, and 683 of 1366 gives
    // exactly 50%.
    QTest::newRow("683: block 1") << 683 << 1 << "0%";
    QTest::newRow("683: block 7") << 683 << 7 << "1%";
    QTest::newRow("683: block 682") << 683 << 682 << "99%";
    QTest::newRow("683: the last") << 683 << 683 << "100%";
    QTest::newRow("1366: block 683") << 1366 << 683 << "50%";
}

void tst_updateFirmwareDia::percentageTruncated()
{
    QFETCH(int, total);
    QFETCH(int, done);
    QFETCH(QString, shown);
    DUpdateFirmwareDia dialog;
    dialog.setDeviceList({record("KBD61", "/p/61", "1.02", "1.03")}, {});
    // The lambda answers the start request from inside the signal, so the row is already the
    // dialog's current item when invokeMethod returns. Using &dialog as the context ties the
    // connection's lifetime to the dialog.
    connect(&dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, &dialog,
            [&dialog] { dialog.answerStart(DUpdateFirmwareDia::StartAtBootloader); });
    UpdateFirmwareInfoItem *row = dialog.items().first();
    // The slot is reached by name through the meta-object system, so this press does not go
    // through the button widget itself.
    QMetaObject::invokeMethod(row, "on_pushButton_Update_clicked");
    QCOMPARE(dialog.currentItem(), row);
    // The arguments are the total block count, then the blocks done. The label that changes is the
    // one on the current row.
    dialog.notifyUpgradeProgress(total, done);
    QCOMPARE(labelText(row, "label_ProgressNum"), shown);
}

void tst_updateFirmwareDia::rowWithoutLinkCannotStart()
{
    DUpdateFirmwareDia dialog;
    dialog.setDeviceList({record("KBD70", "/p/70", "1.05", "1.06")}, {});
    // With no device link in the second list, the row's button stays disabled, and sending the
    // bootloader command over the row's main HID interface returns false.
    QVERIFY(!upgradeButton(dialog.items().first())->isEnabled());
    QVERIFY(!sendEnterBootloader(dialog.items().first()->getMainHidInterFace()));
}

void tst_updateFirmwareDia::refusedStart()
{
    DUpdateFirmwareDia dialog;
    dialog.setDeviceList({record("KBD70", "/p/70", "1.05", "1.06"), record("KBD61", "/p/61", "1.02", "1.03")}, {});
    // The spy is connected before the answering lambda, so it records every emission. Argument 0
    // carries the HID path and argument 2 the model name, as the comparisons below show.
    QSignalSpy starts(&dialog, &DUpdateFirmwareDia::sigStartHidUpgrade);
    connect(&dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, &dialog,
            [&dialog] { dialog.answerStart(DUpdateFirmwareDia::StartRefused, QStringLiteral("the device is no longer connected")); });
    UpdateFirmwareInfoItem *row = dialog.items().first();
    QMetaObject::invokeMethod(row, "on_pushButton_Update_clicked");
    QCOMPARE(starts.count(), 1);
    QCOMPARE(starts.at(0).at(0).toString(), QStringLiteral("/p/70"));
    QCOMPARE(starts.at(0).at(2).toString(), QStringLiteral("KBD70"));
    QCOMPARE(dialog.lastNoticeText(), QStringLiteral("Upgrade failed: the device is no longer connected"));
    QVERIFY(dialog.isCloseAllowed());
    QVERIFY(!row->isUpgradeRequested());   // it may be pressed again
    QMetaObject::invokeMethod(row, "on_pushButton_Update_clicked");
    QCOMPARE(starts.count(), 2);
}

void tst_updateFirmwareDia::runningLocksClosing()
{
    DUpdateFirmwareDia dialog;
    dialog.setDeviceList({record("KBD70", "/p/70", "1.05", "1.06"), record("KBD61", "/p/61", "1.02", "1.03")}, {});
    connect(&dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, &dialog,
            [&dialog] { dialog.answerStart(DUpdateFirmwareDia::StartAtBootloader); });
    QSignalSpy closing(&dialog, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose);
    // The dialog is shown and exposed so that Escape, the close button and close() act on a real
    // window, and isVisible() reflects the outcome.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    UpdateFirmwareInfoItem *running = dialog.items().at(0);
    UpdateFirmwareInfoItem *other = dialog.items().at(1);
    // Enabling the other row's button by hand first means the check below proves the dialog
    // disabled it when the upgrade started.
    upgradeButton(other)->setEnabled(true);
    QMetaObject::invokeMethod(running, "on_pushButton_Update_clicked");
    QVERIFY(!dialog.isCloseAllowed());
    QVERIFY(!upgradeButton(other)->isEnabled());
    // While an upgrade runs, none of the three close paths hides the dialog or emits the close
    // signal.
    dialog.findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    QVERIFY(dialog.isVisible());
    QCOMPARE(closing.count(), 0);

    // A failure without a reason gives plain "Upgrade failed". processEvents delivers any events
    // posted while handling it before the checks run.
    dialog.notifyUpgradeFailed();
    QCoreApplication::processEvents();
    QCOMPARE(dialog.lastNoticeText(), QStringLiteral("Upgrade failed"));
    QVERIFY(dialog.isCloseAllowed());
    // Once closing is allowed again, one Escape hides the dialog and emits the close signal
    // exactly once.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(closing.count(), 1);
}

void tst_updateFirmwareDia::progressAndCaptionsSeen_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("Dark") << 0;
    QTest::newRow("Light") << 1;
    QTest::newRow("Other") << 4;
}

// The filled part of the progress bar stands out from its groove, and every
// caption of a row is shown whole, in each theme.
void tst_updateFirmwareDia::progressAndCaptionsSeen()
{
    QFETCH(int, theme);
    // The theme is set on the singleton before the dialog is built. If a check fails, the test
    // returns before the reset at its end, and the next data row then sets its own theme.
    DDataManager::getInstance()->setTheme(theme);
    DUpdateFirmwareDia dialog;
    dialog.setDeviceList({record("KBD70", "/p/70", "1.05", "1.06")}, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    UpdateFirmwareInfoItem *row = dialog.items().first();
    // At 50% the left half of the bar is filled. Sampling at a quarter and three quarters of the
    // width, at mid-height, lands inside the fill and inside the groove; for a 200 px wide bar
    // these are x=50 and x=150.
    row->setProgress(50);
    auto *bar = row->findChild<QProgressBar *>(QStringLiteral("progressBar"));
    const QImage shot = bar->grab().toImage();
    const int y = shot.height() / 2;
    const QColor filled = shot.pixelColor(shot.width() / 4, y);
    const QColor groove = shot.pixelColor(shot.width() * 3 / 4, y);
    // The two sampled colours must have a contrast ratio of at least 3.0 as computed by
    // upgradeProgressStyle::contrast.
    QVERIFY2(upgradeProgressStyle::contrast(filled, groove) >= 3.0,
             qPrintable(QStringLiteral("fill %1 on groove %2").arg(filled.name(), groove.name())));
    for (const char *name : {"label", "label_2", "label_3", "label_5"}) {
        auto *caption = row->findChild<QLabel *>(QLatin1String(name));
        // A caption is whole when its width is at least the advance width of its text in its own
        // font. A narrower label would clip or elide it.
        QVERIFY2(caption->width() >= caption->fontMetrics().horizontalAdvance(caption->text()),
                 qPrintable(caption->text() + QStringLiteral(" is cut: %1 px").arg(caption->width())));
    }
    // Puts back the theme set in initTestCase for the tests that follow.
    DDataManager::getInstance()->setTheme(0);
}

// How an upgrade ended stays on its row until the row is started again: the
// version the device reports after completion, the reason after a failure
// with a retry offered.
void tst_updateFirmwareDia::endingsStayOnTheRow()
{
    DUpdateFirmwareDia dialog;
    dialog.setDeviceList({record("KBD70", "/p/70", "1.05", "1.06"), record("KBD61", "/p/61", "1.02", "1.03")}, {});
    UpdateFirmwareInfoItem *kbd70 = dialog.items().at(0);
    UpdateFirmwareInfoItem *kbd61 = dialog.items().at(1);
    auto *outcome70 = kbd70->findChild<QLabel *>(QStringLiteral("label_Outcome"));
    // The outcome label must exist before it is dereferenced below, and it stays hidden until an
    // upgrade ends.
    QVERIFY(outcome70);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!outcome70->isVisible());

    // Failed: the reason in words, and Retry.
    kbd70->showUpgradeFailed(QStringLiteral("the bootloader refused block 6 of 1366"));
    QVERIFY(outcome70->isVisible());
    QCOMPARE(outcome70->text(), QStringLiteral("Upgrade failed: the bootloader refused block 6 of 1366"));
    QCOMPARE(upgradeButton(kbd70)->text(), QStringLiteral("Retry"));
    // Only the "Upgrade failed:" prefix must fit in the label's width. The reason after it may be
    // longer than the label.
    QVERIFY(outcome70->width() >= outcome70->fontMetrics().horizontalAdvance(QStringLiteral("Upgrade failed:")));

    // Complete: the version now on the device is its current version.
    kbd61->showUpgradeComplete(QStringLiteral("1.03"));
    QCOMPARE(labelText(kbd61, "label_OldVer"), QStringLiteral("1.03"));
    QCOMPARE(labelText(kbd61, "label_ProgressNum"), QStringLiteral("100%"));
    QCOMPARE(labelText(kbd61, "label_Outcome"), QStringLiteral("Upgrade complete: the device now runs version 1.03"));
    QCOMPARE(labelText(kbd61, "label_SuccessfulTip"), QStringLiteral("Complete"));
}

// QTEST_MAIN supplies main() with the application object that widgets need. The .moc include is
// required because this Q_OBJECT class is declared in the .cpp file.
QTEST_MAIN(tst_updateFirmwareDia)
#include "tst_updateFirmwareDia.moc"
