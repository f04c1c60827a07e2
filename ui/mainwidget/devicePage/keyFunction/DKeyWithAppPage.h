#pragma once

#include "ui/mainwidget/devicePage/keyFunction/keyFunctionPage.h"

#include <QFileInfo>
#include <QString>
#include <QWidget>

namespace Ui {
class DKeyWithAppPage;
}

// The key-function page "Launch application": a program (an executable, a
// desktop entry, or any file, which opens with its default application)
// picked in a file dialog, started by the keyboard link when the key is
// pressed (operateType 8, Value the absolute path in UTF-8). The path field
// shows what OK saves: the key's stored program, or the one picked for it.
// Created once by the device page and hosted on page_OpenApp; GUI thread only.
class DKeyWithAppPage : public keyFunctionPage
{
    Q_OBJECT
public:
    explicit DKeyWithAppPage(QWidget *parent = nullptr);
    ~DKeyWithAppPage() override;

    // Shows the key's stored program; the pick of another key is forgotten.
    void loadKeyFunction() override;
    void retranslate() override;
    void applyTheme() override;
    // A program picked for this key that still exists.
    bool validate(QString *error) override;

    // The program OK would save (empty when none).
    QString pickedPath() const { return m_strAppPath; }
    // The file dialog's caption, which tests answer through the question seam.
    static QString dialogCaption() { return tr("Select exe"); }

private slots:
    void on_pushButton_selectAppPath_clicked();

protected:
    storedBinding binding() const override;

private:
    void showPathExample();
    void showPath(const QString &path);

    Ui::DKeyWithAppPage *ui;
    QString m_strAppPath;
    QFileInfo m_appFileInfo;
    // The key the pick belongs to.
    int m_pickKeyCode = -1;
};
