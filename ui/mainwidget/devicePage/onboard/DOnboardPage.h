#pragma once

#include "standInWidget.h"

#include <QList>
#include <QMap>
#include <QString>

class SoftKeyboardButCustom;

// The on-board key-map view of the device page, as the page builds and calls it: for now
// it shows its name and records each call; the full page replaces this
// file and keeps its constructor, methods and signals.
class DOnboardPage : public standInWidget
{
    Q_OBJECT
public:
    explicit DOnboardPage(QWidget *parent = nullptr);

    void setModel(QString model, int keyCount);
    void applyThemeStyle();
    void clearSelectedKey();
    QList<SoftKeyboardButCustom *> getKeyButtonList();
    QMap<int, SoftKeyboardButCustom *> getKeyButtonMap();
    void resetKeyLabels(int mode);

signals:
    void sigKeyboardClicked(int keyDec, QString keyCharacter);
    void sigKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter);
};
