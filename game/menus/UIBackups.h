#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/ui/IPopup.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace catnook {

class WindowLayout;

// The saves of this account that another copy replaced, newest first, from
// the settings: each row tells its hearts, cats and last-played moment, and
// its button puts that save back (saved here and posted).
class UIBackups : public IPopup {
public:
    static constexpr size_t kRows = 3;

    std::array<engine::ui::Text*, kRows> backupTxt{};
    std::array<engine::ui::Button*, kRows> restoreBtn{};
    engine::ui::Text* emptyTxt = nullptr;

    void Bind(const WindowLayout& layout);
    void OnShow() override;
    // A row's text.
    static std::string RowText(int hearts, int cats, const std::string& lastPlayed);

protected:
    void Awake() override;

private:
    void Restore(size_t row);

    std::vector<std::string> keys_;
};

}  // namespace catnook
