#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QWidget>

namespace Ui {
class DMouseLightPage;
}

class mouseLightButtonCustom;
class xmlInterface;

// The mouse's lighting view: the mouse picture with one LED dot per LED of
// the model's description, and a row of three zone buttons (scroll wheel,
// ring, logo) with two link buttons between them. A zone button chooses the
// zone the lighting panel edits; a link button ties the scroll wheel or the
// logo to the ring, stored per profile as `linkStatus` of light1 and light2.
// The dots are coloured by the mouse lighting engine, to which the device
// page hands the page's dot list; the page sends nothing to the device.
class DMouseLightPage : public QWidget
{
    Q_OBJECT
public:
    DMouseLightPage(QString model, QWidget *parent = nullptr);
    // The device page's order of the arguments.
    DMouseLightPage(QWidget *parent, QString model) : DMouseLightPage(model, parent) {}
    ~DMouseLightPage() override;

    // Builds the LED dots of the model's description. A later call builds the
    // new dots, hands them out (sigLightButtonsReplaced) and only then
    // deletes the old ones.
    void loadMouseLightInfo(QString model);
    QList<mouseLightButtonCustom *> getLightButtons() const { return m_dots; }
    QList<mouseLightButtonCustom *> getLedButtonList() const { return getLightButtons(); }
    void setXmlInfo(const char *profilePath, xmlInterface *xml);
    void setProfileIndex(int index) { m_profileIndex = index; }
    // Reads both links of the profile, shows them and emits both link signals.
    void loadLightLinkStatus();
    // 1 greys out the zone and link buttons; any other value enables them.
    void setFrameDisabled(int off);
    void retranslate();
    void applyThemeStyle();

    // For the device page and tests.
    bool isLoaded() const { return m_loaded; }
    int selectedZone() const { return m_zone; }
    int scrollLink() const { return m_scrollLink; }
    int logoLink() const { return m_logoLink; }
    int profileIndex() const { return m_profileIndex; }
    Ui::DMouseLightPage *form() const { return ui; }

signals:
    void sigScrollLinkStatus(int status);
    void sigLogoLinkStatus(int status);
    void sigSelectMouseLightType(int selLightType);
    // A link that could not be saved (the page keeps the stored one).
    void sigNotice(const QString &text);
    // The dot list changed: the new dots, while the old ones still exist.
    void sigLightButtonsReplaced(QList<mouseLightButtonCustom *> dots);

private slots:
    void on_toolButton_AroundType_clicked();
    void on_toolButton_ScrollType_clicked();
    void on_toolButton_LogoType_clicked();
    void on_pushButton_LinkScroll_clicked();
    void on_pushButton_LinkLogo_clicked();
    void on_checkBox_ScrollLink_clicked();
    void on_checkBox_LogoLink_clicked();

private:
    void selectRing();
    void selectScroll();
    void selectLogo();
    void setTexts();
    bool hasStore() const { return m_store && !m_profilePath.isEmpty(); }
    // Writes a link (zone 1 scroll wheel, 2 logo); false, told, when the
    // file could not be written.
    bool saveLink(int zone, int state);

    Ui::DMouseLightPage *ui;
    bool m_loaded = false;
    QList<mouseLightButtonCustom *> m_dots;
    int m_zone = 0;
    int m_scrollLink = 0;
    int m_logoLink = 0;
    QByteArray m_profilePath;
    xmlInterface *m_store = nullptr;
    int m_profileIndex = 1;
};
