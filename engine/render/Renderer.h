#pragma once

#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine {

// Draws a DrawList. Implementations: the null renderer (tests: no window, no
// rasterising), and the SDL renderer (a window, or an off-screen target when
// headless).
class Renderer {
public:
    virtual ~Renderer() = default;

    // Size of the output in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual void Render(const DrawList& list) = 0;  // draw and present one frame
    // Asks that presenting wait for the display's refresh (vsync) or not;
    // true when it now waits.
    virtual bool SetVsync(bool on) = 0;
    // The last rendered frame as RGBA; false when this renderer keeps no pixels.
    virtual bool ReadPixels(Image& out) = 0;
    // Draws a list into an off-screen target of the given size and reads it
    // back (for pictures made at run time); false when this renderer keeps no pixels.
    virtual bool RenderToImage(const DrawList& list, int width, int height, Image& out) = 0;
    // Size of a line of text in local units at the given font size.
    virtual Vec2 MeasureText(const std::string& text, const std::string& font, float fontSize) = 0;
};

}  // namespace engine
