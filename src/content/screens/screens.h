#pragma once

namespace kb {

struct Interface;

// The router with every screen and popup. Build it last: the screens look for the managers that they show.
void BuildScreens(const Interface& interface);

}  // namespace kb
