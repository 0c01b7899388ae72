/*
 * Builds keyframed clips and plays them onto a tree of transforms. Pose entries and key lists are
 * sorted into one track for each path and kind, with all values packed as Vec4. Apply samples each
 * track at a time in seconds and writes the result to the transform that its path resolves to.
 */
#include "engine/anim/clip.h"

namespace kb {

Pose& Pose::Move(std::string path, Vec3 position) {
    entries.push_back({std::move(path), Kind::Position, Packed(position)});
    return *this;
}

// Kept as degrees until after interpolation, so a turn from 0 to 360 passes through every angle,
// where quaternions would see no change.
Pose& Pose::Turn(std::string path, Vec3 degrees) {
    entries.push_back({std::move(path), Kind::Euler, Packed(degrees)});
    return *this;
}

Pose& Pose::Orient(std::string path, Quat rotation) {
    entries.push_back({std::move(path), Kind::Rotation, Packed(rotation)});
    return *this;
}

Pose& Pose::Scale(std::string path, Vec3 scale) {
    entries.push_back({std::move(path), Kind::Scale, Packed(scale)});
    return *this;
}

// The track must have at least one key, which Apply checks. Before the first key its value holds,
// and after the last key the last one does.
Vec4 Clip::Track::Sample(float seconds) const {
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Keyframe<Vec4>::time);
    Vec4 value = next == keys.begin() ? next->value : next[-1].value;
    if (next != keys.begin() && next != keys.end()) {
        // The ease belongs to the key being approached. The two times always differ, since
        // upper_bound puts one after the asked time and the other not.
        const float t = Eased(next->ease, InverseLerp(next[-1].time, next->time, seconds));
        // A quaternion and its negative are the same rotation, so flipping the sign takes the
        // shorter way.
        const bool longWayRound = kind == Kind::Rotation && glm::dot(value, next->value) < 0;
        value = LerpUnclamped(value, longWayRound ? -next->value : next->value, t);
    }
    if (kind == Kind::Euler) return Packed(FromEuler(Vec3(value)));
    // Blending linearly shortens a quaternion, so its unit length is restored.
    return kind == Kind::Rotation ? glm::normalize(value) : value;
}

Clip& Clip::Looping() {
    loops = true;
    return *this;
}

Clip& Clip::Key(float time, const Pose& pose, Ease ease) {
    for (const Pose::Entry& entry : pose.entries) Insert(TrackFor(entry.path, entry.kind), {time, entry.value, ease});
    return *this;
}

Clip& Clip::Add(const std::string& path, Kind kind, const Keyframes<Vec3>& keys) {
    for (const auto& key : keys) Insert(TrackFor(path, kind), {key.time, Packed(key.value), key.ease});
    return *this;
}

Clip::Track& Clip::TrackFor(const std::string& path, Kind kind) {
    for (Track& track : tracks) {
        if (track.kind == kind && track.path == path) return track;
    }
    // The reference holds only until another track is added, which may move them all.
    return tracks.emplace_back(Track{path, kind, {}, {}});
}

void Clip::Insert(Track& track, const Keyframe<Vec4>& key) {
    // Keeps the keys in the time order that Sample searches by. A key at an equal time goes after
    // the earlier one, which makes a jump.
    track.keys.insert(std::ranges::upper_bound(track.keys, key.time, {}, &Keyframe<Vec4>::time), key);
}

float Clip::SecondsAt(float normalizedTime) const {
    // With a length of 2, a normalized time of 1.25 gives 0.5 seconds when looping and 2 when not.
    return length * (loops ? Repeat(normalizedTime, 1) : Clamp01(normalizedTime));
}

Transform* Clip::Resolve(Transform& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* found = root.Find(path);
    return found ? found : root.FindDeep(path);
}

void Clip::Apply(Transform& root, float seconds) const {
    for (const Track& track : tracks) {
        Transform* target = Resolve(root, track.path);
        // A track whose target is not found is skipped and the others still apply.
        if (target && !track.keys.empty()) WriteTrackTarget(track, *target, track.Sample(seconds));
    }
}

Vec4 ReadTrackTarget(const Clip::Track& track, Transform& target) {
    switch (track.kind) {
        case Clip::Kind::Position:
            return Packed(target.LocalPosition());
        case Clip::Kind::Scale:
            return Packed(target.LocalScale());
        case Clip::Kind::Property:
            return track.property->get(target.object);
        // Covers Euler tracks as well: Sample turns their degrees into a quaternion, so both kinds
        // read and write the local rotation.
        default:
            return Packed(target.LocalRotation());
    }
}

// Must mirror ReadTrackTarget, kind by kind, so that a value read can be written back unchanged in
// form.
void WriteTrackTarget(const Clip::Track& track, Transform& target, Vec4 value) {
    switch (track.kind) {
        case Clip::Kind::Position:
            return target.SetLocalPosition(Vec3(value));
        case Clip::Kind::Scale:
            return target.SetLocalScale(Vec3(value));
        case Clip::Kind::Property:
            return track.property->set(target.object, value);
        default:
            return target.SetLocalRotation(Unpacked<Quat>(value));
    }
}

}  // namespace kb
