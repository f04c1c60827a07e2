#pragma once

#include "ui/mainwidget/devicePage/keyFunction/keyFunctionPage.h"

namespace Ui {
class DResetDefaultPage;
}

// The key-function page "Default": OK gives the selected key its own
// function back by removing its binding from the profile (and the profile's
// copy of a macro that only this key used). The device page creates it once
// and hosts it on page_Default; GUI thread only.
class DResetDefaultPage : public keyNamePage
{
    Q_OBJECT
public:
    explicit DResetDefaultPage(QWidget *parent = nullptr);
    ~DResetDefaultPage() override;

    // Removes the key's binding instead of writing one.
    void save() override;
    void retranslate() override;

    QString currentKeyName() const { return m_frame.keyName; }

private:
    Ui::DResetDefaultPage *ui;
};
