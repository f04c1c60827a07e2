#pragma once

#include "standInWidget.h"

#include <QList>
#include <QMap>
#include <QString>

// One row of the PC profile list of the device page, as the page builds and calls it: for now
// it shows its name and records each call; the full page replaces this
// file and keeps its constructor, methods and signals.
class profileListItem : public standInWidget
{
    Q_OBJECT
public:
    explicit profileListItem(QWidget *parent = nullptr);

    void setProfileInfo(QString index, QString name);
    void setSelected(bool selected);

signals:
    void sigProfileItemMouseClicked(QString strProfileIndex, QString strProfileName);
    void sigExportProfileChildList(QString strProfileIndex, QString strProfileName);
    void sigDeleteProfile(QString strProfileIndex, QString strProfileName);
};
