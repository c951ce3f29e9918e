#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/FontSet.h"
#include "engine/render/Renderer.h"

namespace engine {

// A renderer that draws nothing: the whole engine runs in tests with no
// window. Text is measured with the same fonts a window draws with, so that
// lines break alike with and without one; from the font size alone when
// the font cannot be found.
class NullRenderer final : public Renderer {
public:
    NullRenderer(int width = 1280, int height = 720, std::vector<std::filesystem::path> fontFolders = {})
        : width_(width), height_(height), fonts_(std::move(fontFolders)) {}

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
    FontSet fonts_;
};

}  // namespace engine
