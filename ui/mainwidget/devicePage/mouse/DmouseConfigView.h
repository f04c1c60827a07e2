#pragma once

#include "standInWidget.h"

#include <QList>
#include <QMap>
#include <QString>

class xmlInterface;

// The mouse DPI page of the device page, as the page builds and calls it: for now
// it shows its name and records each call; the full page replaces this
// file and keeps its constructor, methods and signals.
class DmouseConfigView : public standInWidget
{
    Q_OBJECT
public:
    explicit DmouseConfigView(QWidget *parent = nullptr);

    void setXmlInfo(const char *profilePath, xmlInterface *xml);
    void setProfileIndex(int index);
    void setSupportEnableXY(bool enable);
    void onDpiConfigSetToMouse();
    void reloadFromProfile();
    void retranslate();
    void switchToNextDpiLevel();
    void applyThemeStyle();

signals:
    void sigDpiConfigChanged();
};
