#pragma once

#include <vector>

#include "engine/platform/files.h"
#include "engine/render/shot.h"

namespace kb {

class ParticleSystem;
class Renderer;

// The scene's enabled cameras, lights and renderers, each list in order of enabling.
class RenderWorld {
public:
    static RenderWorld& Get();
    RenderWorld();

    Shot Gather(const Camera& camera, float aspect) const;
    Picture GatherScreen() const;

    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Renderer*> renderers;
    std::vector<Handle<ParticleSystem>> particleSystems;
    std::vector<FilePath> pendingCaptures;

private:
    void AdvanceParticles();
    void WriteCaptures();
    void GatherInterface(OverlayList& list) const;
};

}  // namespace kb
