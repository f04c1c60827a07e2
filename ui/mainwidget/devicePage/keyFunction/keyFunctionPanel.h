#pragma once

#include "core/commonTypes.h"

#include "model/keyBindingSave.h"
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionKinds.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

class MainHidInterFace;
class QStackedWidget;
class keyFunctionPage;
class xmlInterface;

// What a key-function page is given when the device page opens it.
struct keyFunctionContext
{
    MainHidInterFace *hid = nullptr;
    xmlInterface *xml = nullptr;
    int keyCode = -1;
    QString keyName;
    QByteArray macroFilePath;
    QByteArray profileFilePath;
    int applyImmediately = 0;
    QMap<int, QString> keyNames;
    deviceKind deviceType = deviceKind::keyboard;
    // What a binding is saved with; none: the page writes profileFilePath.
    std::function<bool(int profileIndex, const keyBindingSave::binding &binding)> saveBinding;
};

// The device page's key-function pages: one page of every kind of
// keyFunctionKinds(), created into its host page of the stack and owned by
// it. The device page opens a kind through here and reaches the pages only
// through their common interface. GUI thread only.
class keyFunctionPanel : public QObject
{
public:
    keyFunctionPanel(QStackedWidget *stack, QObject *parent);

    keyFunctionPage *page(const keyFunctionKind &kind) const { return m_pages.at(kind.buttonId); }
    // Every page, in button order.
    const QList<keyFunctionPage *> &pages() const { return m_pages; }
    // The page of that class (null when none).
    template <typename Page>
    Page *find() const
    {
        for (keyFunctionPage *p : m_pages)
            if (auto *typed = qobject_cast<Page *>(p))
                return typed;
        return nullptr;
    }

    // Shows the kind's page in the stack and gives it the key, the device,
    // the store and the files, then the key's binding.
    void open(const keyFunctionKind &kind, const keyFunctionContext &context);
    void setProfileIndex(int index);
    // Every page shows the binding of its key again (after a profile load).
    void loadKeyFunctions();
    void retranslate();

private:
    QStackedWidget *m_stack;
    QList<keyFunctionPage *> m_pages;
};
