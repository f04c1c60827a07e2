#pragma once

#include "keyFunctionFrame.h"

#include <QFileInfo>
#include <QString>
#include <QWidget>

namespace Ui {
class DKeyWithAppPage;
}

class MainHidInterFace;
class xmlInterface;

// The key-function page "Launch application": a program (an executable, a
// desktop entry, or any file, which opens with its default application)
// picked in a file dialog, started by the keyboard link when the key is
// pressed (operateType 8, Value the absolute path in UTF-8). The path field
// shows what OK saves: the key's stored program, or the one picked for it.
// Created once by the device page and hosted on page_OpenApp; GUI thread only.
class DKeyWithAppPage : public QWidget
{
    Q_OBJECT
public:
    explicit DKeyWithAppPage(QWidget *parent = nullptr);
    ~DKeyWithAppPage() override;

    void setInterfaces(MainHidInterFace *hid, xmlInterface *xml);
    void setCurrentKey(int keyDec, QString keyCharacter);
    void setFilePaths(const char *macroPath, const char *profilePath);
    // The on-board editor does not offer this page: stored only.
    void setApplyImmediately(int applyImmediately) { m_frame.applyImmediately = applyImmediately; }
    void setProfileIndex(int index);
    // Shows the key's stored program; the pick of another key is forgotten.
    void loadKeyFunction();
    void retranslate();
    void applyTheme();

    int currentKeyCode() const { return m_frame.keyCode; }
    int profileIndex() const { return m_frame.profileIndex; }
    // The program OK would save (empty when none).
    QString pickedPath() const { return m_strAppPath; }
    // The file dialog's caption, which tests answer through the question seam.
    static QString dialogCaption() { return tr("Select exe"); }

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigClickedCancel();
    void sigCustomKeyInfoSaveSuccessful();
    // Nothing was saved: the message says why (empty: the profile file
    // could not be written).
    void sigCustomKeyInfoSaveFailed(QString message);

private slots:
    void on_pushButton_selectAppPath_clicked();
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    void showPathExample();
    void showPath(const QString &path);

    Ui::DKeyWithAppPage *ui;
    keyFunctionFrame m_frame;
    QString m_strAppPath;
    QFileInfo m_appFileInfo;
    // The key the pick belongs to.
    int m_pickKeyCode = -1;
};
