// Built with the core layer's include folders only: a header of the ui layer,
// above core, is not found.
#include "ui/mainwidget/CustomButton.h"
