// The shipped pictures: each one the shell widgets name exists among the
// resources (or beside the executable), decodes, and has the size its widget
// shows it at.

#include "core/appPaths.h"
#include "tests/common/environmentSkip.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every resource file under `root` (":/images" or a folder), as ":/images/..."
// paths when root is the resource tree.
QStringList filesUnder(const QString &root)
{
    // QDir::Files leaves out directories, and Subdirectories walks the whole tree. Each path keeps
    // the root as its prefix, and a missing root yields an empty list.
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// The ":/images/..." paths named in the sources and forms under `dirs` that
// name nothing among `resources` (the files of the resource tree). A path built
// with arg() ("%1") or by appending ("..._" + name) names a pattern or a prefix;
// it needs one matching file. Each miss comes with the file and line naming it.
QStringList missingNamedResources(const QStringList &dirs, const QStringList &resources, int *named)
{
    // The character class ends a token at a quote, a parenthesis or '<'. For example,
    // url(:/images/macro/deleteDef.png) yields ":/images/macro/deleteDef.png". The pattern is
    // static, so it is compiled once for all calls.
    static const QRegularExpression token(QStringLiteral(":/images/[A-Za-z0-9_./%-]*"));
    QStringList missing;
    for (const QString &dir : dirs) {
        QDirIterator it(dir, {"*.cpp", "*.h", "*.ui"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            QFile f(source);
            // An unreadable source is reported as a miss rather than skipped, so a caller that
            // expects an empty list fails.
            if (!f.open(QIODevice::ReadOnly)) {
                missing << source + QStringLiteral(": unreadable");
                continue;
            }
            // The text is split into lines so that each miss can report i+1 as its line number.
            const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                for (auto m = token.globalMatch(lines[i]); m.hasNext();) {
                    const QString path = m.next().captured(0);
                    if (path.contains(QLatin1String("..")))
                        continue;   // "..." in a comment
                    // The folder of compiled-in firmware images: not pictures,
                    // and this build ships none.
                    if (path.startsWith(QLatin1String(":/images/UpdateHex")))
                        continue;
                    // Every checked path is counted, found or not. Callers use the count to prove
                    // that the scan actually saw some paths.
                    ++*named;
                    bool found = false;
                    if (path.contains(QLatin1Char('%'))) {
                        // ":/images/mainpage/leftTopLogo_%1.png" splits on %1 into
                        // ":/images/mainpage/leftTopLogo_" and ".png". Each piece is escaped, and
                        // the pieces are joined with [^/]* and anchored. So
                        // ":/images/mainpage/leftTopLogo_Black.png" matches, but a file one folder
                        // deeper does not.
                        QStringList pieces = path.split(QRegularExpression(QStringLiteral("%\\d")));
                        for (QString &p : pieces)
                            p = QRegularExpression::escape(p);
                        const QRegularExpression re(QLatin1Char('^') + pieces.join(QStringLiteral("[^/]*"))
                                                    + QLatin1Char('$'));
                        for (const QString &r : resources)
                            found = found || re.match(r).hasMatch();
                    } else if (path.endsWith(QLatin1Char('/')) || !QFileInfo(path).fileName().contains(QLatin1Char('.'))) {
                        for (const QString &r : resources)
                            found = found || r.startsWith(path);
                    } else {
                        // Any other path must equal one resource path exactly.
                        found = resources.contains(path);
                    }
                    if (!found)
                        missing << QStringLiteral("%1:%2: %3").arg(source).arg(i + 1).arg(path);
                }
            }
        }
    }
    return missing;
}

} // namespace

class tst_Pictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void picture_data();
    void picture();
    void defAndSelTwins_data();
    void defAndSelTwins();
    void trayIconHoldsSeveralSizes();
    void iconFontLoads();
    void everyTableRowIsCommitted();
    void checkerFindsMissing_data();
    void checkerFindsMissing();
    void everyNamedPictureExists();
};

void tst_Pictures::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Called before any data row reads ":/images" paths or files beside the executable.
    AppPaths::initResources();
}

void tst_Pictures::picture_data()
{
    // Each row gives a picture's path and the exact pixel size its widget shows it at.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("window icon") << ":/images/zelvikLogo.png" << QSize(256, 256);
    QTest::newRow("no device") << ":/images/NoConnect.png" << QSize(160, 160);
    QTest::newRow("title logo") << ":/images/leftTopLogo.png" << QSize(200, 30);
    QTest::newRow("card picture") << ":/images/deviceLogo/Keyboard_Gameing.png" << QSize(408, 136);
    QTest::newRow("QR 1") << ":/images/LoadImages/WeChatQR.png" << QSize(145, 145);
    QTest::newRow("QR 2") << ":/images/LoadImages/WeiBoQR.png" << QSize(145, 145);
    for (const char *name : {"Zelvik", "JD", "TaoBao", "WeChatPublic", "WeiBo"})
        QTest::newRow(name) << QStringLiteral(":/images/home/%1.png").arg(QLatin1String(name)) << QSize(75, 75);
    // Each theme name adds three rows: a resource logo and two background pictures that are loaded
    // from beside the executable rather than from the resources.
    for (const char *theme : {"Black", "Light", "Blue", "Pink", "Other"}) {
        const QString t = QLatin1String(theme);
        QTest::newRow(qPrintable("logo " + t)) << ":/images/mainpage/leftTopLogo_" + t + ".png" << QSize(200, 30);
        QTest::newRow(qPrintable("title bg " + t))
            << AppPaths::besideExecutable("images/bgImageTitle_" + t + ".png") << QSize(1200, 45);
        QTest::newRow(qPrintable("main bg " + t))
            << AppPaths::besideExecutable("images/bgImageMain_" + t + ".png") << QSize(1200, 620);
    }
}

void tst_Pictures::picture()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QImageReader reader(path);
    // The reader's format must be png, so a file of another format that carries a .png name fails
    // here.
    QCOMPARE(QString::fromLatin1(reader.format()), QStringLiteral("png"));
    const QImage img = reader.read();
    // The reader's error string is put into the message, so a decode failure says why.
    QVERIFY2(!img.isNull(), qPrintable(path + ": " + reader.errorString()));
    QCOMPARE(img.size(), size);
}

void tst_Pictures::defAndSelTwins_data()
{
    QTest::addColumn<QString>("def");
    QTest::addColumn<QSize>("size");
    for (const char *b : {"setting", "minWindow", "maxWindow", "intoMaxWindow", "closeWindow"})
        QTest::newRow(b) << QStringLiteral(":/images/mainpage/%1Def.png").arg(QLatin1String(b)) << QSize(18, 18);
    for (const char *b : {"default", "macro", "RemapKey", "mouse", "text", "disable", "multimedia",
                          "combinationKey", "openApp", "Shortcuts", "SwitchProfile"})
        QTest::newRow(b) << QStringLiteral(":/images/device/%1Def.png").arg(QLatin1String(b)) << QSize(32, 32);
}

// Every "Def" picture has a "Sel" twin of the same size that differs from it.
void tst_Pictures::defAndSelTwins()
{
    QFETCH(QString, def);
    QFETCH(QSize, size);
    // The twin's name swaps "Def.png" for "Sel.png", e.g. ":/images/mainpage/settingDef.png"
    // becomes ":/images/mainpage/settingSel.png".
    QString sel = def;
    sel.replace(QLatin1String("Def.png"), QLatin1String("Sel.png"));
    const QImage a(def), b(sel);
    QVERIFY2(!a.isNull(), qPrintable(def));
    QVERIFY2(!b.isNull(), qPrintable(sel));
    QCOMPARE(a.size(), size);
    QCOMPARE(b.size(), size);
    // QImage comparison looks at pixel content, so a Sel picture that copies its Def twin fails.
    QVERIFY(a != b);
    // Not an empty picture: some pixels are drawn.
    int drawn = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            drawn += qAlpha(a.pixel(x, y)) > 128;
    // The Def picture needs more drawn pixels than its width: more than 18 of 324 for an 18x18
    // picture, and more than 32 of 1024 for a 32x32 one.
    QVERIFY(drawn > size.width());
}

void tst_Pictures::trayIconHoldsSeveralSizes()
{
    QImageReader reader(QStringLiteral(":/images/trayLogo.ico"));
    QCOMPARE(QString::fromLatin1(reader.format()), QStringLiteral("ico"));
    // The .ico must hold at least four images. Each image must be square, have an alpha channel
    // and a transparent top-left pixel, and the sizes must include 16 and 32.
    QVERIFY(reader.imageCount() >= 4);
    QList<int> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage img = reader.read();
        QVERIFY2(!img.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(img.width(), img.height());
        QVERIFY(img.hasAlphaChannel());
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0);   // transparent corner
        sizes << img.width();
    }
    QVERIFY(sizes.contains(16));
    QVERIFY(sizes.contains(32));
    const QIcon icon(QStringLiteral(":/images/trayLogo.ico"));
    QVERIFY(!icon.isNull());
    // Loading the same file through QIcon must yield a 16x16 pixmap when asked for that size.
    QCOMPARE(icon.pixmap(QSize(16, 16)).size(), QSize(16, 16));
}

void tst_Pictures::iconFontLoads()
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/images/fontawesome-webfont.ttf"));
    // addApplicationFont returns -1 when the font cannot be loaded.
    QVERIFY(id >= 0);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    QVERIFY(!families.isEmpty());
    // The Windows and menu key glyphs of the soft keyboards.
    const QFontMetrics fm(QFont(families.first(), 12));
    QVERIFY(fm.inFont(QChar(0xf17a)));
    QVERIFY(fm.inFont(QChar(0xf15c)));
}

// Every picture the generator's table names is among the committed resources,
// at the table's size: a row added without redrawing and committing fails here.
void tst_Pictures::everyTableRowIsCommitted()
{
    // APP_BINARY_DIR and APP_SOURCE_DIR are build-time string macros pasted into the literals.
    // Without a built generator the test is skipped, not failed.
    const QString generator = QStringLiteral(APP_BINARY_DIR "/bin/imagegen");
    if (!QFileInfo::exists(generator))
        SKIP_FOR_ENVIRONMENT("imagegen is not built");
    const QString resources = QStringLiteral(APP_SOURCE_DIR "/resources");
    QProcess gen;
    gen.start(generator, {"--list", "--resources", resources,
                          "--font", resources + "/images/fontawesome-webfont.ttf",
                          "--themes", resources + "/images/StyleQss"});
    // A generator that runs longer than 30 s fails the test instead of blocking it.
    QVERIFY(gen.waitForFinished(30000));
    QCOMPARE(gen.exitCode(), 0);
    // Each output line holds a path relative to the resources folder, a tab, and a WxH size. For
    // example, "images/a.png\t16x16" is checked as resources/images/a.png at 16x16.
    const QStringList lines = QString::fromUtf8(gen.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // More than 50 lines are required, so an empty or cut-off list cannot pass without checking
    // anything.
    QVERIFY(lines.size() > 50);
    for (const QString &line : lines) {
        const QStringList fields = line.split('\t');
        QCOMPARE(fields.size(), 2);
        const QString file = resources + '/' + fields[0];
        QVERIFY2(QFileInfo::exists(file), qPrintable(fields[0] + " is missing: run tools/gen-images.sh"));
        // Only .png entries have their size compared. Other files just need to exist.
        if (file.endsWith(QLatin1String(".png"))) {
            const QStringList wh = fields[1].split('x');
            QCOMPARE(QImage(file).size(), QSize(wh[0].toInt(), wh[1].toInt()));
        }
    }
}

void tst_Pictures::checkerFindsMissing_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("missing");
    // Each row holds source text and its expected misses as "line: path". The rows with no
    // expected misses rely on those pictures being among the real resources.
    QTest::newRow("all present")
        << "setStyleSheet(\"QPushButton{border-image: url(:/images/macro/deleteDef.png);}\");\n"
           "QPixmap(\":/images/mainpage/leftTopLogo_%1.png\").arg(theme);"
        << QStringList();
    QTest::newRow("missing picture in a style sheet")
        << "\"QPushButton{border-image: url(:/images/macro/nowhereDef.png);}\""
        << QStringList{"1: :/images/macro/nowhereDef.png"};
    QTest::newRow("missing picture in a form")
        << "<string notr=\"true\">image:url(:/images/publicIco/checkBoxDef.png);</string>\n"
           "<normaloff>:/images/publicIco/gone.png</normaloff>"
        << QStringList{"2: :/images/publicIco/gone.png"};
    QTest::newRow("pattern without a match")
        << "QStringLiteral(\":/images/nofolder/%1Def.png\").arg(name)" << QStringList{"1: :/images/nofolder/%1Def.png"};
    QTest::newRow("prefix without a match")
        << "QStringLiteral(\":/images/mainpage/nothing_\") + name" << QStringList{"1: :/images/mainpage/nothing_"};
}

// The scan below reports a named picture that does not exist, with its line.
void tst_Pictures::checkerFindsMissing()
{
    QFETCH(QString, source);
    QFETCH(QStringList, missing);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Form text is written as a .ui file and other text as a .cpp file; both names match the
    // scanner's file filters.
    const bool form = source.contains(QLatin1String("<string"));
    QFile f(dir.filePath(form ? QStringLiteral("Form.ui") : QStringLiteral("widget.cpp")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(source.toUtf8());
    f.close();
    int named = 0;
    // Only the temporary folder is scanned, against the real resource tree.
    QStringList found = missingNamedResources({dir.path()}, filesUnder(QStringLiteral(":/images")), &named);
    for (QString &m : found)
        m.remove(f.fileName() + QLatin1Char(':'));
    QCOMPARE(found, missing);
    // Every row names at least one path, so a scanner that matches nothing fails here even when no
    // miss is expected.
    QVERIFY(named >= 1);
}

// Every ":/images/..." path the program's sources and forms name is among the
// compiled-in resources.
void tst_Pictures::everyNamedPictureExists()
{
    const QString root = QStringLiteral(APP_SOURCE_DIR);
    QStringList dirs;
    // Five source folders under the source root are scanned, subfolders included.
    for (const char *d : {"app", "core", "device", "platform", "ui"})
        dirs << root + QLatin1Char('/') + QLatin1String(d);
    const QStringList resources = filesUnder(QStringLiteral(":/images"));
    // A resource tree that failed to load would report every named path as missing. This check
    // names that cause directly.
    QVERIFY(resources.contains(QStringLiteral(":/images/zelvikLogo.png")));
    int named = 0;
    const QStringList missing = missingNamedResources(dirs, resources, &named);
    // More than 50 named paths are required, so a scan that finds almost nothing cannot pass as
    // clean.
    QVERIFY(named > 50);
    QVERIFY2(missing.isEmpty(), qPrintable("named but not among the resources (add a row to "
                                           "tools/imagegen/pictureTable.cpp and run tools/gen-images.sh):\n"
                                           + missing.join(QLatin1Char('\n'))));
}

TEST_MAIN_TELLING_SKIPS(tst_Pictures)
#include "tst_pictures.moc"
