#pragma once

#include <string>
#include <string_view>

#include "game/content/ContentReader.h"
#include "game/ui/layout/WidgetSpec.h"
#include "game/ui/layout/WindowLayout.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace catnook {

// A window layout read and checked once, built as often as wanted: a
// window's whole tree, or one part of it (an entry of a pooled list). The
// game's own are read with the content (WindowLayouts).
class LayoutTemplate {
public:
    LayoutTemplate(std::string file, WidgetSpec root) : file_(std::move(file)), root_(std::move(root)) {}

    // The layout a reader holds; throws ContentError naming every problem.
    static LayoutTemplate Read(const ContentReader& reader);

    const std::string& File() const { return file_; }
    const WidgetSpec& Root() const { return root_; }

    // The subtree of the one widget with this name; throws ContentError when
    // there is none or more than one.
    LayoutTemplate Part(std::string_view name) const;

    // Builds the tree under `parent` (nullptr: the canvas root). Sprites the
    // library does not hold yet (planned art) draw as flat colour.
    WindowLayout Instantiate(engine::World& world, engine::GameObject* parent = nullptr) const;

private:
    std::string file_;
    WidgetSpec root_;
};

}  // namespace catnook
