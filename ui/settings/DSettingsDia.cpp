/*
 * The settings dialog, with a General page (autostart, tray options, language and theme lists) and
 * an About page. Check boxes are written to the preferences at once and flipped back when the
 * write fails. Language and theme are shown first and saved on the preferences' write queue; a
 * failed save brings back the stored choice unless a newer request is on its way. Results reach
 * the user through the CbNotice pop-up. Signals ask the main window to restyle, retranslate or
 * check for updates and firmware, and a double-click on the settings logo opens the firmware
 * dialog.
 */
#include "ui/settings/DSettingsDia.h"
#include "ui/mainwidget/dropDownListName.h"
#include "ui/mainwidget/dialogPlacement.h"
#include "ui/mainwidget/focusRing.h"
#include "ui/mainwidget/keyboardReach.h"
#include "ui/mainwidget/pressableButtonGroup.h"
#include "ui_DSettingsDia.h"

#include "ui/mainwidget/CbNotice.h"
#include "core/defaultConfig.h"
#include "core/DDataManager.h"
#include "core/themeColorText.h"
#include "platform/log/logCategories.h"
#include "ui/settings/DFirwareInfoShow.h"
#include "core/QtLinguist.h"
#include "platform/autoStart.h"
#include "ui/mainwidget/frameBackground.h"
#include "ui/mainwidget/themedPictureSheets.h"
#include "ui/mainwidget/whenShown.h"
#include "core/appPreferences.h"
#include "core/preferencesWriteQueue.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>

namespace {

const QString kLogo = QStringLiteral(":/images/zelvikLogo.png");

// The maker's addresses behind the link buttons.
const char kShopPage[] = "https://shop.example.net/";
const char kDownloadPage[] = "https://www.example.com/down/";
const char kFeedbackForm[] = "https://www.example.com/feedback";
const char kSupportPage[] = "https://www.example.com/support";

const QString kSimplifiedChinese = QString::fromUtf8("\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87");
const QString kTraditionalChinese = QString::fromUtf8("\xE7\xB9\x81\xE9\xAB\x94\xE4\xB8\xAD\xE6\x96\x87");
const QString kJapanese = QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E");

// A function-local static: it exists before first use and is shared by every dialog, and
// setLanguageLoader replaces it.
DSettingsDia::languageLoader &customLanguageLoader()
{
    static DSettingsDia::languageLoader loader;
    return loader;
}

// Returns whether the language with that index was loaded. A loader set through setLanguageLoader
// decides alone; otherwise the process-wide translator is used.
bool loadLanguage(int index)
{
    if (customLanguageLoader())
        return customLanguageLoader()(index);
    // Without the application object's loader: one translator for the
    // process, never deleted, as the application's own would be.
    static QtLinguist *own = new QtLinguist;
    return own->setLanguage(index);
}

// Runs write on the preferences' writer; saved(ok) comes back on context's
// thread while context lives.
void saveInBackground(appPreferences prefs, std::function<bool(appPreferences &prefs)> write, QObject *context,
                      std::function<void(bool ok)> saved)
{
    // The preferences are captured by value into the queued call, so the write works on its own
    // copy while the dialog goes on.
    preferencesWriteQueue::queue([prefs, write = std::move(write)]() mutable { return write(prefs); }, context,
                                 std::move(saved));
}

} // namespace

void DSettingsDia::setLanguageLoader(languageLoader loader)
{
    customLanguageLoader() = std::move(loader);
}

DSettingsDia::DSettingsDia(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DSettingsDia)
{
    ui->setupUi(this);
    // Without a window frame there is no system close button; pushButton_Close closes the dialog.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(700, 460);
    // Closing deletes the dialog. Replies to queued saves, which are bound to this dialog as their
    // context, then no longer arrive.
    setAttribute(Qt::WA_DeleteOnClose);

    m_koreanName = QString::fromUtf8("\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4");
    m_russianName = QString::fromUtf8("\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9");
    m_spanishName = QString::fromUtf8("Espa\xC3\xB1ol");
    m_portugueseName = QString::fromUtf8("Portugu\xC3\xAAs");
    m_germanName = QStringLiteral("Deutsch");
    m_italianName = QStringLiteral("Italiano");
    m_polishName = QStringLiteral("Polski");
    m_frenchName = QString::fromUtf8("Fran\xC3\xA7" "ais");
    m_arabicName = QString::fromUtf8("\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A");

    // The company logo's filter swallows left presses (see eventFilter). The settings logo gets
    // its filter only later, from the 500 ms timer at the end of the constructor.
    ui->frame_CompanyLogo->installEventFilter(this);
    const QString logoSheet = QStringLiteral("QFrame{border-image: url(%1);}").arg(kLogo);
    ui->frame_CompanyLogo->setStyleSheet(logoSheet);
    ui->frame_LogoSet->setStyleSheet(logoSheet);
    // Centred from the two sizes: a 1000 by 700 parent puts the 700 by 460 dialog at (150, 120).
    if (QWidget *p = parentWidget())
        move((p->width() - width()) / 2, (p->height() - height()) / 2);

    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(16);

    ui->frame_15->hide();
    ui->checkBox_Minimize->hide();
    ui->frame_18->hide();
    ui->frame_19->hide();
    ui->checkBox_UsingBgImage->hide();

    // Read once here; each later change reads the preferences again through preferences().
    const appPreferences prefs = preferences();
    // What the system will do: the entry, whatever the ini says.
    ui->checkBox_AutoStart->setChecked(AutoStart::isEnabled());
    ui->checkBox_Minimize->setChecked(prefs.minimizeToTray().value_or(false));
    ui->checkBox_Close->setChecked(prefs.closeToTray().value_or(false));

    ui->stackedWidget->setCurrentWidget(ui->page_Settings);
    ui->pushButton_General->setChecked(true);
    auto *tabs = new QButtonGroup(this);
    tabs->setExclusive(true);
    tabs->addButton(ui->pushButton_General, 0);
    tabs->addButton(ui->pushButton_About, 1);
    connect(tabs, &QButtonGroup::idClicked, this, &DSettingsDia::onCurIndexChanged);
    makeGroupPressable(tabs);

    {
        // Filling and selecting must not reach the slots.
        const QSignalBlocker blockLanguage(ui->comboBox_Language);
        const QSignalBlocker blockTheme(ui->comboBox_Theme);
        // The list order differs from the language indexes, so rows are found by their text
        // (findText) and turned back into indexes by languageIndexOf.
        for (int index : {1, 3, 2, 5, 6, 4, 8, 9, 10, 11, 12, 13, 7})
            ui->comboBox_Language->addItem(languageText(index));
        // m_currentThemeIndex is the theme shown and m_storedThemeIndex the one the file holds;
        // onThemeSaved compares the two.
        m_currentThemeIndex = prefs.theme().value_or(0);
        m_storedThemeIndex = m_currentThemeIndex;
        fillThemeList();

        const int language = prefs.language().value_or(-1);
        // A stored language outside 1 to 13, or none at all (−1), selects index 1. Example: a
        // stored 3 finds "English", which is row 1, since the list begins with 1 and then 3.
        const int row = ui->comboBox_Language->findText(languageText(language >= 1 && language <= 13 ? language : 1));
        ui->comboBox_Language->setCurrentIndex(row);
        // m_languageRow is the row shown and m_storedLanguageRow the row the file holds;
        // onLanguageSaved compares them before bringing back the stored language.
        m_languageRow = row;
        m_storedLanguageRow = row;

        // Comes after fillThemeList, because the row is found by its text.
        selectThemeItem();
    }

    ui->checkBox_UsingBgImage->setChecked(DDataManager::getInstance()->isBgImageUsing());
    m_upgradeCheckResult = new QLabel(ui->frame_11);
    m_upgradeCheckResult->setObjectName(QStringLiteral("label_UpgradeCheckResult"));
    m_upgradeCheckResult->setWordWrap(true);
    m_upgradeCheckResult->setTextFormat(Qt::PlainText);
    m_upgradeCheckResult->hide();
    ui->verticalLayout_11->addWidget(m_upgradeCheckResult);
    loadAboutInfo();
    connect(ui->label_Link, &QLabel::linkActivated, this, &DSettingsDia::onLickActivited, Qt::DirectConnection);
    applyThemeStyle();
    // The opened lists read as the labels above them.
    nameDropDownList(ui->comboBox_Language, "DSettingsDia", QT_TRANSLATE_NOOP("DSettingsDia", "Language"));
    nameDropDownList(ui->comboBox_Theme, "DSettingsDia", QT_TRANSLATE_NOOP("DSettingsDia", "Theme"));
    // A screen reader reads each list with the label beside it.
    ui->label->setBuddy(ui->comboBox_Language);
    ui->label_2->setBuddy(ui->comboBox_Theme);
    focusRing::attachToAll(this);
    QTimer::singleShot(500, this, &DSettingsDia::onInstallEventFilterOpen);
}

DSettingsDia::~DSettingsDia()
{
    delete ui;
}

void DSettingsDia::setFirmwareInfoSource(firmwareInfoSource source)
{
    m_firmwareInfoSource = std::move(source);
}

void DSettingsDia::setFirmwareInfoMap(QMap<QString, QString> map)
{
    // The map is copied into the lambda, so every read gives that fixed map. A source set through
    // setFirmwareInfoSource is asked again each time the firmware dialog opens.
    m_firmwareInfoSource = [map] { return map; };
}

QMap<QString, QString> DSettingsDia::firmwareInfoMap() const
{
    // Without a source, the firmware dialog shows no rows.
    return m_firmwareInfoSource ? m_firmwareInfoSource() : QMap<QString, QString>();
}

QString DSettingsDia::languageText(int index) const
{
    // The inverse of languageIndexOf. The names must stay equal to the ones tested there, or a
    // chosen row maps back to index 1.
    switch (index) {
    case 1: return kSimplifiedChinese;
    case 2: return kTraditionalChinese;
    case 3: return QStringLiteral("English");
    case 4: return kJapanese;
    case 5: return m_koreanName;
    case 6: return m_russianName;
    case 7: return m_arabicName;
    case 8: return m_spanishName;
    case 9: return m_portugueseName;
    case 10: return m_germanName;
    case 11: return m_italianName;
    case 12: return m_polishName;
    case 13: return m_frenchName;
    default: return QString();
    }
}

void DSettingsDia::fillThemeList()
{
    ui->comboBox_Theme->clear();
    ui->comboBox_Theme->addItem(tr("Dark"));
    ui->comboBox_Theme->addItem(tr("Light"));
    // "Other" is listed only with a user config. Without it, selectThemeItem finds no "Other" row
    // and leaves the selection as it is.
    if (DDataManager::getInstance()->isUserConfig())
        ui->comboBox_Theme->addItem(tr("Other"));
    // The Blue and Pink themes are listed while one of them is in use, so
    // that the list names the theme the window shows.
    if (m_currentThemeIndex == 2)
        ui->comboBox_Theme->addItem(tr("Blue"));
    else if (m_currentThemeIndex == 3)
        ui->comboBox_Theme->addItem(tr("Pink"));
}

void DSettingsDia::selectThemeItem()
{
    // Maps a theme index to its translated item text; 0, or any index not listed, gives "Dark".
    QString text = tr("Dark");
    switch (m_currentThemeIndex) {
    case 1: text = tr("Light"); break;
    case 2: text = tr("Blue"); break;
    case 3: text = tr("Pink"); break;
    case 4: text = tr("Other"); break;
    default: break;
    }
    const int row = ui->comboBox_Theme->findText(text);
    if (row >= 0)
        ui->comboBox_Theme->setCurrentIndex(row);
}

void DSettingsDia::showNotice(const QString &text)
{
    m_lastNotice = text;
    m_notice->showNoticeAt(text, rect().center());
}

void DSettingsDia::showNoUpgradeableDevice()
{
    qCDebug(lcFirmware) << "None of them";
    showNotice(tr("No upgradeable devices found"));
}

void DSettingsDia::showNoFirmwareImages()
{
    showNotice(tr("This build contains no firmware images"));
}

void DSettingsDia::showFirmwareImagesRefused(const QStringList &why)
{
    // Example: two reasons give three lines, the "No upgradeable devices found" line followed by
    // one line per reason. The text stays in the label until the next check clears it.
    const QString text = tr("No upgradeable devices found") + QLatin1Char('\n') + why.join(QLatin1Char('\n'));
    m_upgradeCheckResult->setText(text);
    m_upgradeCheckResult->show();
    showNotice(text);
}

QString DSettingsDia::upgradeCheckResultText() const
{
    // Empty while the label is hidden, so a check that has been cleared gives no stale text.
    return m_upgradeCheckResult->isHidden() ? QString() : m_upgradeCheckResult->text();
}

QString DSettingsDia::notSavedText(const QString &setting) const
{
    return tr("\"%1\" was not saved: the settings file could not be written").arg(setting);
}

appPreferences DSettingsDia::preferences()
{
    return appPreferences(DDataManager::getInstance()->getUserConfigPath());
}

void DSettingsDia::tellCheckBoxStored(bool stored, QCheckBox *box)
{
    if (stored) {
        showNotice(tr("Set config success"));
        return;
    }
    // The click has already changed the box, so on failure it is flipped back to its earlier
    // state.
    box->setChecked(!box->isChecked());
    showNotice(notSavedText(box->text()));
}

// ---- slots -----------------------------------------------------------------

void DSettingsDia::onCurIndexChanged(int selIndex)
{
    // Id 0 is the General tab. Any other id shows the About page, after its text has been reloaded
    // from the shipped ini.
    if (selIndex == 0) {
        ui->stackedWidget->setCurrentWidget(ui->page_Settings);
        return;
    }
    loadAboutInfo();
    ui->stackedWidget->setCurrentWidget(ui->page_TipInfo);
}

void DSettingsDia::onLickActivited(QString)
{
    if (!m_companyLink.isEmpty())
        QDesktopServices::openUrl(QUrl(m_companyLink));
}

void DSettingsDia::onInstallEventFilterOpen()
{
    ui->frame_LogoSet->installEventFilter(this);
}

void DSettingsDia::on_pushButton_Close_clicked()
{
    emit sigSettingsWindowClose();
    close();
}

void DSettingsDia::on_checkBox_AutoStart_clicked()
{
    QCheckBox *box = ui->checkBox_AutoStart;
    const bool checked = box->isChecked();
    const QString program = QCoreApplication::applicationFilePath();
    // An empty exec line means the program's path cannot go into an autostart entry.
    if (checked && AutoStart::execLine(program).isEmpty()) {
        DDataManager::getInstance()->writeLog(
            lcUi(),
            QStringLiteral("Settings: the program's path holds control characters; no autostart entry is written"));
        box->setChecked(AutoStart::isEnabled());
        showNotice(tr("\"%1\" was not set: the program's folder name holds characters that an autostart entry cannot hold")
                       .arg(box->text()));
        return;
    }
    // The preference is saved first and the system entry changed second. When the entry fails, the
    // earlier preference (which may be unset) is written back.
    appPreferences prefs = preferences();
    const std::optional<bool> before = prefs.autoStart();
    if (!prefs.setAutoStart(checked)) {
        box->setChecked(AutoStart::isEnabled());
        showNotice(notSavedText(box->text()));
        return;
    }
    if (!AutoStart::setEnabled(checked, program, m_companyName)) {
        DDataManager::getInstance()->writeLog(
            lcUi(), QStringLiteral("Settings: the autostart entry %1 could not be %2")
                        .arg(AutoStart::entryPath(), checked ? QStringLiteral("written") : QStringLiteral("removed")));
        // The preference follows what the system will do; a failed save is
        // logged.
        static_cast<void>(prefs.setAutoStart(before));
        box->setChecked(AutoStart::isEnabled());
        showNotice(checked ? tr("\"%1\" was not saved: the autostart entry could not be written").arg(box->text())
                           : tr("\"%1\" was not saved: the autostart entry could not be removed").arg(box->text()));
        return;
    }
    // Every path after a click ends with the box showing AutoStart::isEnabled(), not the click
    // itself.
    box->setChecked(AutoStart::isEnabled());
    showNotice(tr("Set config success"));
}

void DSettingsDia::on_checkBox_Minimize_clicked()
{
    tellCheckBoxStored(preferences().setMinimizeToTray(ui->checkBox_Minimize->isChecked()), ui->checkBox_Minimize);
}

void DSettingsDia::on_checkBox_Close_clicked()
{
    tellCheckBoxStored(preferences().setCloseToTray(ui->checkBox_Close->isChecked()), ui->checkBox_Close);
}

void DSettingsDia::on_checkBox_UsingBgImage_clicked()
{
    const bool checked = ui->checkBox_UsingBgImage->isChecked();
    if (!preferences().setBackgroundImages(checked)) {
        ui->checkBox_UsingBgImage->setChecked(!checked);
        showNotice(notSavedText(ui->checkBox_UsingBgImage->text()));
        return;
    }
    DDataManager *data = DDataManager::getInstance();
    // The theme is set again with the current index after the background flag changes. The dialog
    // then restyles, and the main window restyles through sigChangAppTheme.
    data->setBgImageUsing(checked);
    data->setTheme(m_currentThemeIndex);
    applyThemeStyle();
    emit sigChangAppTheme(m_currentThemeIndex);
}

void DSettingsDia::on_pushButton_CheckUpdate_clicked()
{
    emit sigUpdateApp();
}

void DSettingsDia::on_pushButton_feedbock_clicked()
{
    // Each link button opens a fixed page in the system browser: pushButton_feedbock the shop
    // page, pushButton_support the download page, and the two 02 buttons the feedback form and the
    // support page.
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kShopPage)));
}

void DSettingsDia::on_pushButton_support_clicked()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kDownloadPage)));
}

void DSettingsDia::on_pushButton_feedbock02_clicked()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kFeedbackForm)));
}

void DSettingsDia::on_pushButton_support02_clicked()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kSupportPage)));
}

int DSettingsDia::languageIndexOf(const QString &item) const
{
    // Tested in this order with contains, so the first name found in the item wins; an item that
    // holds none of them gives 1. Example: "English" gives 3.
    const QList<QPair<QString, int>> tests = {
        {QStringLiteral("English"), 3}, {kSimplifiedChinese, 1}, {kTraditionalChinese, 2}, {m_koreanName, 5},
        {m_russianName, 6}, {kJapanese, 4}, {m_spanishName, 8}, {m_portugueseName, 9}, {m_arabicName, 7},
        {m_germanName, 10}, {m_italianName, 11}, {m_polishName, 12}, {m_frenchName, 13}};
    for (const auto &test : tests) {
        if (item.contains(test.first))
            return test.second;
    }
    return 1;
}

void DSettingsDia::on_comboBox_Language_currentIndexChanged(QString text)
{
    qCDebug(lcFirmware) << "Language:" << text;
    const int index = languageIndexOf(text);
    // The language is loaded before anything is saved. On failure the row goes back with signals
    // blocked, so this slot is not entered again.
    if (!loadLanguage(index)) {
        // The language in use stays, and is what the preferences hold.
        const QSignalBlocker block(ui->comboBox_Language);
        ui->comboBox_Language->setCurrentIndex(m_languageRow);
        showNotice(tr("This language cannot be loaded: its translation file is missing or damaged"));
        return;
    }
    // Shown at once and saved meanwhile on the preferences' writer; a save
    // that fails brings back the language the file holds.
    const int request = ++m_languageRequests;
    const int row = ui->comboBox_Language->currentIndex();
    saveInBackground(preferences(), [index](appPreferences &prefs) { return prefs.setLanguage(index); }, this,
                     [this, row, request](bool ok) { onLanguageSaved(row, request, ok); });
    showLanguage(row);
}

void DSettingsDia::showLanguage(int row)
{
    m_languageRow = row;
    // Both lists are blocked because retranslateUi and fillThemeList change their texts and rows.
    // Unblocked, those changes would call the change slots, which would save again and switch the
    // theme.
    const QSignalBlocker blockLanguage(ui->comboBox_Language);
    const QSignalBlocker blockTheme(ui->comboBox_Theme);
    ui->comboBox_Language->setCurrentIndex(row);
    ui->retranslateUi(this);
    fillThemeList();
    selectThemeItem();
    emit sigUpdataAllUI();
}

void DSettingsDia::onLanguageSaved(int row, int request, bool ok)
{
    if (ok) {
        m_storedLanguageRow = row;
        return;
    }
    // A later choice still on its way decides what is shown.
    if (request == m_languageRequests && m_languageRow != m_storedLanguageRow) {
        // The stored row's text gives back its language index, because rows are not indexes.
        const int stored = languageIndexOf(ui->comboBox_Language->itemText(m_storedLanguageRow));
        if (loadLanguage(stored))
            showLanguage(m_storedLanguageRow);
        else
            DDataManager::getInstance()->writeLog(
                lcUi(), QStringLiteral("Settings: the stored language %1 could not be loaded again").arg(stored));
    }
    // Told in the language shown from now on.
    showNotice(notSavedText(ui->label->text()));
}

void DSettingsDia::on_comboBox_Theme_currentIndexChanged(QString text)
{
    int index = 0;
    // Maps the item text to a theme index: Dark 0, Light 1, Blue 2, Pink 3, Other 4, matching
    // selectThemeItem; unmatched text gives 0. The translated texts are compared, and showLanguage
    // refills the list after each language change, so the texts match.
    if (text.contains(tr("Dark")))
        index = 0;
    else if (text.contains(tr("Light")))
        index = 1;
    else if (text.contains(tr("Other")))
        index = 4;
    else if (text.contains(tr("Blue")))
        index = 2;
    else if (text.contains(tr("Pink")))
        index = 3;
    // Shown at once and saved meanwhile on the preferences' writer; a save
    // that fails brings back the theme the file holds.
    const int request = ++m_themeRequests;
    saveInBackground(preferences(), [index](appPreferences &prefs) { return prefs.setTheme(index); }, this,
                     [this, index, request](bool ok) { onThemeSaved(index, request, ok); });
    showTheme(index);
}


void DSettingsDia::showTheme(int index)
{
    // setTheme comes before applyThemeStyle, which reads its colours from the data manager. The
    // index is set before selectThemeItem, which reads it.
    m_currentThemeIndex = index;
    DDataManager::getInstance()->setTheme(index);
    // The dialog and the window restyle with the new pictures in place.
    const themedPictureSheets::switchScope restyling;
    {
        const QSignalBlocker block(ui->comboBox_Theme);
        selectThemeItem();
    }
    applyThemeStyle();
    // The scope closes after this call returns. Widgets that receivers restyle during the call are
    // therefore left out of the pictures' restyling.
    emit sigChangAppTheme(index);
}

void DSettingsDia::onThemeSaved(int index, int request, bool ok)
{
    if (ok) {
        m_storedThemeIndex = index;
        return;
    }
    // Same rule as for the language: the stored theme is shown again only for the latest request,
    // and only when the theme shown differs from it.
    showNotice(notSavedText(ui->label_2->text()));
    // A later choice still on its way decides what is shown.
    if (request == m_themeRequests && m_currentThemeIndex != m_storedThemeIndex)
        showTheme(m_storedThemeIndex);
}

void DSettingsDia::on_pushButton_UpgradeCheck_clicked()
{
    // Emptied and hidden before the check, so upgradeCheckResultText gives nothing until a refusal
    // fills the label again.
    m_upgradeCheckResult->clear();
    m_upgradeCheckResult->hide();
    emit sigFirmwareUpgradeCheck();
}

bool DSettingsDia::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->frame_CompanyLogo) {
        // Left presses on the company logo are swallowed; every other event passes through.
        return event->type() == QEvent::MouseButtonPress
               && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    }
    if (watched == ui->frame_LogoSet) {
        // A left double-click opens the firmware dialog and is swallowed. Anything else on this
        // frame passes through without reaching the base filter.
        if (event->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            showFirmwareInfo();
            return true;
        }
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

void DSettingsDia::showFirmwareInfo()
{
    const focusReturn back(this);
    auto *info = new DFirwareInfoShow(this);
    // The map is read from the source each time the dialog opens; the dialog then runs modally.
    info->setFirmwareInfoMap(firmwareInfoMap());
    dialogPlacement::centreOver(info, this);
    info->exec();
}

// ---- about page and theme ------------------------------------------------------

void DSettingsDia::loadAboutInfo()
{
    // Runs at construction and on every switch to the About page; readAboutInfo accepts any ini
    // path.
    readAboutInfo(defaultConfig::shippedPath());
}

void DSettingsDia::readAboutInfo(const QString &iniPath)
{
    const defaultConfig defaults(iniPath);
    ui->label_AppVersion->setText(defaults.version());
    m_companyName = defaults.companyName();
    ui->label_AppName->setText(m_companyName);
    ui->label_Copyright->setText(defaults.copyright());
    // The link leads to the page the ini names; with no page named there is
    // nothing to show, and it is hidden.
    m_companyLink = defaults.companyLink();
    // The link is shown only when the ini allows it and names a page. onLickActivited opens
    // m_companyLink whatever the clicked href holds.
    const bool showLink = defaults.showCompanyLink() && !m_companyLink.isEmpty();
    ui->label_Link->setVisible(showLink);
    updateLinkLabel();
}

void DSettingsDia::updateLinkLabel()
{
    const themeColorData theme = DDataManager::getInstance()->getThemeColor();
    ui->label_Link->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // %1 is the HTML-escaped company name, used in both the href and the visible text; %2 is the
    // link colour and %3 the font family.
    ui->label_Link->setText(
        tr("<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span><a href=\"Company|%1|\"><span style=\"font-size:12pt; text-decoration:underline; color:rgb(%2);\">%1</span>")
            .arg(m_companyName.toHtmlEscaped(), theme.TextCheckedColor, theme.TextFont));
}

void DSettingsDia::applyThemeStyle()
{
    DDataManager *data = DDataManager::getInstance();
    const themeColorData t = data->getThemeColor();

    m_notice->setBackgroundColor(themeColorText::toColor(t.AllBgColor, 200));
    m_notice->setTextColor(themeColorText::toColor(t.TextCheckedColor, 255));
    QFont noticeFont(t.TextFont);
    noticeFont.setPixelSize(14);
    m_notice->setTextFont(noticeFont);

    // The frames that hold the dialog's parts are painted: a sheet on them
    // would restyle every widget inside at each theme switch.
    frameBackground::of(ui->frame_16, true)
        ->setColours(QColor(), themeColorText::toColor(t.MainWidgetBorderColor, 255));
    frameBackground::of(ui->frame_Title, Qt::BottomEdge, 3)
        ->setColours(themeColorText::toColor(t.SettingsTitleColorStart), themeColorText::toColor(t.SettingsBorderColor));
    ui->label_Title->setStyleSheet(QStringLiteral("QLabel#label_Title { color: rgb(%1); font: bold 13pt \"%2\"; }")
                                       .arg(t.TextCheckedColor, t.TextFont));
    // The same in every theme: set once.
    const QString logoSheet = QStringLiteral("QFrame{border-image: url(%1);}").arg(kLogo);
    // Each sheet is compared first: setting even an equal sheet restyles the frame again and
    // reloads its picture.
    for (QFrame *logo : {ui->frame_LogoSet, ui->frame_CompanyLogo})
        if (logo->styleSheet() != logoSheet)
            logo->setStyleSheet(logoSheet);
    frameBackground::of(ui->frame_Bg, false)->setColours(themeColorText::toColor(t.SettingsBgColor, 255));
    frameBackground::of(ui->frame_3, Qt::RightEdge, 3)->setColours(QColor(), themeColorText::toColor(t.SettingsBorderColor));
    ui->frame_4->setStyleSheet(
        QStringLiteral("QPushButton { border: none; border: 0px solid rgb(20, 20, 20); background-color: rgb(%1); color: rgb(%4); font: bold 11pt \"%6\"; }"
                       " QPushButton:hover { background-color: rgb(%2); }"
                       " QPushButton:pressed { color: rgb(%5); background-color: rgb(%3); }"
                       " QPushButton::unchecked { color: rgb(%4); font: bold 11pt \"%6\"; }"
                       " QPushButton::checked { color: rgb(%5); background-color: rgb(%3); }")
            .arg(t.SettingsControlDefaultColor, t.SettingsControlHoverBgColor, t.SettingsControlSelectedBgColor,
                 t.TextDefaultColor, t.TextCheckedColor, t.TextFont));
    ui->page_Settings->setStyleSheet(
        QStringLiteral("QLabel { color: rgb(%4); font: bold 10pt \"%5\"; }"
                       " QComboBox { background-color: rgb(%1); padding-left:5px ; border: 1px solid rgb(%2); font: bold 10pt \"%5\"; color: rgb(%3); }"
                       " QComboBox:hover { border: 1px solid rgb(%4); }"
                       " QComboBox QAbstractItemView::item { height:40px; left:10px; }"
                       " QComboBox::down-arrow { border-image: url(:/images/publicIco/comboxDef.png); width: 10px; height: 10px; }"
                       " QComboBox::down-arrow:hover { border-image: url(:/images/publicIco/comboxDef.png); }"
                       " QComboBox::down-arrow:on { border-image: url(:/images/publicIco/comboxSel.png); selection-background-color: rgb(255, 35, 76); }"
                       " QComboBox::drop-down { width:20px; padding-right:3px; background:transparent; position: relative; top: 0px; right: 0px; }"
                       " QComboBox QAbstractItemView { outline:0px; background-color: rgb(%1); color: rgb(%3);"
                       " selection-background-color: rgb(%1); selection-color: rgb(%4); }")
            .arg(t.SettingsControlDefaultColor, t.TextDefaultColor, t.TextDefaultColor, t.TextCheckedColor, t.TextFont));
    const QString checkBoxSheet =
        QStringLiteral("QCheckBox { color: rgb(%1); font: bold 10pt \"%3\"; }"
                       " QCheckBox:unchecked { color: rgb(%1); font: bold 10pt \"%3\"; }"
                       " QCheckBox:checked { color: rgb(%2); font: bold 10pt \"%3\"; }"
                       " QCheckBox::indicator { width: 13px; height: 13px; }"
                       " QCheckBox::indicator:unchecked { image: url(:/images/publicIco/checkBoxDef.png); }"
                       " QCheckBox::indicator:checked { image: url(:/images/publicIco/checkBoxSel.png); }")
            .arg(t.TextDefaultColor, t.TextCheckedColor, t.TextFont);
    ui->frame_7->setStyleSheet(checkBoxSheet);
    ui->checkBox_UsingBgImage->setStyleSheet(checkBoxSheet);
    // The about page takes the theme when it is shown.
    whenShown::run(ui->page_TipInfo, "theme", [this] { applyAboutTheme(); });
    // The hover colour is the hover background at alpha 130: its own alpha
    // (kept while background pictures are on) gives way to that one.
    const QString buttonSheet = buttonSheetOf(t);
    // One sheet serves both the General page's check button and the About page's links; the update
    // button gets it in applyAboutTheme.
    for (QPushButton *b : {ui->pushButton_UpgradeCheck, ui->pushButton_feedbock, ui->pushButton_support,
                           ui->pushButton_feedbock02, ui->pushButton_support02})
        b->setStyleSheet(buttonSheet);
}

QString DSettingsDia::buttonSheetOf(const themeColorData &t)
{
    // %3 and %7 are the same colour, %7 passed through themeColorText::rgb so that rgba() can take
    // it.
    return QStringLiteral("QPushButton { border-radius:8px; border: 1px solid rgb(%1); background-color: rgb(%2); color: rgb(%4); font: bold 10pt \"%6\"; }"
                          " QPushButton:hover { background-color: rgba(%7, 130); border: 1px solid rgb(%5); }"
                          " QPushButton:pressed { color: rgb(%5); background-color: rgb(%3); border: 1px solid rgb(%5); }")
        .arg(t.SettingsControlBorderColor, t.SettingsControlDefaultColor, t.SettingsControlHoverBgColor,
             t.TextDefaultColor, t.TextCheckedColor, t.TextFont, themeColorText::rgb(t.SettingsControlHoverBgColor));
}

// Run through whenShown when the About page is shown. A later theme switch while the page is
// hidden replaces the waiting call, so only the newest theme is applied.
void DSettingsDia::applyAboutTheme()
{
    DDataManager *data = DDataManager::getInstance();
    const themeColorData t = data->getThemeColor();
    ui->label_AppName->setStyleSheet(QStringLiteral("QLabel#label_AppName { color: rgb(%1); font: bold 16pt \"%2\"; }").arg(t.TextCheckedColor, t.TextFont));
    ui->label_APP->setStyleSheet(QStringLiteral("QLabel#label_APP { color: rgb(%1); font: bold 12pt \"%2\"; }").arg(t.TextCheckedColor, t.TextFont));
    ui->label_Copyright->setStyleSheet(QStringLiteral("QLabel#label_Copyright { color: rgb(%1); font: bold 10pt \"%2\"; }").arg(t.TextCheckedColor, t.TextFont));
    ui->label_AppVersion->setStyleSheet(QStringLiteral("QLabel#label_AppVersion { color: rgb(%1); }").arg(t.TextCheckedColor));
    ui->pushButton_CheckUpdate->setStyleSheet(buttonSheetOf(t));
    // The data manager's font 0 at 12 pt is set as the widget font; the label's sheet sets only a
    // colour.
    QFont versionFont = data->getFont(0);
    versionFont.setPointSize(12);
    ui->label_AppVersion->setFont(versionFont);
    // The link label is rebuilt, because its colour and font are written into its text.
    updateLinkLabel();
}
