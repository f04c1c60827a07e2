#pragma once

#include "standInWidget.h"

#include <QList>
#include <QMap>
#include <QString>

class MainHidInterFace;
class xmlInterface;

// A key-function page of the device page, as the page builds and calls it: for now
// it shows its name and records each call; the full page replaces this
// file and keeps its constructor, methods and signals.
class DKeyWithAppPage : public standInWidget
{
    Q_OBJECT
public:
    explicit DKeyWithAppPage(QWidget *parent = nullptr);

    void setInterfaces(MainHidInterFace *hid, xmlInterface *xml);
    void setCurrentKey(int keyDec, QString keyCharacter);
    void setFilePaths(const char *macroPath, const char *profilePath);
    void setApplyImmediately(int applyImmediately);
    void setProfileIndex(int index);
    void loadKeyFunction();
    void retranslate();
    void applyTheme();

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigCustomKeyInfoSaveSuccessful();
    void sigClickedCancel();
};
