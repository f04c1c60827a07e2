// The owner-drawn tool button: the selected picture's path, and what it paints
// in its normal, hover and selected looks.

#include "core/appPaths.h"
#include "tests/common/textFit.h"
#include "ui/mainwidget/CustomButton.h"

#include <QtTest>

namespace {

// Tests the owner-drawn button through its grabs and through the text it reports drawing. The
// background colour is sampled at pixel (5, 5) for the normal, hover and selected looks. The icon
// square is searched for blue to tell the selected picture from the default one. The tests also
// cover the path rule that derives the selected picture, and how the caption is fitted to the
// button's width. Hover comes from Enter and Leave events sent directly, with no real mouse.
QImage look(CustomButton &b)
{
    // Converting to RGB32 lets pixel reads compare colours without alpha.
    return b.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the icon square shows the accent blue of the "Sel" pictures (the
// dark theme's, lightened to stand out from its backgrounds).
bool iconIsBlue(const QImage &img)
{
    // The square runs from x 15 to 30 and y 11 to 26. A single pixel with blue over 150 and more
    // than 80 above red is enough.
    for (int y = 11; y < 27; ++y)
        for (int x = 15; x < 31; ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.blue() > 150 && c.blue() - c.red() > 80)
                return true;
        }
    return false;
}

} // namespace

class tst_CustomButton : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void selectedIconPath_data();
    void selectedIconPath();
    void looks();
    void hoverIsIgnoredWhileSelected();
    void themeColoursApply();
    void captionFitsTheButton_data();
    void captionFitsTheButton();
};

void tst_CustomButton::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    AppPaths::initResources();
}

void tst_CustomButton::selectedIconPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("selected");
    QTest::newRow("resource") << ":/images/device/macroDef.png" << ":/images/device/macroSel.png";
    QTest::newRow("no dot") << "macroDef" << "macroDef";
    QTest::newRow("dot at 2") << "ab.png" << "ab.png";
    // The three characters before the first dot are replaced by Sel, whatever they are: "abc.png"
    // becomes "Sel.png". With no dot, or fewer than three characters before it, the path comes
    // back unchanged.
    QTest::newRow("dot at 3") << "abc.png" << "Sel.png";
    QTest::newRow("first dot wins") << "x/aDef.v2/bDef.png" << "x/aSel.v2/bDef.png";
}

void tst_CustomButton::selectedIconPath()
{
    QFETCH(QString, path);
    QFETCH(QString, selected);
    QCOMPARE(CustomButton::selectedIconPath(path), selected);
}

void tst_CustomButton::looks()
{
    CustomButton b;
    b.resize(200, 40);
    // Before setIconAndText, iconPath reports the default picture.
    QCOMPARE(b.focusPolicy(), Qt::NoFocus);
    QCOMPARE(b.iconPath(), QStringLiteral(":/images/device/defaultDef.png"));
    b.setIconAndText(QStringLiteral(":/images/device/macroDef.png"), QStringLiteral("Macro"));

    QImage img = look(b);
    QCOMPARE(img.pixelColor(5, 5), QColor(35, 35, 35));
    QVERIFY(!iconIsBlue(img));

    b.setSelected(true);
    img = look(b);
    QCOMPARE(img.pixelColor(5, 5), QColor(25, 25, 25));
    QVERIFY(iconIsBlue(img));
    // While selected, the painted picture is the Sel one, but iconPath still reports the Def path.
    QCOMPARE(b.iconPath(), QStringLiteral(":/images/device/macroDef.png"));

    b.setSelected(false);
    img = look(b);
    QCOMPARE(img.pixelColor(5, 5), QColor(35, 35, 35));
    QVERIFY(!iconIsBlue(img));

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&b, &enter);
    QVERIFY(b.isHovered());
    // The three looks: 35 grey normal, 40 on hover, 25 selected.
    QCOMPARE(look(b).pixelColor(5, 5), QColor(40, 40, 40));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&b, &leave);
    QCOMPARE(look(b).pixelColor(5, 5), QColor(35, 35, 35));
}

void tst_CustomButton::hoverIsIgnoredWhileSelected()
{
    CustomButton b;
    b.resize(200, 40);
    b.setSelected(true);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&b, &enter);
    // Entering while selected does not set hover, so after deselecting, the button shows the
    // normal look and not the hover look.
    QVERIFY(!b.isHovered());
    QCOMPARE(look(b).pixelColor(5, 5), QColor(25, 25, 25));
    b.setSelected(false);
    // Still under the mouse, but the normal look until the next enter.
    QCOMPARE(look(b).pixelColor(5, 5), QColor(35, 35, 35));
}

void tst_CustomButton::themeColoursApply()
{
    CustomButton b;
    b.resize(200, 40);
    // The checks show the first colour is the selected background and the third the normal one.
    // The values used in captionFitsTheButton match the default 25 selected, 40 hover and 35
    // normal.
    b.setThemeColors(QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9), QColor(200, 200, 200),
                     QColor(0, 0, 255), QStringLiteral("DejaVu Sans"));
    QCOMPARE(look(b).pixelColor(5, 5), QColor(7, 8, 9));
    b.setSelected(true);
    QCOMPARE(look(b).pixelColor(5, 5), QColor(1, 2, 3));
}

void tst_CustomButton::captionFitsTheButton_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("smaller");
    QTest::addColumn<bool>("cut");
    QTest::newRow("short") << 200 << "Macro" << false << false;
    QTest::newRow("Launch application, column width") << 200 << "Launch application" << false << false;
    QTest::newRow("Launch application, narrower") << 170 << "Launch application" << true << false;
    QTest::newRow("too long for the floor") << 200 << "Anwendung starten und noch viel mehr" << true << true;
}

// The caption is drawn inside the button: whole at 9 pt where it fits,
// smaller where not, its start with an ellipsis when even the smallest
// size is too wide; no caption pixel lies right of the caption's room.
void tst_CustomButton::captionFitsTheButton()
{
    QFETCH(int, width);
    QFETCH(QString, caption);
    QFETCH(bool, smaller);
    QFETCH(bool, cut);
    CustomButton b;
    b.resize(width, 35);
    b.setThemeColors(QColor(25, 25, 25), QColor(40, 40, 40), QColor(35, 35, 35), QColor(255, 255, 255),
                     QColor(255, 49, 53), QStringLiteral("DejaVu Sans"));
    b.setIconAndText(QStringLiteral(":/images/device/openAppDef.png"), caption);
    const ownerDrawnText::item drawn = b.drawnTexts().value(0);
    // The caption's room ends 7 pixels short of the right edge: a width of 200 gives right() 193.
    QCOMPARE(drawn.rect.right(), width - 7);
    QCOMPARE(drawn.font.pointSizeF() < 9.0, smaller);
    QVERIFY(drawn.font.pointSizeF() >= CustomButton::kCaptionFloorPointSize);
    if (cut) {
        QVERIFY(drawn.text.startsWith(QStringLiteral("Anwendung")));
        // A cut caption keeps its start and ends with the ellipsis character U+2026.
        QVERIFY(drawn.text.endsWith(QChar(0x2026)));
    } else {
        QCOMPARE(drawn.text, caption);
    }
    const QList<textFit::offender> bad = textFit::check(&b);
    // An empty list from textFit::check is required, and report turns any entries into the failure
    // message.
    QVERIFY2(bad.isEmpty(), qPrintable(textFit::report(bad)));

    // On screen: white caption pixels only left of the room's right edge.
    const QImage img = look(b);
    int rightmost = -1;
    // The scan starts at x 48, right of the icon square. Any pixel with lightness over 150 counts
    // as caption.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 48; x < img.width(); ++x)
            if (img.pixelColor(x, y).lightness() > 150)
                rightmost = qMax(rightmost, x);
    // Some caption pixel must be found, or the bound check below would pass on an empty caption.
    QVERIFY(rightmost > 48);
    QVERIFY2(rightmost <= drawn.rect.right(), qPrintable(QString::number(rightmost)));
}

TEXTFIT_TEST_MAIN(tst_CustomButton)
#include "tst_customButton.moc"
