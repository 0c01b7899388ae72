/*
 * Opens the fonts and does the two things asked of them: Shape turns characters into glyph ids and
 * positions with HarfBuzz, and Draw turns a glyph id into pixels with FreeType. Both work on the
 * same mapped file and apply the same Fit, so that advances and pictures agree. Shape measures in
 * ems, which callers multiply by their font size, while Draw works at one pixel size. Faces are
 * opened on first use and kept.
 */
#include "engine/canvas/type/typeface.h"

#include <fmt/core.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <array>
#include <stdexcept>

#include "engine/canvas/type/utf8.h"
#include "engine/core/per_scene.h"
#include "engine/platform/resources.h"

namespace kb {
namespace {

// Lengths in ems. `index` picks a face of a font collection.
struct Fit {
    const char* file;
    int index;
    float scale, raise, addedWeight, tracking;
};

// By Face. The others are brought to the display face's height: Cyrillic capitals as tall as its capitals, Chinese
// characters a fifth taller, which reads as the same size. The bold CJK font is thickened, and spaced by as much, until
// it looks as heavy as League Spartan Black beside it, so that every script has one weight.
constexpr Fit CjkFit(int index) { return {"fonts/cjk.ttc", index, 0.88f, 0, 0.042f, 0.04f}; }
constexpr std::array<Fit, 9> kFits{{
    {"fonts/display.otf", 0, 1, 0, 0, 0.012f},
    {"fonts/cyrillic.otf", 0, 0.92f, 0, 0, 0.012f},
    {"fonts/sans.ttf", 0, 0.9f, 0, 0, 0},
    CjkFit(0),
    CjkFit(1),
    CjkFit(2),
    CjkFit(3),
    {"fonts/emoji.ttf", 0, 0.84f, 0.05f, 0, 0},
    {"fonts/icons.ttf", 0, 1, Typeface::kMiddle - 0.5f, 0, 0},
}};
// Get and the constructor index by Face, so a face added to the enum needs its row at the same
// place here.
static_assert(kFits.size() == static_cast<std::size_t>(Face::Icons) + 1, "a fit for each face, in order");

// The face that Cjk() reports. Paragraph asks while it is being built, so one that was built
// before a change keeps its old glyphs.
Face cjk = Face::Japanese;
const ResetWithScene reset(cjk);
// In ems. Shape adds it to the advance and Draw to the outline, so bold letters keep their gaps.
constexpr float kBoldWeight = 0.035f;

// A deleter that carries its release function in its type, for the handles of the C libraries.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

// The outline's coverage, merged into the picture's alpha.
void Cover(FT_Library library, FT_Outline& outline, GlyphPicture& picture) {
    std::vector<unsigned char> coverage(picture.pixels.size());
    FT_Bitmap target{};
    target.width = static_cast<unsigned>(picture.width);
    target.rows = static_cast<unsigned>(picture.height);
    target.pitch = picture.width;
    target.buffer = coverage.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    // Brings the picture's bottom left corner to the origin, in 64ths of a pixel. With a positive
    // pitch FreeType writes the top row first, which is the order of the picture's rows.
    FT_Outline_Translate(&outline, -picture.left * 64, (picture.height - picture.top) * 64);
    FT_Outline_Get_Bitmap(library, &outline, &target);
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        picture.pixels[i].a = static_cast<std::uint8_t>(std::min(255, picture.pixels[i].a + coverage[i]));
    }
}

GlyphPicture BlankPicture(int left, int top, int width, int height) {
    // White with no alpha: coverage then only has to fill in the alpha.
    return {left, top, width, height, std::vector(static_cast<std::size_t>(width * height), Pixel{255, 255, 255, 0})};
}

// `radius` is in 64ths of a pixel.
GlyphPicture DrawOutline(FT_Library library, FT_Outline& shape, FT_Pos radius) {
    FT_BBox box;
    FT_Outline_Get_CBox(&shape, &box);
    // The shift rounds down, for negative values too, and adding 63 first rounds up, so the
    // picture covers each pixel touched. From -10 to 130 without a radius gives -1 and 3, four
    // pixels.
    const auto left = static_cast<int>((box.xMin - radius) >> 6), bottom = static_cast<int>((box.yMin - radius) >> 6);
    const auto right = static_cast<int>((box.xMax + radius + 63) >> 6);
    const auto top = static_cast<int>((box.yMax + radius + 63) >> 6);
    GlyphPicture picture = BlankPicture(left, top, right - left, top - bottom);

    FT_Stroker stroker = nullptr;
    // If the stroker fails at any step, the glyph is still drawn, without its outline.
    if (radius > 0 && FT_Stroker_New(library, &stroker) == 0) {
        const Owned<FT_StrokerRec_, FT_Stroker_Done> owner(stroker);
        FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_UInt points = 0, contours = 0;
        FT_Outline stroke;
        if (FT_Stroker_ParseOutline(stroker, &shape, false) == 0 &&
            FT_Stroker_GetCounts(stroker, &points, &contours) == 0 &&
            FT_Outline_New(library, points, static_cast<FT_Int>(contours), &stroke) == 0) {
            // FT_Outline_New sets the counts to the full capacity, while the export appends after
            // them, so they must start at zero.
            stroke.n_points = stroke.n_contours = 0;
            FT_Stroker_Export(stroker, &stroke);
            Cover(library, stroke, picture);
            FT_Outline_Done(library, &stroke);
        }
    }
    Cover(library, shape, picture);
    return picture;
}

// The mean of the premultiplied BGRA pixels under `area`, as a straight colour.
Pixel Average(const FT_Bitmap& bitmap, Rect area) {
    const Vec2 size(bitmap.width, bitmap.rows);
    const glm::ivec2 first(glm::max(area.min, 0.0f)), end(glm::ceil(glm::min(area.max, size)));
    Vec4 sum;
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            // How much of this pixel lies under the area, so that pixels at its edges count in
            // part.
            const Vec2 shared = glm::min(area.max, Vec2(x + 1, y + 1)) - glm::max(area.min, Vec2(x, y));
            const unsigned char* bgra = bitmap.buffer + y * bitmap.pitch + x * 4;
            sum += Vec4(bgra[2], bgra[1], bgra[0], bgra[3]) * (shared.x * shared.y);
        }
    }
    if (sum.a <= 0) return {};
    // Dividing by the summed alpha undoes the premultiplication. The alpha is divided by the whole
    // area, so whatever lies beyond the bitmap counts as clear: an area half outside an opaque
    // bitmap gets 0.5.
    return Pixel::From({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 255 / (area.Size().x * area.Size().y)});
}

GlyphPicture DrawScaledBitmap(const FT_GlyphSlotRec& slot, float scale) {
    const glm::ivec2 size(glm::ceil(Vec2(slot.bitmap.width, slot.bitmap.rows) * scale));
    const glm::ivec2 corner(glm::round(Vec2(slot.bitmap_left, slot.bitmap_top) * scale));
    GlyphPicture picture = BlankPicture(corner.x, corner.y, size.x, size.y);
    // At least a pixel wide, which blends neighbours when the picture is enlarged.
    const float reach = std::max(1.0f, 1 / scale) / 2;
    auto pixel = picture.pixels.begin();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2 middle = (Vec2(x, y) + 0.5f) / scale;
            *pixel++ = Average(slot.bitmap, {middle - reach, middle + reach});
        }
    }
    return picture;
}

}  // namespace

// The order of the members matters, since they are destroyed from the last to the first: the face
// must go before its library, and both readers before the mapped file, whose bytes FreeType does
// not copy.
struct Typeface::Handles {
    Fit fit;
    Owned<hb_blob_t, hb_blob_destroy> file;
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec, FT_Done_Face> face;
    float emsPerUnit = 0;
};

Typeface& Typeface::Get(Face face) {
    static std::array<std::optional<Typeface>, kFits.size()> opened;
    std::optional<Typeface>& typeface = opened[static_cast<std::size_t>(face)];
    // If the constructor throws, the slot stays empty and the next call tries again. References
    // stay valid, since the array never moves its elements.
    return typeface ? *typeface : typeface.emplace(face);
}

Face Typeface::CjkFaceOf(std::string_view language) {
    if (language.starts_with("ko")) return Face::Korean;
    // Must come before the general "zh" test, which would also take "zh-TW" and "zh-HK".
    if (language == "zh-Hant" || language.starts_with("zh-TW") || language.starts_with("zh-HK")) {
        return Face::TraditionalChinese;
    }
    if (language.starts_with("zh")) return Face::SimplifiedChinese;
    return Face::Japanese;
}

Face Typeface::Cjk() { return cjk; }

void Typeface::SetLanguage(std::string_view language) { cjk = CjkFaceOf(language); }

Typeface::Typeface(Face face) : handles(std::make_unique<Handles>()) {
    handles->fit = kFits[static_cast<std::size_t>(face)];
    // Mapped rather than read: the emoji are 10 MB, of which a game shows a few.
    handles->file.reset(hb_blob_create_from_file(Resources::Find(handles->fit.file).value_or("").c_str()));
    unsigned length = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(handles->file.get(), &length));

    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    FT_Init_FreeType(&library);
    handles->library.reset(library);
    // A file that cannot be opened gives an empty blob, hence the test of the length.
    if (length == 0 || FT_New_Memory_Face(library, bytes, length, handles->fit.index, &outlines) != 0) {
        throw std::runtime_error(fmt::format("The font {} is missing or broken", handles->fit.file));
    }
    handles->face.reset(outlines);

    // May be released at the end of the constructor, because the font made from it holds a
    // reference of its own.
    const Owned<hb_face_t, hb_face_destroy> tables(
        hb_face_create(handles->file.get(), static_cast<unsigned>(handles->fit.index)));
    handles->shaper.reset(hb_font_create(tables.get()));
    // The shaper's default scale is the font's own units, so this one factor takes them to fitted
    // ems. With 1000 units per em and a scale of 0.9, an advance of 500 becomes 0.45.
    handles->emsPerUnit = handles->fit.scale / static_cast<float>(hb_face_get_upem(tables.get()));
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t code) const { return FT_Get_Char_Index(handles->face.get(), code) != 0; }

std::vector<ShapedGlyph> Typeface::Shape(std::span<const char32_t> codes, bool bold) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    const std::vector<hb_codepoint_t> input(codes.begin(), codes.end());
    hb_buffer_add_codepoints(buffer.get(), input.data(), static_cast<int>(input.size()), 0, -1);
    // A fixed language, since the default comes from the locale and would move letters from one machine to the next.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    // Fills in the script and direction from the characters. It leaves a language that is already
    // set, so it has to come after the line above.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(handles->shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const Fit& fit = handles->fit;
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        float advance = static_cast<float>(places[i].x_advance) * handles->emsPerUnit;
        // Marks without an advance get no tracking, so they stay on their letter and LineEnd still
        // knows them by their zero.
        if (advance > 0) advance += fit.tracking + (bold ? kBoldWeight : 0);
        const Vec2 offset = Vec2(places[i].x_offset, places[i].y_offset) * handles->emsPerUnit + Vec2(0, fit.raise);
        // The cluster is an index into `codes`, since HarfBuzz numbers the code points as they are
        // added. The glyphs of one cluster share it.
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, advance, offset});
    }
    return glyphs;
}

// Shapes the name and sees whether it merges: "play_arrow" goes in as ten letters and must come
// out as one glyph. The character map is then searched for a private use character with that
// glyph. Nothing is returned if either step fails.
std::optional<char32_t> Typeface::Ligature(std::string_view name) const {
    const std::vector<ShapedGlyph> glyphs = Shape(std::u32string(name.begin(), name.end()), false);
    if (glyphs.size() != 1) return {};
    FT_Face face = handles->face.get();
    FT_UInt id = 0;
    for (FT_ULong code = FT_Get_First_Char(face, &id); id != 0; code = FT_Get_Next_Char(face, code, &id)) {
        if (id == glyphs[0].id && Utf8::IsPrivateUse(static_cast<char32_t>(code))) return static_cast<char32_t>(code);
    }
    return {};
}

GlyphPicture Typeface::Draw(const GlyphRequest& request) const {
    FT_Face face = handles->face.get();
    // The request counts in quarter pixels, as its shift and outline do: a size of 130 is 32.5
    // pixels.
    const float pixels = static_cast<float>(request.size) / 4;
    if (!FT_IS_SCALABLE(face)) {
        // Bitmap fonts are drawn from their first strike; bold, shift and outline have no effect
        // on them.
        if (FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, request.id, FT_LOAD_COLOR) != 0) return {};
        if (face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
        return DrawScaledBitmap(*face->glyph, pixels * handles->fit.scale / face->size->metrics.y_ppem);
    }

    // Scaled here, because some fonts would have their size rounded to whole pixels.
    if (FT_Load_Glyph(face, request.id, FT_LOAD_NO_SCALE) != 0 || face->glyph->outline.n_points == 0) return {};
    FT_Outline& shape = face->glyph->outline;
    // A 16.16 factor from font units to 64ths of a pixel. At 32 pixels and 0.001 ems per unit it
    // is 2.048, so a coordinate of 500 becomes 1024, or 16 pixels.
    const auto scale = static_cast<FT_Fixed>(pixels * handles->emsPerUnit * 64 * 0x10000);
    const FT_Matrix toPixels{scale, 0, 0, scale};
    FT_Outline_Transform(&shape, &toPixels);
    const auto weight =
        static_cast<FT_Pos>((handles->fit.addedWeight + (request.bold ? kBoldWeight : 0)) * pixels * 64);
    if (weight > 0) FT_Outline_Embolden(&shape, weight);
    // Emboldening grows the outline to the right and upwards. Half of it is taken back vertically,
    // to keep the glyph centred at its height; the width is matched by the wider advance from
    // Shape.
    FT_Outline_Translate(&shape, request.shift * 16, -weight / 2);
    return DrawOutline(handles->library.get(), shape, request.outline * 16);
}

}  // namespace kb
