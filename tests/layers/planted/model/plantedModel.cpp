// A model that reaches up into a page: refused.

#include "ui/plantedPage.h"
#include "core/plantedRecord.h"
