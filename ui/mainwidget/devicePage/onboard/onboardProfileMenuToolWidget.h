#pragma once

#include "standInWidget.h"

#include <QList>
#include <QMap>
#include <QString>

// The on-board profile and layer menu of the device page, as the page builds and calls it: for now
// it shows its name and records each call; the full page replaces this
// file and keeps its constructor, methods and signals.
class onboardProfileMenuToolWidget : public standInWidget
{
    Q_OBJECT
public:
    onboardProfileMenuToolWidget(int flag, QWidget *parent = nullptr);

    void setMenuType(int type);

signals:
    void sigCloseMenuWidow();
    void sigProfileCreateNew();
    void sigProfileExport();
    void sigProfileImport();
    void sigProfileDelete();
    void sigProfileRestore();
    void sigProfileModifyName();
    void sigConfigQWERTY();
    void sigConfigMac();
    void sigConfigDvorak();
    void sigConfigCleanLayer();
};
