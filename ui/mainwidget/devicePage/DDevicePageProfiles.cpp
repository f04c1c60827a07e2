// The device page's defaults of a new mouse profile.

#include "DDevicePage.h"

#include "xmlInterface.h"

