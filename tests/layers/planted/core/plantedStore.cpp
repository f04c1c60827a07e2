// Includes planted for the layer check: one of the layer below (right), one of
// a layer above and one without its folder (both wrong).
#include "platform/plantedFile.h"
#include "ui/plantedPage.h"
#include "plantedRecord.h"
