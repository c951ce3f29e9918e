#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// A renderer that draws nothing: the whole engine runs in tests with no
// window. Text is measured from the font size alone, close enough for layouts.
class NullRenderer final : public Renderer {
public:
    NullRenderer(int width = 1280, int height = 720) : width_(width), height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Resize(int width, int height) { width_ = width; height_ = height; }

    void Render(const DrawList& list) override;
    bool SetVsync(bool) override { return false; }
    bool ReadPixels(Image&) override { return false; }
    bool RenderToImage(const DrawList&, int, int, Image&) override { return false; }
    Vec2 MeasureText(const std::string& text, const std::string& font, float fontSize) override;

    // What the last frame submitted, for tests.
    long FramesRendered() const { return frames_; }
    size_t LastItemCount() const { return lastItemCount_; }

private:
    int width_;
    int height_;
    long frames_ = 0;
    size_t lastItemCount_ = 0;
};

}  // namespace engine
