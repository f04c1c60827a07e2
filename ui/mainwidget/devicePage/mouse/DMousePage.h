#pragma once

#include "commonTypes.h"
#include "standInWidget.h"

#include <QList>
#include <QMap>
#include <QString>

class xmlInterface;

// The mouse button page of the device page, as the page builds and calls it: for now
// it shows its name and records each call; the full page replaces this
// file and keeps its constructor, methods and signals.
class DMousePage : public standInWidget
{
    Q_OBJECT
public:
    DMousePage(QWidget *parent, QString model);

    void loadMouseInfo(QString model);
    void setSoftKeyButtonMap(QMap<int, QString> map);
    void setKeyNameMap(QMap<int, QString> map);
    void setXmlInterface(xmlInterface *xml);
    void setProfilePath(const char *profilePath);
    int isSupportEnableXY();
    int getSupportEnableXY();
    void resetButtonText(int buttonCode);
    void setButtonAssignInfo(int keyCode, const keyFunctionInfo &info);
    void setButtonText(int buttonCode, QString text);
    void setDefaultButtonTexts();
    void applyThemeStyle();

signals:
    void sigMouseButtonClicked(int selIndex);
    void sigMouseInfoAlreadyLoad();
};
