/*
 * Dims the page it is given and shows a themed panel centred on it, holding a percent label, a
 * progress bar and a Cancel button. The constructor builds the panel, themes it, shows 0 percent,
 * covers the page and watches the page for resizes. setPercent updates the bar and label and
 * re-centres the panel, and a resize of the page re-runs it with the current value. Both the
 * Cancel button and the Escape key emit cancelled. Escape only does so while the button is
 * enabled.
 */
#include "ui/mainwidget/macroPage/macroImportBox.h"

#include "core/DDataManager.h"
#include "core/themeColorData.h"
#include "core/themeColorText.h"
#include "ui/mainwidget/frameBackground.h"
#include "ui/settings/upgradeProgressStyle.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The theme's text colour where it reads well enough on the fill (4.5:1),
// otherwise black or white, whichever reads better.
QColor readableOn(const QColor &fill, const QColor &text)
{
    // For example, if the theme text reaches 4.5:1 against the fill it is kept. Otherwise the
    // choice is between near-black (20, 20, 20) and near-white (250, 250, 250). Near-black wins a
    // tie because of the >=.
    if (upgradeProgressStyle::contrast(text, fill) >= 4.5)
        return text;
    const QColor dark(20, 20, 20);
    const QColor light(250, 250, 250);
    return upgradeProgressStyle::contrast(dark, fill) >= upgradeProgressStyle::contrast(light, fill) ? dark : light;
}

} // namespace

macroImportBox::macroImportBox(const QString &title, const QString &cancel, QWidget *page)
    : QWidget(page)
    , m_title(title)
{
    setObjectName(QStringLiteral("macroImportBox"));
    // The panel sits in no layout of the box. setPercent places it by hand.
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("frame_ImportProgress"));
    auto *layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(12);
    m_label = new QLabel(m_panel);
    m_label->setObjectName(QStringLiteral("label_ImportProgress"));
    m_label->setAlignment(Qt::AlignCenter);
    m_bar = new QProgressBar(m_panel);
    m_bar->setObjectName(QStringLiteral("progressBar_Import"));
    // The bar runs 0 to 100 so that a percent can be passed straight into setValue.
    m_bar->setRange(0, 100);
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(14);
    m_cancel = new QPushButton(cancel, m_panel);
    m_cancel->setObjectName(QStringLiteral("pushButton_CancelImport"));
    m_cancel->setMinimumHeight(30);
    m_cancel->setCursor(Qt::PointingHandCursor);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    layout->addWidget(m_cancel, 0, Qt::AlignHCenter);
    // A click is forwarded as the box's own cancelled signal.
    connect(m_cancel, &QPushButton::clicked, this, &macroImportBox::cancelled);
    applyTheme();
    setPercent(0);

    // Over the whole page, following its size.
    page->installEventFilter(this);
    setGeometry(page->rect());
    raise();
    show();
    // Focus on Cancel keeps keys inside the box. A key the button does not use, such as Escape,
    // goes on to keyPressEvent here.
    m_cancel->setFocus();
}

void macroImportBox::setPercent(int percent)
{
    m_bar->setValue(percent);
    // The percent replaces %1 in the title. A title of "Reading %1%" with 42 gives "Reading 42%".
    m_label->setText(m_title.arg(percent));
    m_panel->adjustSize();
    // The panel is at least 360 px wide. In an 800×600 box, a size hint of 300×120 becomes
    // 360×120, placed at (220, 240).
    const QSize size(qMax(360, m_panel->sizeHint().width()), m_panel->sizeHint().height());
    m_panel->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}

void macroImportBox::setCancelEnabled(bool on)
{
    m_cancel->setEnabled(on);
}

int macroImportBox::percent() const
{
    return m_bar->value();
}

QString macroImportBox::text() const
{
    return m_label->text();
}

bool macroImportBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        // Calling setPercent again with the current value re-centres the panel in the new size.
        setPercent(percent());
    }
    // Returning the base result lets the page still receive its own events.
    return QWidget::eventFilter(watched, event);
}

void macroImportBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // While Cancel is disabled, Escape is swallowed. It is not passed to the base class.
        if (m_cancel->isEnabled())
            emit cancelled();
        return;
    }
    QWidget::keyPressEvent(event);
}

void macroImportBox::paintEvent(QPaintEvent *)
{
    // The page below is dimmed: it takes no clicks while the file is read.
    QPainter painter(this);
    // Black at alpha 90 covers the whole box, which has the same size as the page.
    painter.fillRect(rect(), QColor(0, 0, 0, 90));
}

void macroImportBox::applyTheme()
{
    using themeColorText::toColor;
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    // Colours are taken at alpha 255, so readableOn measures contrast against an opaque fill.
    const QColor panel = toColor(theme.MacroLeftBgColor, 255);
    const QColor button = toColor(theme.MacroCenterBgColor, 255);
    const QColor text = toColor(theme.TextDefaultColor, 255);
    frameBackground::of(m_panel, true)->setColours(panel, toColor(theme.MacroBorderColor, 255));
    QFont font = DDataManager::getInstance()->getFont(0);
    font.setPixelSize(14);
    m_label->setFont(font);
    m_cancel->setFont(font);
    QPalette labelPalette = m_label->palette();
    labelPalette.setColor(QPalette::WindowText, readableOn(panel, text));
    m_label->setPalette(labelPalette);
    m_bar->setStyleSheet(upgradeProgressStyle::styleSheet(theme));
    m_cancel->setStyleSheet(
        QStringLiteral("QPushButton{color: %1; background-color: %2; border: 1px solid %3; border-radius: 4px;"
                       " padding: 0px 18px;}"
                       "QPushButton:hover, QPushButton:focus{border: 1px solid %4;}")
            .arg(readableOn(button, text).name(), button.name(), toColor(theme.MacroBorderColor, 255).name(),
                 toColor(theme.TextCheckedColor, 255).name()));
}
