// The same save with its result read: this builds with the program's flags.
#include "core/xmlInterface.h"

bool renameAndTell(xmlInterface *store, const char *path)
{
    xmlBatchScope scope(store, path);
    if (!store->renameCustomLight(path, "1", "1", "name"))
        return false;
    return scope.commit();
}
