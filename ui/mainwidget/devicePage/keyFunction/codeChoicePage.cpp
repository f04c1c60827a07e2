/*
 * Turns a code into a storedBinding of the page's fixed operate type, with the code's decimal text
 * as its Value. Saving and reporting are done by keyFunctionPage.
 */
#include "ui/mainwidget/devicePage/keyFunction/codeChoicePage.h"

codeChoicePage::codeChoicePage(int operateType, QWidget *parent)
    : keyFunctionPage(parent)
    , m_operateType(operateType)
{
}

void codeChoicePage::saveKeyFunction(int code)
{
    // A keyCode of -1 means no key is selected, so the call writes nothing and reports nothing.
    if (m_frame.keyCode == -1)
        return;
    saveAndReport(bindingOf(code));
}

bool codeChoicePage::validate(QString *error)
{
    // With no button checked, checkedCode is -1 and validation fails.
    return keyFunctionPage::validate(error) && checkedCode() >= 0;
}

storedBinding codeChoicePage::binding() const
{
    return bindingOf(checkedCode());
}

storedBinding codeChoicePage::bindingOf(int code) const
{
    storedBinding out;
    out.operateType = m_operateType;
    out.value = QByteArray::number(code);
    return out;
}
