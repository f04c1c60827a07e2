/*
 * Holds the one table of key-function kinds the device page works from, and the lookups into it.
 * Each row ties a button id to the operateType its page writes and to the selectPage and stack
 * index shown for it. It also holds the caption, icon, on-board use, soft-keyboard mode and the
 * function that builds its page. Each lookup returns a pointer into the table or null.
 */
#include "ui/mainwidget/devicePage/keyFunction/keyFunctionKinds.h"

#include "core/commonTypes.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangProfilePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DHotKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyDisablePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithAppPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithTextPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMacroCmdPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMouseKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMultimediaPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DResetDefaultPage.h"

#include <QCoreApplication>

namespace {

template <typename Page>
keyFunctionPage *createPage(QWidget *host)
{
    return new Page(host);
}

// A row's position must equal its buttonId, since keyFunctionKindOfButton indexes the table by id.
// selectPage and stackIndex keep their own orders: button 8 (launch) is selectPage 8 but stack
// index 10.
const keyFunctionKind kKinds[] = {
    {0, KEY_OPERATE_NONE, 10, 0, QT_TRANSLATE_NOOP("DDevicePage", "Default"), "default", true, 2,
     createPage<DResetDefaultPage>},
    {1, KEY_OPERATE_MACRO, 0, 1, QT_TRANSLATE_NOOP("DDevicePage", "Macro"), "macro", true, 2,
     createPage<DMacroCmdPage>},
    {2, KEY_OPERATE_REMAP, 1, 2, QT_TRANSLATE_NOOP("DDevicePage", "Remap key"), "RemapKey", true, 0,
     createPage<DChangeKeyPage>},
    {3, KEY_OPERATE_MOUSE, 4, 3, QT_TRANSLATE_NOOP("DDevicePage", "Mouse"), "mouse", true, 2,
     createPage<DMouseKeyPage>},
    {4, KEY_OPERATE_TEXT, 6, 4, QT_TRANSLATE_NOOP("DDevicePage", "Text"), "text", false, 2,
     createPage<DKeyWithTextPage>},
    {5, KEY_OPERATE_DISABLE, 5, 5, QT_TRANSLATE_NOOP("DDevicePage", "Disable"), "disable", false, 2,
     createPage<DKeyDisablePage>},
    {6, KEY_OPERATE_MULTIMEDIA, 3, 6, QT_TRANSLATE_NOOP("DDevicePage", "Multimedia"), "multimedia", true, 2,
     createPage<DMultimediaPage>},
    {7, KEY_OPERATE_COMBINATION, 2, 7, QT_TRANSLATE_NOOP("DDevicePage", "Key combination"), "combinationKey", true, 1,
     createPage<DKeyCombinationPage>},
    {8, KEY_OPERATE_LAUNCH, 8, 10, QT_TRANSLATE_NOOP("DDevicePage", "Launch application"), "openApp", false, 2,
     createPage<DKeyWithAppPage>},
    {9, KEY_OPERATE_SHORTCUT, 9, 8, QT_TRANSLATE_NOOP("DDevicePage", "Shortcuts"), "Shortcuts", false, 2,
     createPage<DHotKeyPage>},
    {10, KEY_OPERATE_SWITCH_PROFILE, 7, 9, QT_TRANSLATE_NOOP("DDevicePage", "Switch profile"), "SwitchProfile", false,
     2, createPage<DChangProfilePage>},
};

// The array's size, 11 with the rows above.
constexpr int kKindCount = int(sizeof kKinds / sizeof kKinds[0]);

template <typename Match>
const keyFunctionKind *findKind(Match match)
{
    // The first match in button order wins.
    for (const keyFunctionKind &kind : kKinds)
        if (match(kind))
            return &kind;
    return nullptr;
}

} // namespace

QString keyFunctionKind::translatedCaption() const
{
    // QT_TRANSLATE_NOOP only marks the caption; it is translated here at each call, so a language
    // change shows.
    return QCoreApplication::translate("DDevicePage", caption);
}

const keyFunctionKind *keyFunctionKinds()
{
    return kKinds;
}

int keyFunctionKindCount()
{
    return kKindCount;
}

const keyFunctionKind *keyFunctionKindOfButton(int buttonId)
{
    // An id outside 0 to kKindCount - 1 gives null instead of reading past the table.
    return buttonId >= 0 && buttonId < kKindCount ? &kKinds[buttonId] : nullptr;
}

const keyFunctionKind *keyFunctionKindOfOperateType(int operateType)
{
    // The default row also carries KEY_OPERATE_NONE; this check keeps a key without a function
    // from mapping to it.
    if (operateType == KEY_OPERATE_NONE)
        return nullptr;
    return findKind([operateType](const keyFunctionKind &k) { return k.operateType == operateType; });
}

const keyFunctionKind *keyFunctionKindOfSelectPage(int selectPage)
{
    return findKind([selectPage](const keyFunctionKind &k) { return k.selectPage == selectPage; });
}
