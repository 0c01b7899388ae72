#pragma once

#include <vector>

#include "engine/anim/clip.h"

namespace kb {

// Sums weighted clips into one pose and writes it to a tree. A fade starts from the pose last written, whatever made
// it, so a fade can interrupt another without a jump.
class PoseMixer {
public:
    explicit PoseMixer(Transform& ownRoot) : root(ownRoot) {}

    void BeginFade(float seconds);
    void Add(const ClipRef& clip, float normalizedTime, float weight);
    // Writes what was added since the last call, `seconds` further into the fade.
    void Write(float seconds);

private:
    // One thing that clips key.
    struct Channel {
        Handle<Transform> target;
        const Clip::Track* firstTrack;
        bool isRotation;
        Vec4 rest, shown, fadeFrom, sum;
        float weight = 0;
        bool atRest = true;

        Vec4 Aligned(Vec4 value, Vec4 with) const { return isRotation && glm::dot(value, with) < 0 ? -value : value; }
        Vec4 Tidied(Vec4 value) const { return isRotation ? glm::normalize(value) : value; }
    };
    struct Binding {
        ClipRef clip;
        std::vector<int> channels;  // For each track; -1 for none.
    };

    const Binding& Bind(const ClipRef& clip);
    int ChannelFor(const Clip::Track& track);

    Transform& root;
    std::vector<Channel> channels;
    std::vector<Binding> bindings;
    float fadeLength = 0, faded = 0;
};

}  // namespace kb
