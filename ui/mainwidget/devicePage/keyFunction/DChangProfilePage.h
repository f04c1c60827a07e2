#pragma once

#include "ui/mainwidget/devicePage/keyFunction/keyFunctionPage.h"

#include <QMap>
#include <QString>
#include <QWidget>

class QLabel;

namespace Ui {
class DChangProfilePage;
}

// The key-function page "Switch profile": the key switches the device page
// to another PC profile of the device, chosen in a combo box (operateType 7,
// Value the profile's index). Created once by the device page and hosted on
// page_SwitchProfile; GUI thread only.
class DChangProfilePage : public keyFunctionPage
{
    Q_OBJECT
public:
    explicit DChangProfilePage(QWidget *parent = nullptr);
    ~DChangProfilePage() override;

    // Lists the device's profiles (by index text: 1, 10, 2) and shows the
    // key's target, or the first profile.
    void loadKeyFunction() override;
    void retranslate() override;
    void applyTheme() override;
    // A profile chosen that is still in the file (a deleted one reloads the list).
    bool validate(QString *error) override;

    // The index of the profile chosen, 0 when none.
    int chosenProfile() const;

private slots:
    void on_comboBox_Profile_currentIndexChanged(const QString &text);

protected:
    storedBinding binding() const override;

private:
    Ui::DChangProfilePage *ui;
    QMap<int, QString> m_mapProfile;
    // "Profile deleted" when the key's profile is gone.
    QLabel *m_missingProfile = nullptr;
};
