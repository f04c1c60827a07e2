#include "core/themePictures.h"

#include <QPixmapCache>

// One compiled-in resource per theme (resources/CMakeLists.txt); each maps its
// pictures to the same ":/images/..." paths, so only one is registered at a time.
int qInitResources_themePicturesBlack();
int qCleanupResources_themePicturesBlack();
int qInitResources_themePicturesLight();
int qCleanupResources_themePicturesLight();
int qInitResources_themePicturesBlue();
int qCleanupResources_themePicturesBlue();
int qInitResources_themePicturesPink();
int qCleanupResources_themePicturesPink();
int qInitResources_themePicturesOther();
int qCleanupResources_themePicturesOther();

namespace themePictures {

namespace {

struct themeSet
{
    int (*init)();
    int (*cleanup)();
};

const themeSet kSets[] = {
    {qInitResources_themePicturesBlack, qCleanupResources_themePicturesBlack},
    {qInitResources_themePicturesLight, qCleanupResources_themePicturesLight},
    {qInitResources_themePicturesBlue, qCleanupResources_themePicturesBlue},
    {qInitResources_themePicturesPink, qCleanupResources_themePicturesPink},
    {qInitResources_themePicturesOther, qCleanupResources_themePicturesOther},
};
constexpr int kSetCount = int(sizeof(kSets) / sizeof(kSets[0]));

int g_inUse = -1;

} // namespace

void use(int index)
{
    if (index < 0 || index >= kSetCount)
        index = 0;
    if (index == g_inUse)
        return;
    // The first registered set answers a path: all others go first.
    for (int i = 0; i < kSetCount; ++i)
        if (i != index)
            kSets[i].cleanup();
    kSets[index].cleanup();
    kSets[index].init();
    const bool first = g_inUse < 0;
    g_inUse = index;
    if (!first)
        QPixmapCache::clear();
}

int inUse()
{
    return g_inUse < 0 ? 0 : g_inUse;
}

} // namespace themePictures
