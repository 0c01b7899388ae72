#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/tween/ease.h"

namespace kb {

// A value at a time in seconds. The ease shapes the way to this key from the one before.
template <class Value>
struct Keyframe {
    float time = 0;
    Value value{};
    Ease ease = Ease::InOutSine;
};
template <class Value>
using Keyframes = std::vector<Keyframe<Value>>;

// Every keyed value travels as four floats: a vector with a 0 after it, or a rotation as x, y, z, w.
inline Vec4 Packed(Vec3 value) { return {value, 0}; }
inline Vec4 Packed(Quat value) { return {value.x, value.y, value.z, value.w}; }
inline Quat UnpackedRotation(Vec4 value) { return {value.w, value.x, value.y, value.z}; }

// Local placements of several objects at one moment:  Pose().Turn("Arm", {-90, 0, 0}).Move("Hips", {0, 0.6f, 0})
class Pose {
public:
    Pose& Move(std::string path, Vec3 position);
    Pose& Turn(std::string path, Vec3 degrees);
    Pose& Orient(std::string path, Quat rotation);
    Pose& Scale(std::string path, Vec3 scale);

private:
    friend class Clip;
    enum class Kind { Position, Euler, Rotation, Scale };
    struct Entry {
        std::string path;
        Kind kind;
        Vec4 value;
    };
    std::vector<Entry> entries;
};

// Keyed motion of the objects under an animator. A path is "" for the animator's own object, "a/b", or the name of any
// descendant; a path that names nothing is skipped. What the playing clips do not key returns to its authored value.
//     Clip("Pulse", 0.6f).Looping().Scale("", {{0, Vec3{1}}, {0.3f, Vec3{1.1f}}, {0.6f, Vec3{1}}}).Share()
class Clip {
public:
    using Kind = Pose::Kind;
    struct Track {
        std::string path;
        Kind kind = Kind::Position;
        Keyframes<Vec4> keys;

        // Both kinds of turn come out as a packed rotation.
        Vec4 Sample(float seconds) const;
    };

    // The name is also the slot by which the clip can be overridden.
    Clip(std::string clipName, float seconds) : name(std::move(clipName)), length(seconds) {}

    Clip& Looping();
    Clip& Key(float time, const Pose& pose, Ease ease = Ease::InOutSine);
    Clip& Move(const std::string& path, const Keyframes<Vec3>& keys) { return Add(path, Kind::Position, keys); }
    // Euler angles are blended as numbers, so 0 to 360 is a whole turn.
    Clip& Turn(const std::string& path, const Keyframes<Vec3>& keys) { return Add(path, Kind::Euler, keys); }
    Clip& Scale(const std::string& path, const Keyframes<Vec3>& keys) { return Add(path, Kind::Scale, keys); }
    std::shared_ptr<const Clip> Share() const { return std::make_shared<const Clip>(*this); }

    const std::vector<Track>& Tracks() const { return tracks; }
    // Wraps for a loop, and otherwise holds the end.
    float SecondsAt(float normalizedTime) const;
    // Poses a tree without an animator, for a still picture.
    void Apply(Transform& root, float seconds) const;
    static Transform* Resolve(Transform& root, const std::string& path);

    std::string name;
    float length;
    bool loops = false;

private:
    Clip& Add(const std::string& path, Kind kind, const Keyframes<Vec3>& keys);
    Track& TrackFor(const std::string& path, Kind kind);
    static void Insert(Track& track, const Keyframe<Vec4>& key);

    std::vector<Track> tracks;
};

using ClipRef = std::shared_ptr<const Clip>;

// Reads and writes what a track keys, in the form that Track::Sample gives.
Vec4 ReadTrackTarget(const Clip::Track& track, Transform& target);
void WriteTrackTarget(const Clip::Track& track, Transform& target, Vec4 value);

}  // namespace kb
