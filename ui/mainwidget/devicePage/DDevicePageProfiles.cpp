// The device page's defaults of a new mouse profile.

#include "DDevicePage.h"
#include "lightTabController.h"
#include "mouseController.h"

#include "xmlInterface.h"

