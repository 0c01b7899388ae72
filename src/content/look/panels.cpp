/*
 * Builds the full-size panels that screens and popups live in, and the large pieces that go on
 * them. FadingPanel is the base: it fills the parent and adds a UIAnimation, which the screen,
 * sliding and popup variants then adjust. Popup goes further and sets a card with a column layout
 * and a banner on a PopupPanel.
 */
#include "content/look/panels.h"

#include "content/look/motion.h"
#include "engine/render/particle_system.h"

namespace kb::look {

Panel FadingPanel(RectTransform& parent, std::string name) {
    RectTransform& rect = Area(parent, std::move(name));
    return {rect, rect.object.Add<UIAnimation>()};
}

Panel ScreenPanel(RectTransform& parent, std::string name) {
    const Panel panel = FadingPanel(parent, std::move(name));
    panel.anim.navigation = UIAnimation::NavigationType::Screen;
    return panel;
}

Panel SlidingPanel(RectTransform& parent, std::string name, Edge edge) {
    // The const covers only the references inside Panel, not what they refer to, so the animation
    // can still be changed.
    const Panel panel = FadingPanel(parent, std::move(name));
    panel.anim.animationIn = UIAnimation::Type::SlideIn;
    panel.anim.animationOut = UIAnimation::Type::SlideOut;
    // One edge for both, so the panel leaves the way it came.
    panel.anim.startPos = panel.anim.endPos = edge;
    return panel;
}

Panel PopupPanel(RectTransform& parent, std::string name) {
    const Panel panel = FadingPanel(parent, std::move(name));
    panel.anim.navigation = UIAnimation::NavigationType::Popup;
    panel.anim.timeAnimationIn = 0.18f;
    panel.anim.timeAnimationOut = 0.14f;
    // Added before anything the caller puts on the panel, so that it lies behind the card.
    Dimmer(panel.rect);
    return panel;
}

Dialog Popup(RectTransform& parent, std::string name, const Words& title, const Swatch& swatch, float width) {
    const Panel panel = PopupPanel(parent, std::move(name));
    // Only the card springs up; the dimmer just fades with the panel. The height of 400 is a start
    // that the fitter below replaces, but Card picks its corner radius from it: 44 for any width
    // from 200 up.
    RectTransform& card = Popping(Card(panel.rect, {width, 400})).rect;
    auto& column = card.object.Add<VerticalLayoutGroup>();
    column.spacing = kGap;
    column.padding = {.left = kMargin, .right = kMargin, .top = 80, .bottom = kMargin + kGap};
    card.object.Add<ContentSizeFitter>().fitHeight = true;
    const Tag banner = Over(Anchor::kTop, {0, 2}, Banner(card, title, swatch, width - 216));
    return {card, panel.rect.object, panel.anim, banner.label};
}

ButtonParts CloseButton(RectTransform& card, std::string name) {
    return Over(Anchor::kTopRight, {-12, -8}, IconButton(card, std::move(name), kRed, Art::Cross, 76));
}

Image& Card(RectTransform& parent, Vec2 size, const Swatch& swatch, std::string name) {
    const float radius = std::min(size.x, size.y) < 200 ? 26 : 44;
    Image& card = Skin(Box(parent, std::move(name), size), SlabSprite(swatch, radius));
    // Skin has just turned touches off. A card takes them, so that they do not reach what lies
    // behind it.
    card.takesPointer = true;
    return card;
}

Image& Backdrop(RectTransform& parent, const Swatch& swatch) {
    auto& backdrop = Area(parent, "Backdrop").object.Add<Image>();
    backdrop.sprite = GradientSprite(swatch.light, swatch.dark);
    return backdrop;
}

Image& Dimmer(RectTransform& parent, Color color) { return Tinted(color, Area(parent, "Dimmer").object.Add<Image>()); }

Image& Sunburst(RectTransform& parent, float size, Color color) {
    // At the default 20 degrees a second, a full turn takes 18 seconds.
    return Spinning(Over(Anchor::kCenter, {}, Named("Sunburst", Tinted(color, Picture(parent, Art::Rays, size)))));
}

ParticleLockAt& FlyingCoins(RectTransform& parent) {
    auto& particles = Box(parent, "FlyingCoins", {}).object.Add<ParticleSystem>();
    particles.overInterface = particles.realTime = true;
    // In the emitter's space, speeds and sizes are canvas units.
    particles.worldSpace = particles.playWhenEnabled = false;
    // Drawn at 64, above the largest start size of 56, so the coin is scaled down and not up.
    particles.sprite = ArtSprite(Art::Coin, 64);
    particles.shape = ParticleSystem::Shape::Circle;
    particles.radius = 24;
    particles.duration = 0.35f;
    particles.maxParticles = 48;
    particles.startLifetime = 1.1f;
    particles.startSpeed = {200, 620};
    particles.startSize = {40, 56};
    particles.drag = 4;
    // The caller steers the coins through this component, and reaches the particle system by its
    // `particle` handle.
    auto& coins = particles.object.Add<ParticleLockAt>();
    coins.particle = particles;
    coins.lockAtTime = 0.7f;
    coins.distanceToKill = 12;
    return coins;
}

}  // namespace kb::look
