/*
 * Keeps the list of enabled cameras in RenderWorld and turns a camera's transform and lens into
 * matrices, points and pictures. Enabling and disabling edit that shared list, from which Main
 * picks. Point conversions go through the view matrix to the viewport, and screen points are
 * viewport points scaled by Screen's size.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/screen.h"
#include "engine/render/render_world.h"

namespace kb {
namespace {

// Half the width and height of the view at a distance ahead.
Vec2 HalfView(const Camera& camera, float distance) {
    const float halfHeight = distance * std::tan(camera.fieldOfView * kDegToRad / 2);
    return {halfHeight * camera.Aspect(), halfHeight};
}

}  // namespace

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = RenderWorld::Get().cameras;
    // Among cameras of equal depth, the one enabled first wins.
    const auto lowest =
        std::min_element(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return lowest == cameras.end() ? nullptr : *lowest;
}

void Camera::WhenEnabled() { RenderWorld::Get().cameras.push_back(this); }
void Camera::WhenDisabled() { std::erase(RenderWorld::Get().cameras, this); }

int Camera::PixelWidth() const { return std::max(Screen::width, 1); }
int Camera::PixelHeight() const { return std::max(Screen::height, 1); }
float Camera::Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

// The inverse of the camera's placement, built from rotation and position alone, so the
// transform's scale does not affect the view.
Mat4 Camera::ViewMatrix() const {
    const Quat back = glm::inverse(transform.Rotation());
    return ComposeMatrix(back * -transform.Position(), back, Vec3(1));
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const { return WorldToViewportPoint(world, ViewMatrix()); }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToScreenPoint(world, ViewMatrix()); }

Vec3 Camera::WorldToViewportPoint(Vec3 world, const Mat4& view) const {
    const Vec3 local(view * Vec4(world, 1));
    const Vec2 halfView = HalfView(*this, local.z);
    if (halfView.y == 0) return {0.5f, 0.5f, local.z};
    return {Vec2(local) / halfView * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, const Mat4& view) const {
    return WorldToViewportPoint(world, view) * Vec3(PixelWidth(), PixelHeight(), 1);
}

std::shared_ptr<Texture> Camera::RenderToTexture(int width, int height, bool transparentBackground) const {
    Picture picture{width, height};
    // `shot` refers into `picture`, so it must be changed before the move below.
    Shot& shot =
        picture.shots.emplace_back(RenderWorld::Get().Gather(*this, static_cast<float>(width) / std::max(height, 1)));
    if (transparentBackground) {
        shot.background = kClear;
        shot.sky.reset();
    }
    return DrawLater(std::move(picture));
}

}  // namespace kb
