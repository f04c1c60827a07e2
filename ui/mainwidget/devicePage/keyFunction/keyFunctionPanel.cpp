/*
 * Creates one page per key-function kind inside the stack's host pages. open() switches the stack
 * and hands the chosen page its context, and the other methods pass the same call to every page.
 */
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionPanel.h"

#include "ui/mainwidget/devicePage/keyFunction/keyFunctionPage.h"

#include <QLayout>
#include <QStackedWidget>

keyFunctionPanel::keyFunctionPanel(QStackedWidget *stack, QObject *parent)
    : QObject(parent)
    , m_stack(stack)
{
    // Pages are appended in kind order, but page() looks them up by buttonId, so this works only
    // while the i-th kind has buttonId i.
    for (int i = 0; i < keyFunctionKindCount(); ++i) {
        const keyFunctionKind &kind = keyFunctionKinds()[i];
        QWidget *host = stack->widget(kind.stackIndex);
        // The host becomes the page's parent, and the page goes into the host's layout, which must
        // already exist.
        keyFunctionPage *page = kind.create(host);
        host->layout()->addWidget(page);
        m_pages.append(page);
    }
}

void keyFunctionPanel::open(const keyFunctionKind &kind, const keyFunctionContext &context)
{
    m_stack->setCurrentIndex(kind.stackIndex);
    keyFunctionPage *p = page(kind);
    // Interfaces, key, files and key names are all set before loadKeyFunction reads the binding;
    // device type, immediate apply and the saver are given only after it.
    p->setInterfacesAndFocus(context.hid, context.xml);
    p->setCurrentKey(context.keyCode, context.keyName);
    p->setFilePaths(context.macroFilePath.constData(), context.profileFilePath.constData());
    p->setKeyNameMap(context.keyNames);
    p->loadKeyFunction();
    p->setDeviceType(context.deviceType);
    p->setApplyImmediately(context.applyImmediately);
    p->setBindingSaver(context.saveBinding);
}

void keyFunctionPanel::setProfileIndex(int index)
{
    for (keyFunctionPage *p : qAsConst(m_pages))
        p->setProfileIndex(index);
}

void keyFunctionPanel::loadKeyFunctions()
{
    for (keyFunctionPage *p : qAsConst(m_pages))
        p->loadKeyFunction();
}

void keyFunctionPanel::retranslate()
{
    for (keyFunctionPage *p : qAsConst(m_pages))
        p->retranslate();
}
