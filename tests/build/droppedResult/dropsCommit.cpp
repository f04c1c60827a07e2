// Compiled with the program's own flags, this must not build: the result of
// a save is dropped.
#include "core/xmlInterface.h"

void renameWithoutLooking(xmlInterface *store, const char *path)
{
    xmlBatchScope scope(store, path);
    store->renameCustomLight(path, "1", "1", "name");
    scope.commit();
}
