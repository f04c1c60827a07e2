// Planted for the layer check: a path relative to this file, which the
// compiler finds whatever include folders the core layer has (wrong twice:
// not from the source root, and a layer above).
#include "../ui/plantedPage.h"
