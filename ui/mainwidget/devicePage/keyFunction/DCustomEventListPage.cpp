/*
 * Hosts the custom-event list as a stacked widget: a scroll area holding one DCustomEventWidget,
 * or a tip page when the profile binds no key. rebuildList switches to the list and creates the
 * widget on first use, forwarding its chip presses as this page's signal. It passes on the macro
 * file path, then has the widget reload from the profile. The widget's empty signal switches back
 * to the tip.
 */
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListPage.h"
#include "ui_DCustomEventListPage.h"

#include "core/DDataManager.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventWidget.h"
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionFrame.h"
#include "ui/mainwidget/layoutRows.h"

DCustomEventListPage::DCustomEventListPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCustomEventListPage)
{
    ui->setupUi(this);
    // Its own size at the smallest window; more rows and wider rows where
    // the device page gives it room.
    setMinimumSize(700, 150);
    // Expanding lets the device page give the list extra rows and width beyond the minimum.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    applyTheme();
}

DCustomEventListPage::~DCustomEventListPage()
{
    delete ui;
}

DCustomEventWidget *DCustomEventListPage::currentWidget() const
{
    return m_pCustomEventWidget.data();
}

bool DCustomEventListPage::isEmptyTipShown() const
{
    // True while the "no custom features" tip page is the one shown.
    return ui->stackedWidget->currentWidget() == ui->page_NoHave;
}

void DCustomEventListPage::retranslate()
{
    ui->retranslateUi(this);
}

void DCustomEventListPage::applyTheme()
{
    const themeColorData t = DDataManager::getInstance()->getThemeColor();
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{border-radius: 8px; border: 0px solid rgb(%1); "
                                            "background-color: rgb(%2);}")
                                 .arg(t.DeviceBorderColor, t.DeviceBottomBgColor));
    ui->page_NoHave->setStyleSheet(QStringLiteral("QWidget#page_NoHave{border-radius: 8px; background: transparent;}"));
    ui->label_Tip->setStyleSheet(QStringLiteral("QLabel#label_Tip{color: rgb(%1);}").arg(t.TextCheckedColor));
    QFont tip = DDataManager::getInstance()->getFont(0);
    tip.setPointSize(16);
    ui->label_Tip->setFont(tip);
    ui->scrollArea->setStyleSheet(QStringLiteral("QScrollArea#scrollArea{background: transparent;}"));
    ui->scrollArea->viewport()->setAutoFillBackground(false);
    ui->scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents{background: transparent;}"));
    ui->widget_4->setStyleSheet(keyFunctionStyle::thinScrollBar(t.HomeScrollBarBgColor));
}

void DCustomEventListPage::rebuildList(xmlInterface *xml, const char *profilePath, int profileIndex,
                                       QMap<int, QString> keyNames)
{
    // Without a store or a path the page keeps whatever it showed before.
    if (!xml || !profilePath || !*profilePath)
        return;
    // The list page is chosen before loading, because an empty profile flips to the tip page
    // during loadCustomEventItems; the reverse order would hide that tip.
    ui->stackedWidget->setCurrentWidget(ui->page_CustomList);
    // Updates are paused so that the many chip changes of a refresh paint once.
    setUpdatesEnabled(false);
    // One chip widget for the page's life: a refresh updates its chips in
    // place, so that a save or a page change does not build them all anew
    // (and a chip whose press asked for the refresh stays alive).
    if (!m_pCustomEventWidget) {
        QVBoxLayout *layout = ui->verticalLayout;
        removeLayoutRows(layout, rowExit::Detach);
        auto *widget = new DCustomEventWidget(ui->scrollAreaWidgetContents);
        // A QPointer becomes null if the widget is ever destroyed, and the next rebuild then makes
        // a new one.
        m_pCustomEventWidget = widget;
        // The widget goes in before the layout's last item.
        layout->insertWidget(layout->count() - 1, widget);
        connect(widget, &DCustomEventWidget::sigCustomEventItemMouseClicked, this,
                &DCustomEventListPage::sigCustomEventItemMouseClicked);
        connect(widget, &DCustomEventWidget::sigCustomEventListIsEmpty, this,
                &DCustomEventListPage::onCustomEventListIsEmpty);
    }
    // Set before loading, since the load picks the macro file to read.
    m_pCustomEventWidget->setMacroFilePath(m_macroFilePath);
    m_pCustomEventWidget->loadCustomEventItems(xml, profilePath, profileIndex, keyNames);
    setUpdatesEnabled(true);
}

void DCustomEventListPage::onCustomEventListIsEmpty()
{
    ui->stackedWidget->setCurrentWidget(ui->page_NoHave);
}
