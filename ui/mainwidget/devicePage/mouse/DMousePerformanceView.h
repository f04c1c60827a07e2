#pragma once

#include "standInWidget.h"

#include <QList>
#include <QMap>
#include <QString>

// The mouse polling-rate page of the device page, as the page builds and calls it: for now
// it shows its name and records each call; the full page replaces this
// file and keeps its constructor, methods and signals.
class DMousePerformanceView : public standInWidget
{
    Q_OBJECT
public:
    explicit DMousePerformanceView(QWidget *parent = nullptr);

    void setProfileIndex(int index);
    void setRateIndex(int index);
    void retranslate();
    void applyThemeStyle();

signals:
    void sigResetoreMouseCurrentProfile();
    void sigCurIndexChanged_MouseRateNumIndex(int selIndex);
};
