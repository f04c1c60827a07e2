#pragma once

#include <iterator>

namespace mouseRingButtons {

// The button of the light tab's effect list that stands for a mouse ring
// effect; -1 for an effect with none.
inline int ofEffect(int ledType)
{
    static const int buttons[] = {0, 2, 3, 1, 5, 10, 4, 13, 9};
    return ledType >= 0 && ledType < int(std::size(buttons)) ? buttons[ledType] : -1;
}

} // namespace mouseRingButtons
