/*
 * Constructs the keyboard engine; its key-reaction call ignores the coordinates.
 */
#include "lightDealMain.h"

lightDealMain::lightDealMain(QObject *parent)
    : QObject(parent)
{
}

lightDealMain::~lightDealMain() = default;

void lightDealMain::triggerKeyReaction(int row, int column)
{
    Q_UNUSED(row)
    Q_UNUSED(column)
}
