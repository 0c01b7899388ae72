#pragma once

// Shapes for dressing arenas. Each stands on its origin; place it with `builder.Add(*shape).Scaled(s).At(p)`.

#include <memory>
#include <vector>

#include "engine/render/shapes.h"

namespace kb::scenery {

using Shape = std::shared_ptr<Mesh>;
// Points (x, z) on the ground.
using Outline = std::vector<Vec2>;

inline constexpr Color kInk = Color::Hex(0x2A2447);

// The same number in 0 to 1 for the same arguments, so that scattered things lie alike in every run.
float Noise(float a, float b = 0, float c = 0);
// On the ground: 0 degrees is away from the camera, 90 is to its right.
Vec3 Around(float degrees, float radius, float y = 0);
// The point `depth` below the arena that the match camera sees at `apparent` (x, z) on the arena's plane.
Vec3 SeenAt(Vec2 apparent, float depth);
// Fades every vertex towards the sky's colour, for things far away.
Shape Hazed(const Mesh& mesh, Color haze, float amount);

// Gives each triangle the colour of its middle, for crisp stripes.
Shape Patterned(const Mesh& mesh, const std::function<Color(Vec3 middle)>& colorAt);
// A lathe in `gores` stripes that run from bottom to top, like a parasol's.
Shape Gored(const std::vector<Vec2>& profile, int gores, const std::vector<Color>& colors, int sidesPerGore = 1);
// Moves corners that coincide alike, so that a surface stays closed.
std::function<Vec3(Vec3)> Roughen(Vec3 amount, float seed);
// `count` points at even steps of t from 0 to 1, both ends included.
std::vector<Vec3> Trace(int count, const std::function<Vec3(float t)>& pointAt);

// The part of a convex outline where dot(point, normal) <= limit.
Outline Cut(const Outline& outline, Vec2 normal, float limit);
// Splits a convex outline into roughly six-sided flagstones, `gap` apart; a `jitter` of 0 keeps them regular.
std::vector<Outline> Flagstones(const Outline& floor, float size, float jitter, float gap);
Vec2 Middle(const Outline& outline);
// Flat and facing up. The whole outline must be in sight of its middle.
Shape Decal(const Outline& outline, Color color);
// A flat line that faces up; a tapered one comes to a point at both ends.
Shape Stroke(const std::vector<Vec3>& points, float width, Color color, bool tapered = true);
// Open-ended, with its colours taking turns from segment to segment.
Shape Tube(const std::vector<Vec3>& points, float fromRadius, float toRadius, int sides,
           const std::vector<Color>& colors);
// About 1 from wing tip to wing tip, flying along +x.
Shape Bird(Color body, Color wingTips, Color beak);
// Two of them, either side of `between`; each looks along -z, turned outwards by `splay` degrees.
void AddEyes(MeshBuilder& builder, Vec3 between, float apart, float radius, float splay = 0);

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
