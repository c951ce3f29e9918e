#pragma once

namespace engine::ui {
class Image;
}

namespace catnook {

// What the drawing screen needs from the rooftop, whose name board shows
// the drawing: the board to paint on and the news that a new picture was saved.
class IDrawBoard {
public:
    virtual ~IDrawBoard() = default;

    // The placed name board's picture into `board` and its writing area's
    // mask into `mask`, both at their native size, and its variant into
    // `index`. Without a placed board: index 0, the images left as they are.
    virtual void OnShowDrawImage(engine::ui::Image& board, engine::ui::Image& mask, int& index) = 0;
    // The board's picture changed on disk (isHasChange) and is shown again.
    virtual void OnShowDrawBoard(bool isHasChange) = 0;
};

}  // namespace catnook
