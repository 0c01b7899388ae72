#pragma once

#include <string>

#include "engine/core/scene_object.h"
#include "engine/platform/device.h"

namespace kb {

class UILocalizedText;
class UISlider;

enum class Quality { Unknown = -1, Low, Normal, High, Ultra };

std::string ToText(Quality quality);

// The graphics quality level: the player's stored choice, or else what the device's memory suggests.
class QualityManager : public Component {
public:
    static inline Handle<QualityManager> instance;
    // A value of the enumeration Quality.
    static inline int quality = -1;
    static inline Event<int> OnQualityChanged;

    static kb::Quality Quality() { return static_cast<kb::Quality>(quality); }
    static void SetQuality(int value);
    static int QualityInt() { return std::clamp(quality, 0, 3); }
    static std::string TAG() { return instance ? "[QualityManager] " : ""; }
    static void AutoCheckQuality();
    static int LevelFor(PlatformKind platform, int systemMemoryMiB, int graphicsMemoryMiB);

    Handle<UILocalizedText> qualityStatus;
    Handle<UISlider> graphicSlider;  // Whole numbers from 0 to 3.

    void UpdateStatus();
    void ValueChanged(float value);

    void WhenCreated() override { instance = this; }
    void BeforeFirstFrame() override;
};

}  // namespace kb
