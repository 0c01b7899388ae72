#pragma once

#include <vector>

#include "engine/core/scene_object.h"

namespace kb {

class Camera;
class Graphic;
class HUDPlayer;
class MeshRenderer;

// Keeps the overhead displays of fighters who crowd together on the screen from covering one another and the player's
// arrow. Each frame a display is lifted, along the camera's up, clear of those placed before it: the player's first,
// then the rest from the bottom of the screen up. Lifts ease in and out. It moves only what is seen.
class OverheadSpacing : public Component {
public:
    float gap = 0.04f;  // Metres between two displays, at the depth of the one that is lifted.
    // Pixels by which a display must come below another before it is placed first, so that two at one height do not
    // swap places, and lifts, at every step.
    float reorderMargin = 12;
    // Seconds in which a lift goes most of the way; a target that stands for a frame or two hardly moves it.
    float easing = 0.1f;

    // A display takes part while it is enabled.
    static void Join(HUDPlayer& display);
    static void Leave(HUDPlayer& display);
    // A mark over the player's display, which the others keep clear of while it shows.
    static void KeepClearOf(MeshRenderer& mark);

    void AfterFrame() override;

private:
    struct Entry {
        Handle<HUDPlayer> display;
        Vec3 restingPosition;  // Its own place over its fighter, unlifted.
        float lift = 0;        // Metres.
        float speed = 0;       // Of the lift, in metres a second.
        // Of this frame: where it shows unlifted, in screen pixels, and how many of them a metre takes there.
        Rect rect;
        float pixelsPerMetre = 0;
        // What it shows, gathered when it first shows: walking its children every frame costs more than all the rest.
        std::vector<Handle<Graphic>> graphics;
        bool gathered = false;
    };

    static std::vector<Entry>& Entries();
    static std::vector<Handle<MeshRenderer>>& Marks();
    static bool Measure(Entry& entry, const Camera& camera, const Mat4& view);
    static void Reorder(std::vector<Entry*>& rivals, float margin);
    static void KeepOrder(const std::vector<Entry*>& rivals);
    float LowestFreeBottom(const Rect& rect, float gapPixels) const;
    void Lift(Entry& entry, float target, Vec3 up) const;

    std::vector<Rect> placed;
};

}  // namespace kb
