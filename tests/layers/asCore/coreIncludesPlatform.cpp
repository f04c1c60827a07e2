// Built as coreIncludesUi.cpp is, with a header of the platform layer below
// core: found, so that the other's failure is its include's alone.
#include "platform/log/logCategories.h"
