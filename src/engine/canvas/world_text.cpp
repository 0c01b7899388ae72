/*
 * Registers a text with the shared Surface while it is enabled, and starts it unwrapped with an
 * empty rect.
 */
#include "engine/canvas/world_text.h"

#include "engine/canvas/surface/surface.h"

namespace kb {

WorldText::WorldText() {
    wrap = false;
    rect.SetSize({});
}

void WorldText::WhenEnabled() {
    Text::WhenEnabled();
    Surface::Get().Add(*this);
}

void WorldText::WhenDisabled() {
    Text::WhenDisabled();
    Surface::Get().Remove(*this);
}

}  // namespace kb
