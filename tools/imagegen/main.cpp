// imagegen: draws every picture of the program from code and the icon font.
//
//   imagegen --resources <dir> --font <ttf> --themes <dir> [--only <text>] [--list]
//
// <dir> is the tree's resources/ folder: rows named "images/..." land in
// resources/images/ (compiled in as ":/images/..."), rows named
// "beside/images/..." in resources/beside/images/ (copied beside the program),
// rows named "icons/..." in resources/icons/ (installed into the icon theme).
// Run it through tools/gen-images.sh.

#include "tools/imagegen/icoWriter.h"
#include "tools/imagegen/painters.h"
#include "tools/imagegen/pictureTable.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTextStream>

namespace {

// Returns false at the first pixel whose alpha is not 255, and true for an empty image. It reads
// scan lines as QRgb, so it relies on the 32-bit ARGB32 image that Painters::render returns.
bool isOpaque(const QImage &img)
{
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

// Writes one row below `root`, creating the parent folders first. The row is handled in one of
// three ways: a CopyFile row copies row.text, a path ending in ".ico" renders one image per size
// in row.icoSizes, and every other row is rendered once at row.size and saved as PNG.
bool writeRow(const PictureRow &row, const QString &root, QString *error)
{
    const QString out = QDir(root).filePath(row.path);
    QDir().mkpath(QFileInfo(out).absolutePath());

    if (row.kind == PictureKind::CopyFile) {
        // QFile::copy fails when the target exists, so an earlier output is removed first.
        if (QFileInfo(out).exists())
            QFile::remove(out);
        if (!QFile::copy(row.text, out)) {
            *error = QStringLiteral("cannot copy %1").arg(row.text);
            return false;
        }
        // The copy gets fixed permissions (owner read/write, group and others read) whatever mode
        // the source file had.
        QFile::setPermissions(out, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        return true;
    }

    if (row.path.endsWith(QLatin1String(".ico"))) {
        QList<QImage> images;
        // Each size s gives an s by s image; writeIco rejects any size outside 1 to 256 and then
        // writes nothing.
        for (int s : row.icoSizes)
            images << Painters::render(row, QSize(s, s));
        return writeIco(out, images, error);
    }

    QImage img = Painters::render(row, row.size);
    // A picture with no transparent pixel is stored without an alpha channel.
    if (isOpaque(img))
        img = img.convertToFormat(QImage::Format_RGB32);
    if (!img.save(out, "PNG")) {
        *error = QStringLiteral("cannot write %1").arg(out);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // A GUI application object is needed before the font database and QPainter text paths can be
    // used.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the program's pictures."));
    parser.addHelpOption();
    const QCommandLineOption resOpt(QStringLiteral("resources"), QStringLiteral("resources folder"), QStringLiteral("dir"));
    const QCommandLineOption fontOpt(QStringLiteral("font"), QStringLiteral("icon font file"), QStringLiteral("ttf"));
    const QCommandLineOption themeOpt(QStringLiteral("themes"), QStringLiteral("folder of the theme ini files"), QStringLiteral("dir"));
    const QCommandLineOption onlyOpt(QStringLiteral("only"), QStringLiteral("only rows whose path contains this"), QStringLiteral("text"));
    const QCommandLineOption listOpt(QStringLiteral("list"), QStringLiteral("list the rows and write nothing"));
    parser.addOptions({resOpt, fontOpt, themeOpt, onlyOpt, listOpt});
    parser.process(app);

    QTextStream err(stderr);
    QTextStream out(stdout);
    // A usage error exits with 2; a font or theme that cannot be loaded, or a failed row, exits
    // with 1.
    if (!parser.isSet(resOpt) || !parser.isSet(fontOpt) || !parser.isSet(themeOpt)) {
        err << "imagegen: --resources, --font and --themes are required\n";
        return 2;
    }
    const QString fontFile = parser.value(fontOpt);
    // On failure addApplicationFont returns a negative id, and the family list is empty as well.
    const int fontId = QFontDatabase::addApplicationFont(fontFile);
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    if (fontId < 0 || families.isEmpty()) {
        err << "imagegen: cannot load the icon font " << fontFile << "\n";
        return 1;
    }
    // The family has to be set before any row is rendered; otherwise glyphs are drawn with the
    // painters' default family.
    Painters::setIconFontFamily(families.first());

    const QDir themeDir(parser.value(themeOpt));
    QList<ThemeColors> themes;
    // All five theme files must exist. A missing one stops the run before any picture is written.
    for (const QString &name : {QStringLiteral("Black"), QStringLiteral("Light"), QStringLiteral("Blue"),
                                QStringLiteral("Pink"), QStringLiteral("Other")}) {
        const QString ini = themeDir.filePath(name + QStringLiteral("ThemeConfig.ini"));
        if (!QFileInfo::exists(ini)) {
            err << "imagegen: missing theme file " << ini << "\n";
            return 1;
        }
        themes << readThemeColors(name, ini);
    }

    const QString only = parser.value(onlyOpt);
    int written = 0, failed = 0;
    for (const PictureRow &row : pictureRows(themes, fontFile)) {
        // --only keeps the rows whose path contains the text. --list prints the path and size of
        // each kept row instead of writing it.
        if (!only.isEmpty() && !row.path.contains(only))
            continue;
        if (parser.isSet(listOpt)) {
            out << row.path << "\t" << row.size.width() << "x" << row.size.height() << "\n";
            continue;
        }
        QString error;
        // A failing row is reported and counted, and the loop goes on with the remaining rows.
        if (writeRow(row, parser.value(resOpt), &error)) {
            ++written;
        } else {
            ++failed;
            err << "imagegen: " << row.path << ": " << error << "\n";
        }
    }
    // The summary is printed only when files were written, and names the failures only if there
    // were any.
    if (!parser.isSet(listOpt))
        out << "imagegen: wrote " << written << " files" << (failed ? ", failed " : "")
            << (failed ? QString::number(failed) : QString()) << "\n";
    return failed ? 1 : 0;
}
