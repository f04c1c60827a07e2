#pragma once

#include "ui/mainwidget/devicePage/keyFunction/keyFunctionPage.h"

// A page of radio buttons, each standing for one code of one function kind
// (the multimedia, mouse and shortcut pages): OK stores the checked one's
// code as the key's Value. GUI thread only.
class codeChoicePage : public keyFunctionPage
{
    Q_OBJECT
public:
    codeChoicePage(int operateType, QWidget *parent);

    // Stores the code for the key and tells the device page.
    void saveKeyFunction(int code);
    // The code of the checked button, -1 when none is checked.
    int checkedCode() const { return m_buttons.checkedCode(); }

    // A key and a checked button.
    bool validate(QString *error) override;

protected:
    storedBinding binding() const override;

    codeButtons m_buttons;

private:
    storedBinding bindingOf(int code) const;

    const int m_operateType;
};
