#pragma once

#include "standInWidget.h"

#include <QList>
#include <QMap>
#include <QString>

class mouseLightButtonCustom;
class xmlInterface;

// The mouse lighting zone page of the device page, as the page builds and calls it: for now
// it shows its name and records each call; the full page replaces this
// file and keeps its constructor, methods and signals.
class DMouseLightPage : public standInWidget
{
    Q_OBJECT
public:
    DMouseLightPage(QWidget *parent, QString model);

    void loadMouseLightInfo(QString model);
    void setXmlInfo(const char *profilePath, xmlInterface *xml);
    void setProfileIndex(int index);
    void loadLightLinkStatus();
    void applyThemeStyle();
    QList<mouseLightButtonCustom *> getLedButtonList();
    void retranslate();
    void setFrameDisabled(int disabled);

signals:
    void sigScrollLinkStatus(int status);
    void sigLogoLinkStatus(int status);
    void sigSelectMouseLightType(int zone);
};
