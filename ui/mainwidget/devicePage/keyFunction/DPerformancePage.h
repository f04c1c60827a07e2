#pragma once

#include "standInWidget.h"

#include <QList>
#include <QMap>
#include <QString>

class MainHidInterFace;
class xmlInterface;

// The keyboard feature page of the device page, as the page builds and calls it: for now
// it shows its name and records each call; the full page replaces this
// file and keeps its constructor, methods and signals.
class DPerformancePage : public standInWidget
{
    Q_OBJECT
public:
    explicit DPerformancePage(QWidget *parent = nullptr);

    void setInterfaces(MainHidInterFace *hid, xmlInterface *xml);
    void setProfileIndex(int index);
    void setFilePaths(const char *macroPath, const char *profilePath);
    void loadFeatureSettings();
    void retranslate();
    void applyTheme();

signals:
    void sigResetoreCurrentProfile();
};
