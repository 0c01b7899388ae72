/*
 * Blends clips channel by channel, a channel being one property of one transform. Bind maps a
 * clip's tracks to channels once, Add accumulates weighted samples in them, and Write fills up
 * with rest values, applies the fade, stores the result and clears the sums. Every Add for a frame
 * must therefore come before its Write.
 */
#include "engine/anim/pose_mixer.h"

namespace kb {
namespace {

bool IsRotation(const Clip::Track& track) {
    return track.kind == Clip::Kind::Euler || track.kind == Clip::Kind::Rotation;
}

bool KeySameThing(const Clip::Track& a, const Clip::Track& b) {
    // Euler and quaternion tracks share one channel, since both are sampled as packed rotations.
    if (IsRotation(a)) return IsRotation(b);
    return a.kind == b.kind && (!a.property || a.property->name == b.property->name);
}

}  // namespace

void PoseMixer::BeginFade(float seconds) {
    fadeLength = seconds;
    faded = 0;
    for (Channel& channel : channels) channel.fadeFrom = channel.shown;
}

void PoseMixer::Add(const ClipRef& clip, float normalizedTime, float weight) {
    const std::vector<int>& bound = Bind(clip).channels;
    const float seconds = clip->SecondsAt(normalizedTime);
    for (std::size_t i = 0; i < bound.size(); ++i) {
        if (bound[i] < 0) continue;
        Channel& channel = channels[bound[i]];
        // A quaternion and its negative are the same rotation, so the sample is flipped to the
        // sum's side; otherwise the two could cancel out.
        channel.sum += channel.Aligned(clip->Tracks()[i].Sample(seconds), channel.sum) * weight;
        channel.weight += weight;
    }
}

void PoseMixer::Write(float seconds) {
    faded += seconds;
    const float progress = faded < fadeLength ? Eased(Ease::OutSine, faded / fadeLength) : 1;
    for (Channel& channel : channels) {
        // Cleared before the skip below, so that nothing carries over into the next frame.
        const float weight = std::exchange(channel.weight, 0.0f);
        Vec4 value = std::exchange(channel.sum, {});
        // What no clip keys is left to other code once it is back at rest.
        if ((weight == 0 && channel.atRest) || !channel.target) continue;
        // The rest value is still written in this pass; skipping starts with the next one.
        channel.atRest = weight == 0 && progress == 1;

        // Rest supplies the missing weight: clips adding up to 0.25 leave it 0.75.
        if (weight < 1) value += channel.Aligned(channel.rest, value) * (1 - weight);
        value = channel.Tidied(value);
        if (progress < 1) value = channel.Tidied(Lerp(channel.Aligned(channel.fadeFrom, value), value, progress));
        channel.shown = value;
        WriteTrackTarget(*channel.firstTrack, *channel.target, value);
    }
}

const PoseMixer::Binding& PoseMixer::Bind(const ClipRef& clip) {
    if (const auto known = std::ranges::find(bindings, clip, &Binding::clip); known != bindings.end()) return *known;
    Binding& binding = bindings.emplace_back(Binding{clip, {}});
    for (const Clip::Track& track : clip->Tracks()) binding.channels.push_back(ChannelFor(track));
    return binding;
}

int PoseMixer::ChannelFor(const Clip::Track& track) {
    Transform* target = Clip::Resolve(root, track.path);
    if (!target || track.keys.empty()) return -1;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (channels[i].target.Get() == target && KeySameThing(*channels[i].firstTrack, track))
            return static_cast<int>(i);
    }
    const Vec4 rest = ReadTrackTarget(track, *target);
    // The track pointer stays valid because the binding holds its clip. Rest is whatever the
    // target has at this first binding, so a channel made during a fade also fades from there.
    channels.push_back({target, &track, IsRotation(track), rest, rest, rest, {}});
    return static_cast<int>(channels.size()) - 1;
}

}  // namespace kb
