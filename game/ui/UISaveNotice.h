#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/storage/Storage.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace catnook {

class WindowLayout;

// The line that tells the player this run's progress cannot be saved (the
// data folder is read-only or the disk is full) and that the old save is
// safe. It stays over the house until the player closes it.
class UISaveNotice : public engine::Behaviour {
public:
    engine::ui::Text* noticeTxt = nullptr;
    engine::ui::Button* noticeOkBtn = nullptr;

    // Binds the widgets of the same names (ui/save_notice.json).
    void Bind(const WindowLayout& layout);

    // Shows the notice when the game's data folder cannot be written.
    void ShowIfUnsaved();
    void OnClose();
    // The notice for a kind of fault.
    static std::string NoticeText(engine::Storage::WriteFault fault);

protected:
    void Awake() override;
};

}  // namespace catnook
