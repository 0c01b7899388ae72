/*
 * Draws the icons from simple figures, which are joined with |, cut with & and -, and filled one
 * over another, so later fills cover earlier ones. PaintArt picks the painter for an Art value.
 * The space runs from about -1 to 1 with the origin in the middle and y upward. Solid gives the
 * coloured icons their common outline and shading; those from Circle to Sparkle do without it and
 * are plain white.
 */
#include "content/look/art.h"

namespace kb::look {
namespace {

using F = Figure;

// Added outside the figure: a disc of 0.86 reaches 0.95 with its outline, so figures need to leave
// that much room.
constexpr float kInkWidth = 0.09f;
constexpr Color kShine = kWhite.WithAlpha(0.75f);

// An outlined shape that is lit from above and shaded along its underside.
void Solid(Sketch& sketch, const Figure& figure, const Swatch& swatch) {
    // The order makes the effect: the grown ink shows only as a rim, and the dark fill only where
    // the lit face leaves it bare.
    sketch.Fill(figure.Grown(kInkWidth), kInk);
    sketch.Fill(figure, swatch.dark);
    // Cutting the figure with a copy of itself moved up by 0.11 leaves a dark strip of that height
    // along the underside.
    sketch.Fill(figure & figure.Moved({0, 0.11f}), swatch.light, swatch.base, 0.6f);
}

// Stands for everything from y upward: a box with half-sizes of 2 whose lower edge is at y.
Figure Above(float y) { return F::Box({0, y + 2}, {2, 2}, 0); }

// Growing a thinner star rounds its points. All measures scale with `size`, and the points reach
// 0.9 of it.
Figure FatStar(float size) { return F::Star(5, 0.78f * size, 0.4f * size).Grown(0.12f * size); }

void Coin(Sketch& s) {
    Solid(s, F::Disc({}, 0.86f), kYellow);
    s.Fill(F::Disc({0, 0.04f}, 0.6f), Color::Hex(0xE88C12), Color::Hex(0xFFB01C), 0.6f);
    // Lies 0.07 below the light star and shows under it as its thickness.
    s.Fill(FatStar(0.5f).Moved({0, -0.03f}), kYellow.dark);
    s.Fill(FatStar(0.5f).Moved({0, 0.04f}), Color::Hex(0xFFFAB8), kYellow.light, 0.4f);
    // Moved up first and turned after, so it slides round the coin's middle and follows the rim.
    // The heart's shine is turned first and only tilts in place.
    s.Fill(F::Oval({0, 0.74f}, {0.2f, 0.055f}).Turned(40), kShine);
}

void Star(Sketch& s) {
    // The star reaches 0.9 above its centre but about 0.75 below, so moving it down makes it look
    // centred.
    Solid(s, FatStar(1).Moved({0, -0.06f}), kYellow);
    s.Fill(F::Stroke({{-0.02f, 0.58f}, {-0.15f, 0.3f}}, 0.055f), kShine);
}

// The same shape and offset as Star, so one can take the other's place without a jump.
void EmptyStar(Sketch& s) { Solid(s, FatStar(1).Moved({0, -0.06f}), kSlate); }

void Heart(Sketch& s) {
    const Figure tip = F::Polygon({{-0.62f, 0.04f}, {0.62f, 0.04f}, {0, -0.64f}}).Grown(0.13f);
    // Lobes and tip are joined before Solid, so one outline runs round the whole heart.
    Solid(s, F::Disc({0.39f, 0.28f}, 0.47f).Mirrored() | tip, kRed);
    s.Fill(F::Oval({}, {0.18f, 0.1f}).Turned(40).Moved({-0.5f, 0.46f}), kShine);
}

void Shield(Sketch& s) {
    // Mirrored repeats the right half on the left. The circle reaches x = 0.75 and crosses the
    // middle at y = -0.86, which gives curved sides that meet in a point.
    const Figure sides = F::Disc({-0.45f, 0.25f}, 1.2f).Mirrored();
    const Figure plate = sides & F::Polygon({{0, 0.86f}, {1, 0.52f}, {1, -1}, {-1, -1}, {-1, 0.52f}});
    Solid(s, plate, kSnow);
    s.Fill(plate.Grown(-0.16f), kBlue.light, kBlue.base, 0.6f);
    // A half-plane turned on its side darkens one half of the face.
    s.Fill(plate.Grown(-0.16f) & Above(0).Turned(-90), kBlue.base, kBlue.dark, 0.8f);
}

void Sword(Sketch& s) {
    // The parts are drawn upright and turned by the same angle, so they stay in line. A tip at 1.1
    // fits because the turn brings it to 0.78 on both axes.
    const Figure blade = F::Polygon({{0, 1.1f}, {0.22f, 0.8f}, {0.18f, -0.3f}, {-0.18f, -0.3f}, {-0.22f, 0.8f}});
    Solid(s, blade.Grown(0.03f).Turned(-45), kSnow);
    s.Fill(F::Stroke({{0, 0.75f}, {0, -0.3f}}, 0.035f).Turned(-45), kSnow.dark);
    Solid(s, F::Stroke({{0, -0.4f}, {0, -0.9f}}, 0.11f).Turned(-45), kOrange);
    Solid(s, F::Stroke({{-0.38f, -0.38f}, {0.38f, -0.38f}}, 0.12f).Turned(-45), kYellow);
    Solid(s, F::Disc({0, -0.95f}, 0.17f).Turned(-45), kYellow);
}

void Bolt(Sketch& s) {
    const Figure bolt = F::Polygon({{-0.18f, 0.8f},
                                    {0.42f, 0.8f},
                                    {0.14f, 0.22f},
                                    {0.56f, 0.22f},
                                    {-0.26f, -0.82f},
                                    {-0.08f, -0.14f},
                                    {-0.52f, -0.14f}});
    Solid(s, bolt.Grown(0.06f), kYellow);
}

void Glove(Sketch& s) {
    Solid(s, F::Box({0.08f, 0.2f}, {0.62f, 0.64f}, 0.5f).Turned(-15), kRed);
    // A Solid of its own puts an ink line between thumb and fist, which a joined figure would not
    // have.
    Solid(s, F::Stroke({{-0.55f, 0.08f}, {-0.36f, -0.22f}}, 0.24f).Turned(-15), kRed);
    Solid(s, F::Box({0.04f, -0.6f}, {0.44f, 0.18f}, 0.1f).Turned(-15), kSnow);
    s.Fill(F::Oval({0.05f, 0.62f}, {0.24f, 0.09f}), kShine);
}

void Skull(Sketch& s) {
    Solid(s, F::Oval({0, 0.17f}, {0.8f, 0.68f}) | F::Box({0, -0.48f}, {0.46f, 0.35f}, 0.16f), kSnow);
    s.Fill(F::Disc({0.33f, 0.08f}, 0.22f).Mirrored(), kInk);
    // A star of three points with an inner radius half the outer is a plain triangle. Video and
    // Warning use this too.
    s.Fill(F::Star(3, 0.07f, 0.035f).Grown(0.04f).Moved({0, -0.25f}), kInk);
    s.Fill(F::Stroke({{0.16f, -0.58f}, {0.16f, -0.84f}}, 0.04f).Mirrored(), kInk);
}

void Crown(Sketch& s) {
    // Only the right half counts. The outline runs on to x = -0.1 so that its left edge lies
    // beyond the mirror line and leaves no seam.
    const Figure body =
        F::Polygon({{-0.1f, -0.58f}, {0.56f, -0.58f}, {0.72f, 0.3f}, {0.32f, -0.02f}, {0, 0.52f}, {-0.1f, 0}});
    Solid(s, (body.Grown(0.07f) | F::Disc({0.72f, 0.36f}, 0.16f) | F::Disc({0, 0.6f}, 0.18f)).Mirrored(), kYellow);
    s.Fill(F::Disc({0, -0.24f}, 0.16f), kRed.base);
    s.Fill(F::Disc({0.39f, -0.3f}, 0.09f).Mirrored(), kBlue.base);
}

void Trophy(Sketch& s) {
    // The handles are whole rings, painted first so that the cup hides their inner parts.
    Solid(s, F::Disc({0.56f, 0.4f}, 0.26f).Edge(0.06f).Mirrored(), kYellow);
    // The oval would rise to 1.35; the box cuts it flat at 0.82 for the rim.
    const Figure cup = F::Oval({0, 0.55f}, {0.58f, 0.8f}) & F::Box({}, {1, 0.82f}, 0);
    Solid(s, cup | F::Box({0, -0.4f}, {0.12f, 0.3f}, 0), kYellow);
    Solid(s, F::Box({0, -0.7f}, {0.46f, 0.15f}, 0.08f), kOrange);
    s.Fill(FatStar(0.32f).Moved({0, 0.36f}), kWhite);
}

void Gift(Sketch& s) {
    Solid(s, F::Oval({}, {0.3f, 0.18f}).Turned(30).Moved({0.3f, 0.62f}).Mirrored(), kYellow);
    Solid(s, F::Box({0, -0.38f}, {0.66f, 0.46f}, 0.12f), kPink);
    s.Fill(F::Box({0, -0.38f}, {0.15f, 0.46f}, 0), kYellow.base);
    Solid(s, F::Box({0, 0.24f}, {0.8f, 0.2f}, 0.1f), kPink);
    // The lid has covered the top of the ribbon, so it is painted again here, lighter.
    s.Fill(F::Box({0, 0.24f}, {0.18f, 0.2f}, 0), kYellow.light);
}

void Padlock(Sketch& s, const Figure& shackle, const Swatch& body) {
    // Comes before the body, which hides the lower end of the loop.
    Solid(s, shackle, kSnow);
    Solid(s, F::Box({0, -0.34f}, {0.68f, 0.5f}, 0.2f), body);
    s.Fill(F::Disc({0, -0.22f}, 0.15f) | F::Stroke({{0, -0.25f}, {0, -0.5f}}, 0.07f), kInk);
}

// The corner radius equals the half-width, so the top is a half circle.
Figure Shackle() { return F::Box({0, 0.2f}, {0.36f, 0.56f}, 0.36f).Edge(0.1f); }

void Lock(Sketch& s) { Padlock(s, Shackle(), kYellow); }

// The box removes one leg of the loop. Since the body reaches up to 0.16, the gap shows from there
// to 0.46.
void OpenLock(Sketch& s) { Padlock(s, Shackle() - F::Box({0.4f, 0.1f}, {0.3f, 0.36f}, 0), kGreen); }

void Video(Sketch& s) {
    Solid(s, F::Box({}, {0.86f, 0.66f}, 0.24f), kSnow);
    s.Fill(F::Star(3, 0.32f, 0.16f).Grown(0.08f).Turned(-90).Moved({-0.04f, 0.04f}), kPurple.base, kPurple.dark, 0.5f);
}

void Tick(Sketch& s) {
    Solid(s, F::Disc({}, 0.86f), kGreen);
    const Figure tick = F::Stroke({{-0.38f, 0.04f}, {-0.1f, -0.25f}, {0.4f, 0.32f}}, 0.13f);
    s.Fill(tick.Moved({0, -0.07f}), kGreen.dark);
    s.Fill(tick, kWhite);
}

void ArrowUp(Sketch& s) {
    const Figure head = F::Polygon({{0, 0.74f}, {0.66f, 0.02f}, {-0.66f, 0.02f}}).Grown(0.12f);
    Solid(s, head | F::Box({0, -0.36f}, {0.36f, 0.48f}, 0.14f), kGreen);
}

void Hand(Sketch& s) {
    const Figure forefinger = F::Stroke({{-0.2f, 0.7f}, {-0.2f, -0.2f}}, 0.17f);
    const Figure thumb = F::Stroke({{-0.62f, -0.1f}, {-0.25f, -0.52f}}, 0.16f);
    const Figure knuckles =
        F::Disc({0.1f, 0.12f}, 0.17f) | F::Disc({0.36f, 0.05f}, 0.17f) | F::Disc({0.58f, -0.06f}, 0.15f);
    Solid(s, forefinger | thumb | knuckles | F::Box({0.18f, -0.36f}, {0.55f, 0.48f}, 0.36f), kSnow);
    // The joined figure has no lines inside, so these two part the fingers again.
    s.Fill(F::Stroke({{-0.03f, 0.2f}, {-0.03f, -0.05f}}, 0.03f) | F::Stroke({{0.24f, 0.16f}, {0.24f, -0.1f}}, 0.03f),
           kSnow.dark);
}

void Info(Sketch& s) {
    Solid(s, F::Disc({}, 0.86f), kBlue);
    s.Fill(F::Disc({0, 0.44f}, 0.15f) | F::Stroke({{0, 0.04f}, {0, -0.38f}}, 0.13f), kWhite);
}

void Warning(Sketch& s) {
    // The triangle reaches 0.97 up and 0.59 down from its centre, and the shift nearly evens that
    // out.
    Solid(s, F::Star(3, 0.76f, 0.38f).Grown(0.21f).Moved({0, -0.17f}), kRed);
    s.Fill(F::Disc({0, -0.42f}, 0.12f) | F::Stroke({{0, 0.32f}, {0, -0.08f}}, 0.11f), kWhite);
}

void Bulb(Sketch& s) {
    Solid(s, F::Box({0, -0.62f}, {0.26f, 0.24f}, 0.14f), kSlate);
    Solid(s, F::Disc({0, 0.27f}, 0.6f) | F::Box({0, -0.2f}, {0.3f, 0.28f}, 0.1f), kYellow);
    s.Fill(F::Oval({}, {0.2f, 0.1f}).Turned(45).Moved({-0.25f, 0.54f}), kShine);
}

void Hourglass(Sketch& s) {
    // The two ovals overlap by only 0.1 in height, which leaves a neck about 0.37 wide.
    const Figure glass =
        (F::Oval({0, 0.55f}, {0.46f, 0.6f}) | F::Oval({0, -0.55f}, {0.46f, 0.6f})) & F::Box({}, {1, 0.7f}, 0);
    Solid(s, glass, kSnow);
    // Shrinking the glass keeps the sand off its walls. The box is the sand still above, the disc
    // the heap below.
    s.Fill(glass.Grown(-0.07f) & (F::Box({0, 0.15f}, {1, 0.2f}, 0) | F::Disc({0, -0.8f}, 0.5f)), kYellow.base);
    Solid(s, F::Stroke({{-0.5f, 0.74f}, {0.5f, 0.74f}}, 0.11f) | F::Stroke({{-0.5f, -0.74f}, {0.5f, -0.74f}}, 0.11f),
          kOrange);
}

void Cross(Sketch& s) {
    // As Mirrored repeats only the right half, the first stroke gives just the two upper arms and
    // the second adds the lower ones.
    Solid(s,
          F::Stroke({{-0.48f, -0.48f}, {0.48f, 0.48f}}, 0.21f).Mirrored() |
              F::Stroke({{0, 0}, {0.48f, -0.48f}}, 0.21f).Mirrored(),
          kSnow);
}

void Check(Sketch& s) { Solid(s, F::Stroke({{-0.62f, 0}, {-0.2f, -0.44f}, {0.62f, 0.46f}}, 0.22f), kSnow); }

void Circle(Sketch& s) { s.Fill(F::Disc({}, 0.98f), kWhite); }

void Ring(Sketch& s) { s.Fill(F::Disc({}, 0.87f).Edge(0.11f), kWhite); }

// Fades from 1 in the middle through 0.5 at half the radius to 0 at the edge, and stays 0 beyond,
// as smoothstep clamps.
float Falloff(Vec2 p) { return glm::smoothstep(0.0f, 1.0f, 1 - glm::length(p)); }

void Glow(Sketch& s) {
    s.Paint([](Vec2 p) { return kWhite.WithAlpha(Falloff(p)); });
}

void Rays(Sketch& s) {
    s.Paint([](Vec2 p) {
        // The cosine peaks twelve times in a turn, once for each beam. Multiplying by the distance
        // keeps the beams' edges equally soft all the way out and blends them to an even half in
        // the middle.
        const float beam = Clamp01(0.5f + std::cos(12 * std::atan2(p.y, p.x)) * glm::length(p) * 5);
        // Full strength up to about 0.29 from the middle, then fading to nothing at 1.
        return kWhite.WithAlpha(beam * Clamp01(1.4f * (1 - glm::length(p))));
    });
}

void Sparkle(Sketch& s) { s.Fill(F::Star(4, 0.92f, 0.25f).Grown(0.04f), kWhite); }

}  // namespace

void PaintArt(Sketch& sketch, Art art) {
    // The order must be that of the Art values, which serve as indexes. The assertion below checks
    // only the number of painters, so two swapped names would still compile and draw the wrong
    // icons.
    constexpr std::array painters = {Coin,    Star,  EmptyStar, Heart,   Shield, Sword,     Bolt,  Glove,
                                     Skull,   Crown, Trophy,    Gift,    Lock,   OpenLock,  Video, Tick,
                                     ArrowUp, Hand,  Info,      Warning, Bulb,   Hourglass, Cross, Check,
                                     Circle,  Ring,  Glow,      Rays,    Sparkle};
    static_assert(painters.size() == static_cast<std::size_t>(Art::Count));
    // A value outside the list, Art::Count included, makes `at` throw.
    painters.at(static_cast<std::size_t>(art))(sketch);
}

}  // namespace kb::look
