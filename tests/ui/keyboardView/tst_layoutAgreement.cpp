// Every shipped keyboard layout agrees with the other files made for the same
// model: the device list's key count, the custom-light defaults (key code at
// matrix row indexX, column indexY), the on-board default layouts (one item
// per matrix cell in row order) and the model's on-board layout description.

#include "core/appPaths.h"
#include "core/layoutReader.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// A key's place in the 6 by 22 matrix; -1 in either field means no place has been set.
struct Cell
{
    // Zero-based: layout row n, which runs 1 to 6, is stored as n - 1.
    int row = -1;
    int column = -1;
};

// Key code to matrix place of a layout description; placeholders left out.
QMap<int, Cell> layoutPlaces(const QString &path, QVector<int> *cells = nullptr)
{
    QMap<int, Cell> places;
    keyboardLayout layout;
    // A file that fails to parse gives an empty map and leaves `cells` untouched, so
    // onboardDefaults then sees a size of 0 instead of 132.
    if (!layoutReader::parseKeyboard(layoutReader::readFile(path), &layout))
        return places;
    // Resizes to 132 cells (6 rows of 22) with 0 meaning empty, so rows shorter than 22 keep zeros
    // at their ends.
    if (cells)
        cells->fill(0, 132);
    for (int n = 1; n <= 6; ++n) {
        // Columns past 22 are ignored so no row writes outside its 22 cells; for example, row 3
        // column 5 lands at index (3 - 1) * 22 + 5 = 49.
        for (int i = 0; i < layout.rows[n].size() && i < 22; ++i) {
            const int code = layout.rows[n].at(i).Dec;
            if (cells)
                (*cells)[(n - 1) * 22 + i] = code;
            // Code 0 is a placeholder and gets no place; if a code repeats, insert overwrites it,
            // so the last place wins and the key is counted once.
            if (code != 0)
                places.insert(code, Cell{n - 1, i});
        }
    }
    return places;
}

// Attributes of every start element with this name, anywhere in the file and in document order; an
// unreadable file gives an empty list.
QList<QXmlStreamAttributes> elements(const QString &path, const QString &name)
{
    QList<QXmlStreamAttributes> list;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return list;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == name)
            list << xml.attributes();
    }
    return list;
}

// The key items of the first `config` of an on-board default layout.
QList<int> firstConfigKeyCodes(const QString &path)
{
    QList<int> codes;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return codes;
    QXmlStreamReader xml(&file);
    int configs = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("config"))
            ++configs;
        // Stops at the start of the second config; items that come before any config element are
        // also collected, since configs is still 0 there.
        if (configs > 1)
            break;
        if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("item"))
            codes << xml.attributes().value(QLatin1String("keyCode")).toInt();
    }
    return codes;
}

QString config(const QString &name)
{
    // The files are read from the application's resources under this prefix, not from disk.
    return QStringLiteral(":/images/configDir/") + name;
}

} // namespace

// Checks that each keyboard's files agree with one another; resources must be set up by
// initTestCase before any slot reads a file.
class tst_LayoutAgreement : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void models_data();
    void keyCountMatchesDeviceList();
    // Each data function reuses models_data, so each of these tests runs once per keyboard in the
    // device list.
    void keyCountMatchesDeviceList_data() { models_data(); }
    void customLightDefaults();
    void customLightDefaults_data() { models_data(); }
    void onboardDefaults();
    void onboardDefaults_data() { models_data(); }
    void onboardLayoutDescription();
    void onboardLayoutDescription_data() { models_data(); }
    void everyKeyboardOfTheListHasALayoutAndPicture();
};

void tst_LayoutAgreement::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    AppPaths::initResources();
}

void tst_LayoutAgreement::models_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("keyNum");
    // One row per hidList item whose hidType is keyboard, named after the model and carrying its
    // keyNum.
    for (const QXmlStreamAttributes &item : elements(config(QStringLiteral("hidList.xml")), QStringLiteral("item"))) {
        if (item.value(QLatin1String("hidType")) != QLatin1String("keyboard"))
            continue;
        const QString model = item.value(QLatin1String("hidName")).toString();
        QTest::newRow(qPrintable(model)) << model << item.value(QLatin1String("keyNum")).toInt();
    }
}

void tst_LayoutAgreement::everyKeyboardOfTheListHasALayoutAndPicture()
{
    const QList<QXmlStreamAttributes> items = elements(config(QStringLiteral("hidList.xml")), QStringLiteral("item"));
    QVERIFY(!items.isEmpty());
    for (const QXmlStreamAttributes &item : items) {
        const QString model = item.value(QLatin1String("hidName")).toString();
        // The picture is looked up beside the executable, not in resources, and is required for
        // every item of the list, keyboards or not.
        const QString picture = AppPaths::besideExecutable(QStringLiteral("images/hidImages/Keyboard_%1.png").arg(model));
        const QImage image(picture);
        QVERIFY2(!image.isNull(), qPrintable(picture));
        if (item.value(QLatin1String("hidType")) == QLatin1String("keyboard")) {
            QVERIFY2(QFile::exists(config(QStringLiteral("KeyInfo_%1.config").arg(model))), qPrintable(model));
            // Only keyboards must have a picture whose size equals the list's SizeWidth and
            // SizeHeight.
            QCOMPARE(image.size(), QSize(item.value(QLatin1String("SizeWidth")).toInt(),
                                         item.value(QLatin1String("SizeHeight")).toInt()));
        } else {
            QVERIFY2(QFile::exists(config(QStringLiteral("mouseInfo_%1.config").arg(model))), qPrintable(model));
        }
    }
}

void tst_LayoutAgreement::keyCountMatchesDeviceList()
{
    QFETCH(QString, model);
    QFETCH(int, keyNum);
    // The number of distinct non-zero key codes in the layout must equal the list's keyNum.
    QCOMPARE(layoutPlaces(config(QStringLiteral("KeyInfo_%1.config").arg(model))).size(), keyNum);
}

void tst_LayoutAgreement::customLightDefaults()
{
    QFETCH(QString, model);
    QFETCH(int, keyNum);
    const QMap<int, Cell> places = layoutPlaces(config(QStringLiteral("KeyInfo_%1.config").arg(model)));
    QVERIFY(!places.isEmpty());

    // The variant for this key count is made for this arrangement: every key it
    // colours must be a key of the model, at the same place. The file for other
    // counts is generic: the keys the model has must sit at the same place.
    QString file = config(QStringLiteral("customLightDefaultConfig_%1.xml").arg(keyNum));
    // Whether a count-specific file exists decides how strict the check is: with a variant, every
    // key must be on the keyboard; with the generic file, unknown keys are only counted.
    const bool variant = QFile::exists(file);
    if (!variant)
        file = config(QStringLiteral("customLightDefaultConfig.xml"));
    const QList<QXmlStreamAttributes> items = elements(file, QStringLiteral("item"));
    QVERIFY2(!items.isEmpty(), qPrintable(file));
    int matched = 0;
    for (const QXmlStreamAttributes &item : items) {
        const int code = item.value(QLatin1String("keyCode")).toInt();
        const int row = item.value(QLatin1String("indexX")).toInt();
        const int column = item.value(QLatin1String("indexY")).toInt();
        // A key the layout lacks fails with a variant and is skipped otherwise; keys that do exist
        // must match both indexX (row) and indexY (column).
        if (!places.contains(code)) {
            QVERIFY2(!variant, qPrintable(QStringLiteral("%1: key %2 of %3 is not on the keyboard").arg(model).arg(code).arg(file)));
            continue;
        }
        ++matched;
        const Cell cell = places.value(code);
        QVERIFY2(cell.row == row && cell.column == column,
                 qPrintable(QStringLiteral("%1: key %2 at %3,%4 in the layout, %5,%6 in %7")
                                .arg(model).arg(code).arg(cell.row).arg(cell.column).arg(row).arg(column).arg(file)));
    }
    // Missing keys in the generic file do not fail the test; they only produce a warning with the
    // count.
    if (!variant && matched < items.size())
        qWarning("%s: %d of the %d keys of the generic custom-light defaults are not on this keyboard",
                 qPrintable(model), int(items.size() - matched), int(items.size()));
}

void tst_LayoutAgreement::onboardDefaults()
{
    QFETCH(QString, model);
    QVector<int> cells;
    layoutPlaces(config(QStringLiteral("KeyInfo_%1.config").arg(model)), &cells);
    QCOMPARE(cells.size(), 132);
    for (const char *kind : {"QWERTY", "Mac", "Dvorak"}) {
        const QString file = config(QStringLiteral("onboardDeviceConfig/%1_Def%2.xml").arg(model, QLatin1String(kind)));
        // The first missing kind skips the whole row for this model, even if the other kinds
        // exist.
        if (!QFile::exists(file))
            QSKIP(qPrintable(model + " has no on-board default layouts"));
        const QList<int> codes = firstConfigKeyCodes(file);
        QCOMPARE(codes.size(), 132);
        for (int i = 0; i < 132; ++i) {
            // An empty layout cell holds 0, but the default layout marks it -1; so a cell with 0
            // expects -1, and a cell with 4 expects 4.
            const int expected = cells.at(i) == 0 ? -1 : cells.at(i);
            QVERIFY2(codes.at(i) == expected,
                     qPrintable(QStringLiteral("%1 cell %2,%3: layout %4, default layout %5")
                                    .arg(file).arg(i / 22).arg(i % 22).arg(expected).arg(codes.at(i))));
        }
    }
}

void tst_LayoutAgreement::onboardLayoutDescription()
{
    QFETCH(QString, model);
    const QString onboard = config(QStringLiteral("onboardDeviceConfig/KeyInfo_%1.config").arg(model));
    if (!QFile::exists(onboard))
        QSKIP(qPrintable(model + " has no on-board mode"));
    QVector<int> modelCells;
    QVector<int> onboardCells;
    layoutPlaces(config(QStringLiteral("KeyInfo_%1.config").arg(model)), &modelCells);
    layoutPlaces(onboard, &onboardCells);
    // All 132 cells are compared, zeros included, so empty places must also match.
    QCOMPARE(onboardCells, modelCells);
}

QTEST_GUILESS_MAIN(tst_LayoutAgreement)
#include "tst_layoutAgreement.moc"
