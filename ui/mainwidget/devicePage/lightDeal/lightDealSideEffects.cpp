// The side strip's effects (Static, Breath, Wave, Collision, Neon). Seeded
// by initSideLightMode and stepped by the side ticker through the side
// dispatch table; until they are filled in they leave the strip as it is.
#include "lightDealMain.h"

void lightDealMain::initSideLed_Static() {}
void lightDealMain::updateSideLed_Static() {}
void lightDealMain::initSideLed_Breath() {}
void lightDealMain::updateSideLed_Breath() {}
void lightDealMain::initSideLed_Wave() {}
void lightDealMain::updateSideLed_Wave() {}
void lightDealMain::initSideLed_Collision() {}
void lightDealMain::updateSideLed_Collision() {}
void lightDealMain::initSideLed_Neon() {}
void lightDealMain::updateSideLed_Neon() {}
