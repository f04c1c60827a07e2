// A radio button whose caption breaks into lines in a narrow column: the
// text-fit check sees the caption as drawn, so a caption broken into lines
// that all show passes, and one that is still cut is found.

#include "tests/common/textFit.h"
#include "ui/mainwidget/devicePage/keyFunction/wrappingRadioButton.h"

#include <QVBoxLayout>
#include <QtTest>

// Puts one wrappingRadioButton in a column of fixed width, shows it, and asks textFit::check
// whether its caption fits as drawn. At 160 pixels the caption must break into lines that join
// back into the full text and fit the button's height, with no offenders reported. The grabbed
// pixels must also end inside the reported text rect. In the data-driven case the caption is still
// cut, either because the button is held to a plain QRadioButton's one-line height or because one
// word is wider than a 70-pixel column. There the check must name exactly one offender whose
// needed size exceeds its room in the expected direction.
class tst_wrappingRadioButton : public QObject
{
    Q_OBJECT
private slots:
    void wrappedCaptionFits();
    void cutCaptionIsFound_data();
    void cutCaptionIsFound();
};

namespace {

const QString kCaption = QStringLiteral("Play while assigned key is pressed");

// A column of the given width holding one button, shown.
struct column
{
    QWidget widget;
    // Parented to the widget, so the column's QWidget owns and deletes it.
    wrappingRadioButton *button = new wrappingRadioButton(&widget);

    column(int width, const QString &text)
    {
        auto *layout = new QVBoxLayout(&widget);
        layout->setContentsMargins(0, 0, 0, 0);
        button->setText(text);
        layout->addWidget(button);
        layout->addStretch();
        // Height is fixed at 200 so the stretch below the button, not the button, takes the spare
        // room.
        widget.setFixedSize(width, 200);
        widget.show();
    }
};

} // namespace

void tst_wrappingRadioButton::wrappedCaptionFits()
{
    column c(160, kCaption);
    QVERIFY(QTest::qWaitForWindowExposed(&c.widget));
    textFit::detail::settle();

    // value(0) gives a default item when nothing was drawn, so the checks below fail rather than
    // crash.
    const ownerDrawnText::item drawn = c.button->drawnTexts().value(0);
    QVERIFY2(drawn.text.count(QLatin1Char('\n')) >= 1, qPrintable(drawn.text));
    QCOMPARE(QString(drawn.text).replace(QLatin1Char('\n'), QLatin1Char(' ')), kCaption);
    // The button must be at least as tall as the broken text's block, e.g. two lines of font
    // height.
    QVERIFY(c.button->height() >= QFontMetrics(c.button->font()).size(0, drawn.text).height());
    const QList<textFit::offender> bad = textFit::check(&c.widget);
    QVERIFY2(bad.isEmpty(), qPrintable(textFit::report(bad)));

    // On screen: the caption's dark pixels stay inside the room it reports.
    const QImage img = c.button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Stays -1 when no dark pixel is found, which fails both checks below.
    int bottom = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = drawn.rect.left(); x < img.width(); ++x)
            if (img.pixelColor(x, y).lightness() < 100)
                bottom = qMax(bottom, y);
    // Dark pixels in the lower half show that a second line was really painted.
    QVERIFY(bottom > img.height() / 2);
    QVERIFY2(bottom <= drawn.rect.bottom(), qPrintable(QString::number(bottom)));
}

void tst_wrappingRadioButton::cutCaptionIsFound_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("heldToOneLine");
    QTest::addColumn<bool>("tooWide");
    QTest::newRow("lines held to one line's height") << 160 << kCaption << true << false;
    QTest::newRow("word wider than the column") << 70 << QStringLiteral("Mouse left side key-Back") << false << true;
}

void tst_wrappingRadioButton::cutCaptionIsFound()
{
    QFETCH(int, width);
    QFETCH(QString, text);
    QFETCH(bool, heldToOneLine);
    QFETCH(bool, tooWide);
    column c(width, text);
    if (heldToOneLine)
        c.button->setFixedHeight(QRadioButton(text).sizeHint().height());
    QVERIFY(QTest::qWaitForWindowExposed(&c.widget));

    const QList<textFit::offender> bad = textFit::check(&c.widget);
    QCOMPARE(bad.size(), 1);
    const textFit::offender &o = bad.first();
    QVERIFY2(o.text.contains(QLatin1Char('\n')), qPrintable(o.toString()));
    // Only the narrow-column row needs more width than it has; the held-height row is cut only in
    // height.
    QCOMPARE(o.needed.width() > o.room.width(), tooWide);
    if (heldToOneLine)
        QVERIFY2(o.needed.height() > o.room.height(), qPrintable(o.toString()));
}

TEXTFIT_TEST_MAIN(tst_wrappingRadioButton)
#include "tst_wrappingRadioButton.moc"
