/*
 * Gives the physics tests a scene with ready-made objects and a way to advance it step by step.
 * The builders return references to what the scene holds, so a test can go on changing them. The
 * log is added beside a collider, and its text keeps the order of entries and exits.
 */
#pragma once

#include "engine/core/frame_time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/scene_test.h"

namespace kb {

// Writes down "+name" for each entry and "-name" for each exit.
struct TriggerLog : Component {
    void WhenTriggerEntered(Collider& other) override { text += "+" + other.Name(); }
    void WhenTriggerLeft(Collider& other) override { text += "-" + other.Name(); }
    std::string text;
};

class PhysicsTest : public SceneTest {
protected:
    void Steps(int count = 1) {
        // A frame exactly one physics step long runs one step, which lets tests count steps.
        for (int i = 0; i < count; ++i) scene->RunFrame(Time::kPhysicsStep);
    }

    static SceneObject& At(std::string name, Vec3 position, int layer = 0) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.transform.SetPosition(position);
        object.SetLayer(layer);
        return object;
    }

    // A slab whose top is at y 0.
    static Collider& Floor(int layer = 0) {
        std::vector<Vec3> corners;
        for (float angle = 0; angle < 360; angle += 30) {
            // Twelve turns of 30 degrees at two heights give 24 corners, a disc of radius 12 and
            // depth 1.
            for (float y : {0.0f, -1.0f}) corners.push_back(AngleAxis(angle, kUp) * Vec3{12, y, 0});
        }
        return At("Floor", {}, layer).Add<ConvexCollider>(corners);
    }

    // It shows each step's own pose.
    static RigidBody& Ball(Vec3 position, int layer = 0) {
        SceneObject& object = At("Ball", position, layer);
        object.Add<SphereCollider>(0.5f);
        auto& body = object.Add<RigidBody>();
        body.interpolate = false;
        return body;
    }
};

}  // namespace kb
