/*
 * Constructs the mouse engine; both button-reaction calls have empty bodies and change nothing.
 */
#include "mouseLightDealMain.h"

mouseLightDealMain::mouseLightDealMain(QObject *parent)
    : QObject(parent)
{
}

mouseLightDealMain::~mouseLightDealMain() = default;

void mouseLightDealMain::countMouseKeyPress()
{
}

void mouseLightDealMain::triggerKeyReaction()
{
}
