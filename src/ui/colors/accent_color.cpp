/*
 * Paints registered images and texts in the shared accent and repaints them when it changes.
 * UIAccentColor finds the graphics on its object, then enrols them in the manager's static lists.
 * Those lists work without a manager instance, in which case the defaults are used, but the
 * setters then do nothing.
 */
#include "ui/colors/accent_color.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/log.h"
#include "engine/core/per_scene.h"
#include "foundation/color_extend.h"

namespace kb {
namespace {

const ResetWithScene reset(UIAccentColorManager::images, UIAccentColorManager::texts);

// With a gradient the graphic turns white and `alpha` is not used. Otherwise 200 becomes 200 /
// 255, about 0.78.
void Apply(const SetColor& record) {
    if (!record.graphic) return;
    const float alpha = static_cast<float>(record.alpha) / 255;
    record.graphic->color = record.gradient ? kWhite : UIAccentColorManager::AccentColor().WithAlpha(alpha);
    if (record.gradient) record.gradient->effectGradient = UIAccentColorManager::AccentGradient();
}

// A graphic enrolled twice keeps its first alpha and gradient. Painting at once spares late
// arrivals the wait for the next UpdateColor.
void Enrol(std::vector<SetColor>& list, const SetColor& record) {
    if (!record.graphic || std::ranges::count(list, record.graphic, &SetColor::graphic) > 0) return;
    Apply(list.emplace_back(record));
}

}  // namespace

Color UIAccentColorManager::AccentColor() {
    return instance && instance->accentColor != kClear ? instance->accentColor : kDefaultColor;
}

void UIAccentColorManager::SetAccentColor(Color value) {
    // std::exchange stores the value and returns the old one, so setting the same colour again
    // repaints nothing.
    if (instance && value != kClear && std::exchange(instance->accentColor, value) != value) UpdateColor();
}

Gradient UIAccentColorManager::AccentGradient() {
    return instance && !instance->accentGradient.colorKeys.empty() ? instance->accentGradient : UIGradient::Default();
}

void UIAccentColorManager::SetAccentGradient(const Gradient& value) {
    if (!instance || value.colorKeys.empty()) return;
    instance->accentGradient = value;
    UpdateColor();
}

void UIAccentColorManager::Add(Handle<Text> text, int alpha, Handle<UIGradient> gradient) {
    Enrol(texts, {text, alpha, gradient});
}

void UIAccentColorManager::Add(Handle<Image> image, int alpha, Handle<UIGradient> gradient) {
    Enrol(images, {image, alpha, gradient});
}

void UIAccentColorManager::UpdateColor() {
    Log::Info(fmt::format("UpdateColor - images: {} - texts: {}", images.size(), texts.size()));
    std::ranges::for_each(images, Apply);
    std::ranges::for_each(texts, Apply);
}

std::string UIAccentColorManager::AccentToString(const std::string& text, int alpha) {
    // The colour is fixed in the returned string, which must be built again after the accent
    // changes.
    return fmt::format("<color=#{}>{}</color>", ColorExtend::ConverterColor(AccentColor(), alpha), text);
}

// Handles that are already set win over what the object carries.
void UIAccentColor::WhenCreated() {
    if (!text) text = object.Get<Text>();
    if (!image) image = object.Get<Image>();
    if (!gradient) gradient = object.Get<UIGradient>();
}

// An object may have only one of the two; Enrol drops the empty handle.
void UIAccentColor::BeforeFirstFrame() {
    UIAccentColorManager::Add(text, alpha);
    UIAccentColorManager::Add(image, alpha, gradient);
}

}  // namespace kb
