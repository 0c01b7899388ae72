#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/scene_object.h"

namespace kb {

// A named recipe for an object tree. The recipe is given an inactive root to fill and wire.
// Copies of a Template value are the same template; a default one is empty, and making from it throws.
class Template {
public:
    using Recipe = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Recipe recipe);

    explicit operator bool() const { return definition != nullptr; }
    const std::string& Name() const;

    // A copy named "<name> (copy)". Its creation hooks have run when these return.
    SceneObject& Make(Transform* parent = nullptr) const;
    SceneObject& Make(Vec3 worldPosition, Quat worldRotation, Transform* parent = nullptr) const;
    SceneObject& MakeInactive(Transform* parent = nullptr) const;

    // One copy that is never activated, for reading what the recipe authors.
    const SceneObject& Specimen() const;

    bool operator==(const Template& other) const { return definition == other.definition; }
    // By order of definition, so that maps of templates iterate alike in every run.
    bool operator<(const Template& other) const;

private:
    struct Definition;
    std::shared_ptr<Definition> definition;
};

}  // namespace kb
