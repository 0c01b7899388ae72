#pragma once

#include <functional>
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

// Every animated value travels as four floats.
inline Vec4 Packed(float value) { return {value, 0, 0, 0}; }
inline Vec4 Packed(Vec2 value) { return {value, 0, 0}; }
inline Vec4 Packed(Vec3 value) { return {value, 0}; }
inline Vec4 Packed(Color value) { return {value.r, value.g, value.b, value.a}; }
inline Vec4 Packed(Quat value) { return {value.x, value.y, value.z, value.w}; }
template <class Value>
Value Unpacked(Vec4 value) {
    if constexpr (std::same_as<Value, float>) {
        return value.x;
    } else if constexpr (std::same_as<Value, Color>) {
        return {value.x, value.y, value.z, value.w};
    } else if constexpr (std::same_as<Value, Quat>) {
        return {value.w, value.x, value.y, value.z};
    } else {
        return Value(value);
    }
}

// A float, vector or colour of a component that clips can key. Properties of one name are the same property.
template <class Value>
struct Property {
    // Property<float>("alpha", &CanvasGroup::alpha)
    template <class T>
    Property(std::string propertyName, Value T::*field)
        : Property(
              std::move(propertyName), [field](SceneObject& o) { return Owner<T>(o).*field; },
              [field](SceneObject& o, Value value) { Owner<T>(o).*field = value; }) {}
    // Property<Color>("tint", &Graphic::Tint, &Graphic::SetTint)
    template <class T, class Got, class Given>
    Property(std::string propertyName, Got (T::*getter)() const, void (T::*setter)(Given))
        : Property(
              std::move(propertyName), [getter](SceneObject& o) { return (Owner<T>(o).*getter)(); },
              [setter](SceneObject& o, Value value) { (Owner<T>(o).*setter)(value); }) {}
    Property(std::string propertyName, std::function<Value(SceneObject&)> getter,
             std::function<void(SceneObject&, Value)> setter)
        : name(std::move(propertyName)), get(std::move(getter)), set(std::move(setter)) {}

    std::string name;
    std::function<Value(SceneObject&)> get;
    std::function<void(SceneObject&, Value)> set;

private:
    template <class T>
    static T& Owner(SceneObject& object) {
        return *Handle<T>(object.Get<T>());
    }
};

// Local placements of several objects at one moment:  Pose().Turn("Arm", {-90, 0, 0}).Move("Hips", {0, 0.6f, 0})
class Pose {
public:
    Pose& Move(std::string path, Vec3 position);
    Pose& Turn(std::string path, Vec3 degrees);
    Pose& Orient(std::string path, Quat rotation);
    Pose& Scale(std::string path, Vec3 scale);

private:
    friend class Clip;
    enum class Kind { Position, Euler, Rotation, Scale, Property };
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
        std::shared_ptr<const Property<Vec4>> property;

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
    template <class Value>
    Clip& Animate(const std::string& path, const Property<Value>& property, const Keyframes<Value>& keys) {
        tracks.push_back({path, Kind::Property, {}, {}});
        tracks.back().property = std::make_shared<Property<Vec4>>(
            property.name, [get = property.get](SceneObject& o) { return Packed(get(o)); },
            [set = property.set](SceneObject& o, Vec4 value) { set(o, Unpacked<Value>(value)); });
        for (const auto& key : keys) Insert(tracks.back(), {key.time, Packed(key.value), key.ease});
        return *this;
    }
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
