#pragma once

class QString;
class QWidget;
class keyFunctionPage;

// One kind of key function as the device page offers it: the button that
// opens it, the page that edits it and what the device page does around it.
struct keyFunctionKind
{
    // Id of its button in the device page's "keyFunction" group (0 default
    // .. 10 switch profile), also the kind's row in keyFunctionKinds().
    int buttonId;
    // The operateType its page writes (KEY_OPERATE_*); KEY_OPERATE_NONE for
    // the default page, which removes the binding.
    int operateType;
    // DDevicePage::selectPage() while its page is shown.
    int selectPage;
    // Index of its host page in the device page's stackedWidget_Customize.
    int stackIndex;
    // The button's caption (translation context DDevicePage) and the stem of
    // its icon (":/images/device/<icon>Def.png").
    const char *caption;
    const char *icon;
    // The on-board editor offers it (and saves each choice at once unless
    // the page captures keys).
    bool onboard;
    // The soft keyboard's operate index while its page is shown: 0 remap,
    // 1 combination (both capture keys from the keyboards), 2 none.
    int softKeyboardMode;
    // Creates its page, parented to the host page of the stack.
    keyFunctionPage *(*create)(QWidget *host);

    bool capturesKeys() const { return softKeyboardMode < 2; }
    // The caption in the current language.
    QString translatedCaption() const;
};

// Every kind, in button order (11 rows).
const keyFunctionKind *keyFunctionKinds();
int keyFunctionKindCount();
// The kind of a button id, of a stored operateType, of a selectPage value;
// null when there is none.
const keyFunctionKind *keyFunctionKindOfButton(int buttonId);
const keyFunctionKind *keyFunctionKindOfOperateType(int operateType);
const keyFunctionKind *keyFunctionKindOfSelectPage(int selectPage);
