// The device page's defaults of a new mouse profile.

#include "DDevicePage.h"
#include "deviceListController.h"
#include "profileController.h"
#include "onboardController.h"
#include "keyFunctionController.h"
#include "lightTabController.h"
#include "mouseController.h"

#include "xmlInterface.h"

