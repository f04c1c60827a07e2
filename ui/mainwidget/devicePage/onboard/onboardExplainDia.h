#pragma once

#include "standInWidget.h"

#include <QList>
#include <QMap>
#include <QString>

// The on-board help panel of the device page, as the page builds and calls it: for now
// it shows its name and records each call; the full page replaces this
// file and keeps its constructor, methods and signals.
class onboardExplainDia : public standInWidget
{
    Q_OBJECT
public:
    explicit onboardExplainDia(QWidget *parent = nullptr);

};
