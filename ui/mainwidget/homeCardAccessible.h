#pragma once

// What a screen reader finds on a home page device card: a button named after
// the device, whose press action opens the device as a click does. Installed
// once, for every card, by the first card made.
namespace homeCardAccessible {

void install();

} // namespace homeCardAccessible
