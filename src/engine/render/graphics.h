#pragma once

#include <memory>

#include "engine/platform/files.h"
#include "engine/render/texture.h"

namespace kb {

// The picture as a whole: every enabled camera, then the interface. Nothing is drawn unless someone asks, and with no
// window the first drawing opens a surface off screen, or throws std::runtime_error when that cannot be done.
struct Graphics {
    // The share of the screen's resolution at which cameras draw. The interface is always at full resolution.
    static inline float renderScale = 1;
    // Smooths the edges of meshes; on a machine without a graphics card it can double the cost of a frame.
    static inline bool antiAliasing = true;

    // Draws the scene as it stands, off screen, and waits for the picture. A window uses Window::Present instead.
    static void DrawFrame();
    // The scene as it stands, at the screen's size. Works whether or not frames are being drawn.
    static std::shared_ptr<Texture> CaptureScreen();
    // Writes a PNG of the scene at the end of this frame; a failure is logged.
    static void CaptureScreenToFile(FilePath path);
    // Of the last frame drawn, with its shadow pass.
    static int DrawCalls();
    static int TrianglesDrawn();

    struct Driver {
        std::string name, vendor, version;
    };
    // Empty texts until something has been drawn.
    static Driver DescribeDriver();
};

}  // namespace kb
