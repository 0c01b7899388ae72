#pragma once

// Shapes for dressing arenas. Each stands on its origin; place it with `builder.Add(*shape).Scaled(s).At(p)`.

#include <memory>
#include <vector>

#include "engine/render/shapes.h"

namespace kb::scenery {

using Shape = std::shared_ptr<Mesh>;

// The same number in 0 to 1 for the same arguments, so that scattered things lie alike in every run.
float Noise(float a, float b = 0, float c = 0);
// On the ground: 0 degrees is away from the camera, 90 is to its right.
Vec3 Around(float degrees, float radius, float y = 0);
// The point `depth` below the arena that the match camera sees at `apparent` (x, z) on the arena's plane.
Vec3 SeenAt(Vec2 apparent, float depth);
// Fades every vertex towards the sky's colour, for things far away.
Shape Hazed(const Mesh& mesh, Color haze, float amount);

struct IslandColors {
    Color turf, soil, rock, deepRock;
};

// What hangs under a floor of radius 1: the turf's rolled edge, a band of soil and a crag. It has no top.
Shape IslandBody(const IslandColors& colors, int sides);
// A whole small island of radius 1.
Shape Islet(const IslandColors& colors, float seed);
// About 4 wide.
Shape Cloud(Color top, Color underside, float seed);
Shape Boulder(Color color, float seed);
Shape Bush(Color dark, Color light);
Shape Tuft(Color dark, Color light);
Shape Flower(Color petals, Color heart);
Shape Mushroom(Color cap);
Shape Pine(Color trunk, Color dark, Color light);
// About 3 high, with its basket at the origin.
Shape Balloon(Color stripe, Color otherStripe);

// A string of pennants that sags between two points.
void AddBunting(MeshBuilder& builder, Vec3 from, Vec3 to, const std::vector<Color>& colors);
// A squared beam between two points.
void AddBeam(MeshBuilder& builder, Vec3 from, Vec3 to, Vec2 section, Color color);

}  // namespace kb::scenery
