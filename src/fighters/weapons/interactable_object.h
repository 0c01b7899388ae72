#pragma once

#include "engine/core/template.h"

namespace kb {

class AutoDestroyer;
class CharacterControl;

// A pickup that acts once when a standing fighter touches it.
class InteractableObject : public Component {
public:
    bool interacted = false;
    Handle<SceneObject> gfx;
    Handle<Transform> tf;
    Handle<AutoDestroyer> autoDestroy;

    virtual void Interacting(CharacterControl& control);
    // Arms it again.
    void Active();

    void WhenCreated() override;
    void WhenTriggerEntered(Collider& other) override;

private:
    void CheckCollidingBodyParts(Collider& collider);
};

class ItemHealthObject : public InteractableObject {
public:
    float healing = 0.1f;  // A share of full health.

    void Interacting(CharacterControl& control) override;
};

// A crate that leaves its weapon at the fighter's feet.
class ItemWeaponObject : public InteractableObject {
public:
    Template weapon;

    void Interacting(CharacterControl& control) override;
};

}  // namespace kb
