#pragma once

#include <vector>

#include "content/fighter/fighter_look.h"
#include "engine/render/shapes.h"

// The shapes that costumes are made of. Each adds one shape in the builder's present colour, to be adjusted as usual.
namespace kb::Gear {

MeshBuilder& Ball(MeshBuilder& mesh, Vec3 at, Vec3 radii);
MeshBuilder& Spike(MeshBuilder& mesh, Vec3 base, Vec3 tip, float radius);
// A horn, a tail or a plume: it leaves `from` towards `bend` and ends at `to`. The radii are spread evenly along it.
MeshBuilder& Curl(MeshBuilder& mesh, Vec3 from, Vec3 bend, Vec3 to, const std::vector<float>& radii);
// A thin plate that faces +z. The outline is as seen from behind it.
MeshBuilder& Plate(MeshBuilder& mesh, std::vector<Vec2> outline, float thickness);
// A rounded strap about the y axis, from a height and radius at its lower edge to those at its upper.
MeshBuilder& Strap(MeshBuilder& mesh, Vec2 lower, Vec2 upper, float bulge);
// A sheet that hangs from the origin and wraps towards +z, with this half width at the top and at the hem.
MeshBuilder& Cape(MeshBuilder& mesh, float length, float top, float hem);

// For the head, whose width they follow.

// The top of a ball, from a latitude in degrees.
MeshBuilder& Dome(MeshBuilder& mesh, float radius, float latitude);
// A whole ball but for the face, which shows through an oval of this half width and half height in degrees.
MeshBuilder& Hood(MeshBuilder& mesh, float radius, Vec2 opening);
// Wraps the last shape, drawn facing up with its top towards -z, onto the face about a point.
MeshBuilder& Paste(MeshBuilder& mesh, Vec2 at, float lift);

}  // namespace kb::Gear
