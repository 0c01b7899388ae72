/*
 * Chooses a graphics level and applies it to render scale, antialiasing and frame rate. At the
 * first frame the level comes from the stored preference or else from memory sizes; SetQuality
 * applies it and raises the event. Later slider moves go through ValueChanged, which also stores
 * the level and refreshes the label. The current level is the static `quality`, which the
 * functions share.
 */
#include "foundation/quality_manager.h"

#include <array>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/per_scene.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "foundation/localized_manager.h"
#include "ui/ui_localized_text.h"
#include "ui/ui_slider.h"

namespace kb {
namespace {

constexpr const char* kPreference = "GraphicManager";

struct Level {
    const char* name;
    float renderScale;
    int frameRate;
    // The least memory that earns the level, in MiB.
    int system, androidGraphics, otherGraphics;
};
// Ordered as the enumeration Quality, because FindLevel uses the level's number as the index.
constexpr std::array<Level, 4> kLevels{{{"Low", 0.85f, 45, 0, 0, 0},
                                        {"Normal", 0.9f, 50, 1024, 512, 100},
                                        {"High", 0.95f, 60, 2048, 768, 200},
                                        {"Ultra", 1, 60, 3072, 1024, 500}}};

const Level* FindLevel(int level) {
    return level >= 0 && level < std::ssize(kLevels) ? &kLevels[static_cast<std::size_t>(level)] : nullptr;
}

const ResetWithScene reset(QualityManager::quality);

}  // namespace

std::string ToText(Quality quality) {
    const int number = static_cast<int>(quality);
    if (const Level* level = FindLevel(number)) return level->name;
    return quality == Quality::Unknown ? "Unknown" : std::to_string(number);
}

void QualityManager::BeforeFirstFrame() {
    Log::Info("ResolutionScalingFixedDPIFactor Default: " + ToText(Graphics::renderScale));
    // -1 stands for no stored choice; a stored number above 3 becomes 3.
    if (const int stored = Preferences::GetInt(kPreference, -1); stored >= 0) {
        SetQuality(std::min(stored, 3));
    } else {
        AutoCheckQuality();
    }
    if (!graphicSlider) return Log::Warning("[QualityManager] graphicSlider NULL");
    // Moved before it is listened to, so that a detected level is not stored as the player's choice.
    graphicSlider->SetValue(static_cast<float>(quality));
    graphicSlider->OnChangedAction(this, [this](float value) { ValueChanged(value); });
    UpdateStatus();
}

void QualityManager::SetQuality(int value) {
    if (value == quality) return;
    quality = value;
    const Level* level = FindLevel(value);
    // A number outside the table still gets a scale, but leaves the frame rate as it was.
    Graphics::renderScale = level ? level->renderScale : 0.95f;
    Graphics::antiAliasing = Quality() >= (Device::hasGraphicsCard ? kb::Quality::Normal : kb::Quality::High);
    if (level) Screen::targetFrameRate = level->frameRate;
    Log::Info("ResolutionScalingFixedDPIFactor: " + ToText(Graphics::renderScale));
    OnQualityChanged.Raise(value);
}

int QualityManager::LevelFor(PlatformKind platform, int systemMemoryMiB, int graphicsMemoryMiB) {
    // From the top down, so the first match is the highest. An Android device with 4096 MiB of
    // system and 600 MiB of graphics memory misses 1024 and 768, passes 512 and gets level 1.
    for (int number = 3; number > 0; --number) {
        const Level& level = *FindLevel(number);
        const int graphics = platform == PlatformKind::Android ? level.androidGraphics : level.otherGraphics;
        if (systemMemoryMiB >= level.system && graphicsMemoryMiB >= graphics) return number;
    }
    return 0;
}

void QualityManager::AutoCheckQuality() {
    SetQuality(LevelFor(Device::Platform(), Device::SystemMemoryMiB(), Device::GraphicsMemoryMiB()));
}

void QualityManager::ValueChanged(float value) {
    SetQuality(static_cast<int>(value));
    UpdateStatus();
    // Stores the clamped number, since a negative one would read as no choice.
    Preferences::SetInt(kPreference, QualityInt());
    Preferences::Save();
}

void QualityManager::UpdateStatus() {
    if (!qualityStatus) return;
    // Without a table there are no entries to look up, so the plain name is shown.
    if (LocalizedManager::localizedData.empty()) return qualityStatus->SetText(ToText(Quality()));
    qualityStatus->SetKey("base_Quality_" + ToText(QualityInt()));
}

}  // namespace kb
