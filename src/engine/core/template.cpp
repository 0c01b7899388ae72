/*
 * Builds objects from a stored recipe, holding each copy inactive until it is complete, and keeps
 * one inactive specimen for reading.
 */
#include "engine/core/template.h"

#include <stdexcept>

namespace kb {

struct Template::Definition {
    std::string name;
    Recipe recipe;
    int number = 0;
    Handle<SceneObject> specimen;
};

Template::Template(std::string name, Recipe recipe) {
    static int defined = 0;
    definition = std::make_shared<Definition>(Definition{std::move(name), std::move(recipe), ++defined});
}

const std::string& Template::Name() const {
    if (!definition) throw std::logic_error("Use of a missing template");
    return definition->name;
}

SceneObject& Template::MakeInactive(Transform* parent) const {
    SceneObject& root = SceneObject::Create(Name() + " (copy)", parent);
    // Switched off before the recipe runs, so the components it adds hold back their creation
    // hooks until Make activates the finished object.
    root.SetActive(false);
    definition->recipe(root);
    return root;
}

SceneObject& Template::Make(Transform* parent) const {
    SceneObject& root = MakeInactive(parent);
    root.SetActive(true);
    return root;
}

SceneObject& Template::Make(Vec3 worldPosition, Quat worldRotation, Transform* parent) const {
    SceneObject& root = MakeInactive(parent);
    // Placed after the recipe, so this overrides any position it set, and before activation, so
    // creation hooks see the final place.
    root.transform.SetPosition(worldPosition);
    root.transform.SetRotation(worldRotation);
    root.SetActive(true);
    return root;
}

const SceneObject& Template::Specimen() const {
    // The handle is empty on first use and after the specimen is freed, so a new one is then made.
    // Without a definition, MakeInactive throws through Name.
    if (!definition || !definition->specimen) {
        SceneObject& specimen = MakeInactive();
        specimen.name = Name();
        definition->specimen = specimen;
    }
    return *definition->specimen;
}

bool Template::operator<(const Template& other) const {
    // Numbers start at 1, so a missing template, counted as 0, sorts before every defined one.
    return (definition ? definition->number : 0) < (other.definition ? other.definition->number : 0);
}

}  // namespace kb
