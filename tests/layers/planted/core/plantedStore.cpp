// An upward include planted for the layer check to find.
#include "plantedPage.h"
