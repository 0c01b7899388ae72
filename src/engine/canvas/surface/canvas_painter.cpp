/*
 * Gathers the quads of the graphics that may show, then sends them out batch by batch. Draw hands
 * the painter to each such graphic, and AddQuads projects, clips and files the quads under a
 * texture, using the placement that `current` points to, so it works only while Draw is painting.
 * The batches go out after the last graphic, because later quads may still join an earlier batch.
 */
#include "engine/canvas/surface/canvas_painter.h"

namespace kb {
namespace {

// Pixels by which an outline, a shadow or a tall letter may stand out of its rect.
constexpr float kOverhang = 48;
constexpr int kBatchesSearched = 24;

bool MayShow(const Placement& place) {
    if (!place.graphic || place.graphic->color.a * place.tint.a <= 0) return false;
    // A text in a rect without size can reach anywhere.
    if (IsEmpty(place.rect->LocalRect())) return true;
    const Rect bounds = place.projection.Bounds(place.rect->LocalRect());
    return !IsEmpty(bounds) && !IsEmpty(Intersection({bounds.min - kOverhang, bounds.max + kOverhang}, place.clip));
}

}  // namespace

void CanvasPainter::Draw(std::span<const Placement> placements, OverlayList& list) {
    for (const Placement& place : placements) {
        if (!MayShow(place)) continue;
        current = &place;
        Errors::Guard(place.graphic->Name(), [&] { place.graphic->Paint(*this); });
    }
    current = nullptr;

    list.SetTransform(Mat4());
    for (const Batch& batch : batches) {
        for (const Piece& piece : batch.pieces) {
            list.SetClip(piece.clip);
            for (std::size_t i = piece.first; i < piece.end; i += 4) {
                list.AddQuad(batch.texture, vertices[i], vertices[i + 1], vertices[i + 2], vertices[i + 3]);
            }
        }
    }
    list.SetClip({});
    batches.clear();
    vertices.clear();
}

void CanvasPainter::AddQuads(const std::shared_ptr<Texture>& texture, std::span<const CanvasVertex> quads,
                             Options options) {
    if (quads.empty()) return;
    Color color = options.color * current->tint;
    if (options.runEffects && !current->graphic->effects.empty()) {
        quads = RunEffects(quads, options.color);
        // RunEffects has already multiplied options.color in, so only the tint is left.
        color = current->tint;
    }
    const Projection& projection = current->projection;
    Vec2 shift;
    if (options.snapToPixels && projection.IsUpright()) {
        const Vec2 origin = projection.ToScreen({}).value_or(Vec2());
        // An origin at 10.4 shifts every vertex by -0.4, so the quads keep their spacing.
        shift = glm::round(origin) - origin;
    }

    const std::size_t first = vertices.size();
    Rect bounds = kNoBounds;
    for (const CanvasVertex& vertex : quads) {
        const std::optional<Vec2> point = projection.ToScreen(vertex.position);
        // One corner that cannot be projected drops all the quads of this call, including those
        // already stored.
        if (!point) return vertices.resize(first);
        bounds = Including(bounds, *point + shift);
        vertices.push_back({Vec3(*point + shift, 0), vertex.uv, vertex.color * color});
    }
    const Rect shown = Intersection(bounds, current->clip);
    if (IsEmpty(shown)) return vertices.resize(first);
    // Quads that lie wholly inside the clip are drawn without one.
    const std::optional<Rect> clip = shown == bounds ? std::nullopt : std::optional(current->clip);
    BatchFor(texture, shown).pieces.push_back({shown, clip, first, vertices.size()});
}

// The result points into `recoloured`, so it holds only until the next call.
std::span<const CanvasVertex> CanvasPainter::RunEffects(std::span<const CanvasVertex> quads, Color color) {
    recoloured.assign(quads.begin(), quads.end());
    for (CanvasVertex& vertex : recoloured) vertex.color = vertex.color * color;
    for (const Handle<VertexEffect>& effect : current->graphic->effects) {
        if (effect && effect->IsActiveAndEnabled()) effect->ModifyVertices(recoloured);
    }
    return recoloured;
}

CanvasPainter::Batch& CanvasPainter::BatchFor(const std::shared_ptr<Texture>& texture, Rect bounds) {
    const auto overlaps = [bounds](const Piece& piece) { return !IsEmpty(Intersection(piece.bounds, bounds)); };
    int searched = 0;
    for (auto batch = batches.rbegin(); batch != batches.rend() && searched < kBatchesSearched; ++batch, ++searched) {
        // Tested before the overlap, because a piece added to this batch is drawn after those
        // already in it and still lands on top.
        if (batch->texture == texture) return *batch;
        // Joining a batch older than this one would put the new quads beneath pieces that they
        // should cover. With textures A, B, A and no overlap, the third joins the first, and two
        // batches do.
        if (std::any_of(batch->pieces.begin(), batch->pieces.end(), overlaps)) break;
    }
    return batches.emplace_back(Batch{texture, {}});
}

}  // namespace kb
