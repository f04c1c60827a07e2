// Planted for the layer check: our headers in angle brackets, one of the layer
// below (wrong for its brackets alone) and one of a layer above (wrong twice).
#include <platform/plantedFile.h>
#include <ui/plantedPage.h>
