#pragma once

#include "core/commonTypes.h"

// The attributes of one macro event in a file, in the order the store writes
// them, each with the field of macroEventInfo that holds it. visit is called
// as visit(name, field) for each; Event is macroEventInfo, const or not.
template<class Event, class Visit>
void forEachEventAttribute(Event &event, Visit &&visit)
{
    visit("mark", event.mark);
    visit("delay", event.delay);
    visit("type", event.type);
    visit("keyCode", event.keyCode);
    visit("codeName", event.codeName);
    visit("operateExplain", event.operateExplain);
}
