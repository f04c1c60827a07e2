#pragma once

#include "standInWidget.h"

#include <QList>
#include <QMap>
#include <QString>

class xmlInterface;

// The list of keys that have a function of the device page, as the page builds and calls it: for now
// it shows its name and records each call; the full page replaces this
// file and keeps its constructor, methods and signals.
class DCustomEventListPage : public standInWidget
{
    Q_OBJECT
public:
    explicit DCustomEventListPage(QWidget *parent = nullptr);

    void rebuildList(xmlInterface *xml, const char *profilePath, int profileIndex, QMap<int, QString> keyNames);
    void retranslate();
    void applyTheme();

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);
};
