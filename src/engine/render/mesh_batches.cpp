/*
 * Sorts a shot's mesh draws into four lists of batches, which all index one shared array of
 * instances. The constructor skips what cannot be seen, gives each remaining draw a state and a
 * sort key, and files it as caster, solid, see-through or marked. Equal states are then brought
 * together where the order allows it, and Merge turns each run of them into one batch. The entries
 * hold pointers into the shot's meshes, so that list must not change meanwhile.
 */
#include "engine/render/mesh_batches.h"

#include <limits>
#include <unordered_map>

#include "engine/render/frustum.h"

namespace kb {
namespace {

constexpr float kFaintestCaster = 0.5f;

// Entries with a lower order are drawn first. Casters and marked meshes start at 0 and get theirs
// from GatherEqualStates.
struct Entry {
    const MeshDraw* draw;
    MeshBatches::State state;
    float order = 0;
};

// The share of the picture's height that a unit of the mesh covers where it stands; more than any mesh needs when the
// camera is inside its bounds.
float ScreenShare(const Mat4& worldToClip, const MeshDraw& draw, const Bounds& bounds) {
    // In a perspective projection the clip w is the depth along the view. The test below also
    // keeps a zero or negative depth out of the division.
    const float depth = (worldToClip * Vec4(bounds.Center(), 1)).w;
    if (depth <= glm::length(bounds.Size()) / 2) return std::numeric_limits<float>::max();
    // The most stretched axis decides, so a mesh scaled unevenly keeps the finer shape for longer.
    const float unit = std::max(
        {glm::length(Vec3(draw.matrix[0])), glm::length(Vec3(draw.matrix[1])), glm::length(Vec3(draw.matrix[2]))});
    // The second row of a projection times a turn: its length is how far up the picture a metre at depth 1 reaches.
    const float upPerMetre = glm::length(Vec3(worldToClip[0][1], worldToClip[1][1], worldToClip[2][1]));
    // Clip space is 2 high, hence the half: a unit of 1 with 2 up per metre at depth 10 covers 0.1
    // of the height.
    return unit * upPerMetre / depth / 2;
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

MeshBatches::Instance InstanceOf(const MeshDraw& draw) {
    // The fourth row of a model matrix is 0, 0, 0, 1, so three rows carry all of it.
    const Mat4 rows = glm::transpose(draw.matrix);
    const Material& material = draw.material;
    return {{rows[0], rows[1], rows[2]},
            material.color.WithAlpha(Clamp01(material.color.a)),
            material.emission.WithAlpha(material.blend == Blend::Additive ? 0 : 1),
            draw.flash};
}

// Moves each entry up to the first one of its state.
void GatherEqualStates(std::vector<Entry>& entries) {
    // Looking up the mesh first leaves few states to compare. The pointers stay valid because the
    // entries neither grow nor move in this loop.
    std::unordered_map<const Mesh*, std::vector<const Entry*>> leadersByMesh;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        auto& leaders = leadersByMesh[entry.state.mesh];
        const auto leader = std::find_if(leaders.begin(), leaders.end(),
                                         [&](const Entry* other) { return other->state == entry.state; });
        // States A B A C B get the orders 0 1 0 3 1, which sort to A A B B C.
        entry.order = leader == leaders.end() ? static_cast<float>(i) : (*leader)->order;
        if (leader == leaders.end()) leaders.push_back(&entry);
    }
}

void Sort(std::vector<Entry>& entries) {
    // Stable, so that entries of one state keep the near-to-far order they had before they were
    // gathered.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
}

// A hidden instance takes the colour that it shows through in.
std::vector<MeshBatches::Batch> Merge(std::vector<Entry>& entries, std::vector<MeshBatches::Instance>& instances,
                                      bool hidden = false) {
    Sort(entries);
    std::vector<MeshBatches::Batch> batches;
    for (const Entry& entry : entries) {
        // Only neighbours merge. See-through entries of one state with another between them stay
        // separate draws, which keeps them far to near.
        if (batches.empty() || batches.back().state != entry.state) {
            batches.push_back({entry.state, static_cast<int>(instances.size())});
        }
        ++batches.back().count;
        instances.push_back(InstanceOf(*entry.draw));
        if (hidden) instances.back().tint = entry.draw->seenThrough;
    }
    return batches;
}

}  // namespace

MeshBatches::MeshBatches(const Shot& shot, const std::optional<Mat4>& shadowView) {
    // Without a shadow view the identity is a mere filler: the caster test asks for shadowView
    // before it uses sunView.
    const Frustum view(shot.worldToClip), sunView(shadowView.value_or(Mat4(1)));
    std::vector<Entry> casting, solid, seeThrough, marked;
    for (const MeshDraw& draw : shot.meshes) {
        const Material& material = draw.material;
        const float volume = glm::determinant(glm::mat3(draw.matrix));
        // A matrix that flattens the mesh has no volume. Written as a negation, the test also
        // drops NaN.
        if (material.color.a <= 0 || !(std::abs(volume) > 0)) continue;
        const Bounds bounds = draw.WorldBounds();
        const Mesh& caster = draw.mesh->CastingShadow();
        // Casters carry no texture or surface, so draws that differ only in those share a batch in
        // the shadow pass.
        State state{.mesh = &caster, .twoSided = material.twoSided, .mirrored = volume < 0};
        const bool casts = draw.castsShadows && material.blend == Blend::Opaque && material.color.a >= kFaintestCaster;
        if (shadowView && casts && caster.TriangleCount() > 0 && sunView.MaySee(bounds))
            casting.push_back({&draw, state});
        // Comes after the caster test, because a mesh outside the picture can still throw its
        // shadow into it.
        if (!view.MaySee(bounds)) continue;

        state.mesh = &draw.mesh->SeenAt(ScreenShare(shot.worldToClip, draw, bounds));

        state.texture = material.texture.get();
        state.surface = {material.rim, material.gloss, !material.unlit, material.fogged && shot.fog};
        state.uvTransform = {material.textureScale, material.textureOffset};
        state.shadowed =
            shadowView && draw.receivesShadows && !material.unlit && Overlap(bounds, shot.sun.shadowRegion);
        const float distance = glm::distance(shot.eye, bounds.Center());
        if (material.blend == Blend::Opaque && material.color.a >= 1) {
            state.marked = draw.seenThrough.a > 0;
            // Sorts by the far side of a sphere around the bounds: a floor 40 across at distance 5
            // gets 25 and follows a crate 2 across at distance 10, which gets 11.
            solid.push_back({&draw, state, distance + glm::length(bounds.Size()) / 2});  // Floors come late.
            // Seen through what hides it as a flat colour, whose outline the fewest sides give as well.
            if (state.marked) {
                const State hiding{
                    .mesh = &draw.mesh->Coarsest(), .twoSided = state.twoSided, .mirrored = state.mirrored};
                marked.push_back({&draw, hiding});
            }
        } else {
            // Negated to put the farthest first. Opaque materials with an alpha below 1 come here
            // too.
            seeThrough.push_back({&draw, state, -distance});
        }
    }
    // Must precede the gathering, which takes an entry's index as its order. The see-through list
    // is not gathered, as that would break its order by depth.
    Sort(solid);
    GatherEqualStates(solid);
    GatherEqualStates(casting);
    casters = Merge(casting, instances);
    opaque = Merge(solid, instances);
    blended = Merge(seeThrough, instances);
    GatherEqualStates(marked);
    hidden = Merge(marked, instances, true);
}

}  // namespace kb
