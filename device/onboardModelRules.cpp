/*
 * Answers the on-board editor's per-model questions by exact, case-sensitive comparison of the
 * model name against names compiled in here; any other name falls through to the common answer of
 * each function.
 */
#include "device/onboardModelRules.h"

#include <QCoreApplication>

namespace onboardModelRules {

namespace {

// One width shared by a group of models; the fixed array is padded with null pointers after the
// last name, so readers must skip nulls.
struct widthRow
{
    int width;
    const char *models[14];
};

const widthRow kWidths[] = {
    {571, {"KBD77", "KBD45", "KBD04", "KBD39", "KBD79", "KBD60", "KBD11", "KBD13", "KBD14", "KBD85", "KBD49", "KBD50", "KBD48"}},
    {594, {"KBD74"}},
    {521, {"KBD81"}},
    {587, {"KBD94", "KBD100", "KBD83", "KBD57", "KBD80", "KBD98"}},
    {580, {"KBD59", "KBD58", "KBD104", "KBD103"}},
    {245, {"KBD05"}},
    {145, {"KBD61"}},
};

bool is(const QString &model, const char *name)
{
    return model == QLatin1String(name);
}

} // namespace

int viewWidth(const QString &model)
{
    // Rows and names are searched in table order and the first match wins; a model listed twice
    // would take its first row's width.
    for (const widthRow &row : kWidths)
        for (const char *m : row.models)
            if (m && is(model, m))
                return row.width;
    return 700;
}

bool isRemappable(const QString &model, int keyCode)
{
    // The Fn key (-10) is excluded before the model is looked at, so no model can remap it.
    if (keyCode == -10)
        return false;
    return !(hasFixedFn1Key(model) && keyCode == fixedEscKeyCode);
}

QList<fixedBinding> defaultBindings(const QString &model)
{
    if (hasFixedFn1Key(model))
        return {{fixedFn1KeyCode, "FN1", -20}, {fixedEscKeyCode, "Esc", fixedEscKeyCode}};
    return {{-10, "Fn", -10}};
}

bool hasFixedFn1Key(const QString &model)
{
    return is(model, "KBD05");
}

int layerMenuType(const QString &model)
{
    // Only these two models get menu type 2; every other model gets 0, which layerMenuHeight maps
    // to 180.
    return is(model, "KBD05") || is(model, "KBD61") ? 2 : 0;
}

int layerMenuHeight(const QString &model)
{
    return layerMenuType(model) == 2 ? 110 : 180;
}

const char *fnKeySetNotice(const QString &model)
{
    return hasFixedFn1Key(model) ? QT_TRANSLATE_NOOP("DDevicePage", "Set FN key successful")
                                 : QT_TRANSLATE_NOOP("DDevicePage", "Set FN1 key successful");
}

const char *keepFnKeyQuestion(const QString &model)
{
    return hasFixedFn1Key(model) ? QT_TRANSLATE_NOOP("DDevicePage", "Do you want to keep the FN key setting?")
                                 : QT_TRANSLATE_NOOP("DDevicePage", "Do you want to keep the FN1 key setting?");
}

bool showsOnlyFactoryReset(const QString &model)
{
    return is(model, "KBD05");
}

} // namespace onboardModelRules
