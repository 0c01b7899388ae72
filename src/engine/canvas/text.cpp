#include "engine/canvas/text.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "engine/canvas/surface/canvas_painter.h"
#include "engine/canvas/type/glyph_atlas.h"
#include "engine/canvas/type/paragraph.h"
#include "engine/canvas/type/utf8.h"
#include "engine/tween/tween.h"

namespace kb {
namespace {

constexpr float kFitTolerance = 0.5f;  // Canvas units.
constexpr int kShrinkSteps = 7;
// Pixels to the em. Larger glyphs are enlarged from this size; those up to the second are placed to a quarter pixel.
constexpr float kLargestRaster = 256, kLargestFinelyPlaced = 36;
// How far glyphs are reduced or enlarged while a text's scale moves. Below 0.4 thin strokes begin to flicker; past 1.08
// their edges soften, and past 1.6 they look blurred.
constexpr float kLeastStretch = 0.4f, kMostStretch = 1.08f, kMostTweenedStretch = 1.6f;

// All that the lines depend on, besides the text.
struct Frame {
    Vec2 size;
    float fontSize = 0, minFontSize = 0, lineSpacing = 0;
    bool wrap = false;
    bool operator==(const Frame&) const = default;
};

// All that the quads depend on, besides the lines.
struct Look {
    Vec2 alignment, pivot, shadowOffset;
    float outlineWidth = 0;
    Color outlineColor, shadowColor;
    bool operator==(const Look&) const = default;
};

// A tween that moves the text or what holds it changes its scale for a moment only.
bool IsTweened(const Transform& transform) {
    for (const Transform* holder = &transform; holder; holder = holder->Parent()) {
        if (Tweens::IsTweening(holder)) return true;
    }
    return false;
}

bool FitsIn(const Paragraph::Block& block, Vec2 size) {
    return !block.breaksAWord && block.size.x <= size.x + kFitTolerance && block.size.y <= size.y + kFitTolerance;
}

// The top left corner of something of that size when it is aligned in the area.
Vec2 AlignedCorner(Rect area, Vec2 alignment, Vec2 size) {
    return area.min + (area.Size() - size) * alignment + Vec2(0, size.y);
}

// `pen` is in pixels; `zoom` enlarges a glyph that was drawn smaller than it is shown.
bool AddGlyph(std::vector<CanvasVertex>& quads, const GlyphRequest& request, Vec2 pen, float zoom, float pixelsPerUnit,
              Color color) {
    const GlyphAtlas::Entry entry = GlyphAtlas::Get().Find(request);
    if (IsEmpty(entry.box)) return false;
    for (const Vec2& corner : {Anchor::kBottomLeft, Anchor::kTopLeft, Anchor::kTopRight, Anchor::kBottomRight}) {
        quads.push_back({(pen + (entry.box.min + entry.box.Size() * corner) * zoom) / pixelsPerUnit,
                         entry.uv.min + entry.uv.Size() * corner, color});
    }
    return true;
}

}  // namespace

// Three stages, each made when it is first needed and dropped with the one before it: glyphs, lines, quads.
struct Text::Cache {
    std::optional<std::tuple<Font, bool, Face>> shapedWith;
    Paragraph paragraph;

    std::optional<Frame> frame;
    Paragraph::Measure measure;
    Paragraph::Block block;

    std::optional<Look> look;
    std::weak_ptr<Texture> page;
    float rasterScale = 0, lastScale = 0;  // Pixels to a unit.
    bool wasTweened = false;
    std::vector<CanvasVertex> backing, faces;
    std::vector<std::optional<Color>> ownColors;  // For each quad of `faces`: a tag's or an emoji's.
    std::optional<Color> facesColor;

    // The scale to draw glyphs at. At rest, the exact one, so that the letters are sharp. While the scale moves, the
    // glyphs that it has, reduced, or enlarged a little; and much enlarged while a tween moves it, since that lasts a
    // moment, even when its words change: drawn again at each step, a pop would fill the atlas and its letters would
    // jump from one drawing to the next. Past that they are drawn again, at one of a few scales that later steps and
    // other texts share.
    float ChooseScale(float shown, bool tweened) {
        const float previous = std::exchange(lastScale, shown);
        // The step that ends a tween is taken after the tween has gone.
        tweened = std::exchange(wasTweened, tweened) || tweened;
        if (rasterScale == 0 || previous == shown) return shown;
        const float stretch = shown / rasterScale;
        if (stretch >= kLeastStretch && stretch <= (tweened ? kMostTweenedStretch : kMostStretch)) return rasterScale;
        return std::exp2(std::ceil(std::log2(shown) * 3) / 3);
    }

    // Where the pen starts that line, on its baseline.
    Vec2 PenStart(const Paragraph::Line& line, Rect area, Vec2 alignment) const {
        const float top = AlignedCorner(area, alignment, block.size).y - line.top;
        return {AlignedCorner(area, alignment, {line.width, 0}).x, top - line.height * (0.5f + Typeface::kMiddle)};
    }
};

void SetTextLanguage(std::string_view code) { Typeface::SetLanguage(code); }

std::string Icon(std::string_view name) {
    static std::map<std::string, std::string, std::less<>> known;
    if (const auto found = known.find(name); found != known.end()) return found->second;
    const std::optional<char32_t> code = Typeface::Get(Face::Icons).Ligature(name);
    if (!code) throw std::invalid_argument(fmt::format("There is no icon named \"{}\"", name));
    std::string icon;
    Utf8::Append(icon, *code);
    known.emplace(name, icon);
    return icon;
}

Text::Text() : cache(std::make_unique<Cache>()) { takesPointer = false; }

Text::~Text() = default;

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    cache->shapedWith.reset();
    NotifyLayoutChanged();
}

void Text::SetFontSize(float value) {
    if (value == fontSize) return;
    fontSize = value;
    NotifyLayoutChanged();
}

std::string Text::PlainText() const {
    std::string plain;
    for (const Letter& letter : ReadLetters(text, richText)) Utf8::Append(plain, letter.code);
    return plain;
}

Text::Cache& Text::Shaped() {
    const auto shapeWith = std::tuple(font, richText, Typeface::Cjk());
    if (cache->shapedWith == shapeWith) return *cache;
    cache->paragraph = Paragraph(text, richText, font == Font::Sans ? Face::Sans : Face::Display);
    cache->shapedWith = shapeWith;
    cache->frame.reset();
    return *cache;
}

Text::Cache& Text::Fitted() {
    Cache& fitted = Shaped();
    const Frame frame{rect.Size(), fontSize, minFontSize, lineSpacing, wrap};
    if (fitted.frame == frame) return fitted;
    fitted.frame = frame;
    fitted.look.reset();

    Paragraph::Measure& measure = fitted.measure;
    measure = {fontSize, 1, lineSpacing, wrap ? frame.size.x : INFINITY};
    fitted.block = fitted.paragraph.Break(measure);
    if (minFontSize <= 0 || minFontSize >= fontSize || FitsIn(fitted.block, frame.size)) return fitted;

    float fits = minFontSize / fontSize, tooLarge = 1;
    for (int step = 0; step < kShrinkSteps; ++step) {
        measure.shrink = (fits + tooLarge) / 2;
        (FitsIn(fitted.paragraph.Break(measure), frame.size) ? fits : tooLarge) = measure.shrink;
    }
    measure.shrink = fits;
    fitted.block = fitted.paragraph.Break(measure);
    return fitted;
}

float Text::FittedFontSize() { return fontSize * Fitted().measure.shrink; }

int Text::LineCount() { return static_cast<int>(Fitted().block.lines.size()); }

bool Text::Overflows() {
    return !text.empty() && glm::any(glm::greaterThan(Fitted().block.size, rect.Size() + kFitTolerance));
}

bool Text::LacksGlyphs() { return Shaped().paragraph.LacksGlyphs(); }

Rect Text::Bounds() {
    const Vec2 size = Fitted().block.size, corner = AlignedCorner(rect.LocalRect(), alignment, size);
    return {corner - Vec2(0, size.y), corner + Vec2(size.x, 0)};
}

Rect Text::CaretAt(std::size_t byteOffset) {
    const Cache& fitted = Fitted();
    const std::vector<Paragraph::Glyph>& glyphs = fitted.paragraph.Glyphs();
    const auto isBefore = [&](std::size_t index) { return glyphs[index].letter.byteOffset < byteOffset; };
    auto line = fitted.block.lines.begin();
    while (line + 1 != fitted.block.lines.end() && isBefore(line->end - 1)) ++line;
    Vec2 pen = fitted.PenStart(*line, rect.LocalRect(), alignment);
    for (std::size_t i = line->first; i < line->end && isBefore(i); ++i) {
        pen.x += glyphs[i].shape.advance * fitted.measure.SizeOf(glyphs[i]);
    }
    pen.y -= line->height * (0.5f - Typeface::kMiddle);
    return {pen, pen + Vec2(0, line->height)};
}

float Text::PreferredSize(int axis) {
    const float wrapWidth = axis == 1 && wrap ? rect.Width() : INFINITY;
    return std::ceil(Shaped().paragraph.Break({fontSize, 1, lineSpacing, wrapWidth}).size[axis]);
}

void Text::BuildQuads(Cache& fitted, float pixelsPerUnit) {
    std::vector<CanvasVertex> outlines;
    fitted.backing.clear();
    fitted.faces.clear();
    fitted.ownColors.clear();
    fitted.facesColor.reset();
    const float trimScale = fitted.measure.shrink * pixelsPerUnit;
    const Vec2 shadowShift = glm::round(shadowOffset * trimScale);

    for (const Paragraph::Line& line : fitted.block.lines) {
        Vec2 pen = fitted.PenStart(line, rect.LocalRect(), alignment) * pixelsPerUnit;
        for (const Paragraph::Glyph& glyph : std::span(fitted.paragraph.Glyphs()).first(line.end).subspan(line.first)) {
            const float em = fitted.measure.SizeOf(glyph) * pixelsPerUnit, zoom = std::max(1.0f, em / kLargestRaster);
            const Vec2 exact = pen + glyph.shape.offset * em;
            pen.x += glyph.shape.advance * em;
            if (glyph.letter.code == '\n' || !(em >= 1)) continue;

            const bool isEmoji = glyph.face == Face::Emoji;
            GlyphRequest request{glyph.face, glyph.letter.style.bold, glyph.shape.id, RoundToInt(em / zoom * 2) * 2};
            Vec2 place = glm::round(exact);
            if (em <= kLargestFinelyPlaced && !isEmoji) {
                place.x = std::floor(exact.x);
                request.shift = static_cast<int>((exact.x - place.x) * 4);
            }
            if (!AddGlyph(fitted.faces, request, place, zoom, pixelsPerUnit, kWhite)) continue;
            fitted.ownColors.push_back(isEmoji ? kWhite : glyph.letter.style.color);
            if (isEmoji) continue;

            request.outline = RoundToInt(std::clamp(outlineWidth * trimScale, 0.0f, em) / zoom * 4);
            if (request.outline > 0) AddGlyph(outlines, request, place, zoom, pixelsPerUnit, outlineColor);
            if (shadowOffset != Vec2()) {
                AddGlyph(fitted.backing, request, place + shadowShift, zoom, pixelsPerUnit, shadowColor);
            }
        }
    }
    fitted.backing.insert(fitted.backing.end(), outlines.begin(), outlines.end());
}

void Text::Paint(CanvasPainter& painter) {
    const float shownScale = painter.PixelsPerUnit();
    if (text.empty() || !(shownScale > 1e-4f && shownScale < 1e4f)) return;
    Cache& fitted = Fitted();
    const float scale = fitted.ChooseScale(shownScale, shownScale != fitted.lastScale && IsTweened(transform));
    const Look look{alignment, rect.Pivot(), shadowOffset, outlineWidth, outlineColor, shadowColor};

    std::shared_ptr<Texture> page = fitted.page.lock();
    if (fitted.look != look || scale != fitted.rasterScale || !page) {
        // All glyphs must lie on one page. A text too large for one is drawn more coarsely until they do.
        float attempt = scale;
        for (int tries = 0; tries == 0 || page != GlyphAtlas::Get().Page(); ++tries) {
            if (tries > 1) attempt /= 2;
            page = GlyphAtlas::Get().Page();
            BuildQuads(fitted, attempt);
        }
        fitted.page = page;
        fitted.look = look;
        fitted.rasterScale = scale;
    }
    if (fitted.facesColor != color) {
        fitted.facesColor = color;
        for (std::size_t i = 0; i < fitted.faces.size(); ++i) {
            const std::optional<Color>& own = fitted.ownColors[i / 4];
            fitted.faces[i].color = own ? own->WithAlpha(own->a * color.a) : color;
        }
    }

    const bool snap = scale == shownScale;
    // The backing fades faster than the letters, or it would muddy them as they turn transparent.
    painter.AddQuads(page, fitted.backing, {kWhite.WithAlpha(color.a * color.a), false, snap});
    painter.AddQuads(page, fitted.faces, {kWhite, true, snap});
}

}  // namespace kb
