/*
 * Stands in for an area and keeps a log of the calls made on it. The recorded overrides pass their
 * name and integer arguments to one formatter, which appends a line to a public list, so a test
 * can check both which calls came and in what order. The queries return fixed answers and leave no
 * entry.
 */
#pragma once

#include <string>
#include <vector>

#include "game/core/IController.h"

namespace testing_support {

// An area that writes down the placement calls it gets, as "Name(args)".
// A test stand-in: its queries answer nothing.
class RecordingController : public catnook::IController {
public:
    // Oldest call first. Nothing here empties it, so a test that checks one step at a time clears
    // it between steps.
    std::vector<std::string> calls;

    void SetVisualItem(int posId) override { Add("SetVisualItem", posId); }
    void OnExitCollider2D() override { Add("OnExitCollider2D"); }
    void OnOpenCollider2D() override { Add("OnOpenCollider2D"); }
    void OnSelectItem(int index) override { Add("OnSelectItem", index); }
    void OnCancelSelect(int index) override { Add("OnCancelSelect", index); }
    void OnMoveMineObject(int index) override { Add("OnMoveMineObject", index); }
    void OnSelectItemFromShop(int itemType, int itemIndex) override { Add("OnSelectItemFromShop", itemType, itemIndex); }
    void OnOpenMap() override { Add("OnOpenMap"); }
    // Adds no entry, so a test cannot tell from the list that this was called.
    void OnCancelPutItemFromShop(int, int) override {}
    void SetVisualItemFromShop(int posId) override { Add("SetVisualItemFromShop", posId); }
    void HiddenHint() override { Add("HiddenHint"); }
    void GeneratePattern() override { Add("GeneratePattern"); }
    bool CheckHasItem(int) override { return false; }
    std::optional<int> PutHumanPosition(catnook::HumanItem&, int, bool) override { return std::nullopt; }
    void PutHumanPosition(catnook::HumanItem&, int, int, bool) override {}
    std::optional<catnook::CatPositionInMap> PutCat() override { return std::nullopt; }
    std::optional<catnook::CatPositionInMap> PutCat(int, int) override { return std::nullopt; }
    std::optional<catnook::VisitorPositionInMap> PutVisitor(int, int, catnook::VisitorType) override {
        return std::nullopt;
    }
    // A fixed answer: code that branches on the area sees the main one whichever area the test has
    // in mind.
    catnook::AreaType GetAreaType() override { return catnook::AreaType::Main; }
    void HiddenMap() override { Add("HiddenMap"); }
    void ShowMap() override { Add("ShowMap"); }
    void OnChangeFloorWallOnEdit(int revoType, int index) override { Add("OnChangeFloorWallOnEdit", revoType, index); }
    void OnUnlockNewWallOrFloor(int type, int index) override { Add("OnUnlockNewWallOrFloor", type, index); }
    void OnPutMineFloorOrWall(int type, int index) override { Add("OnPutMineFloorOrWall", type, index); }
    void OnCancelPutFloorOrWall(int type) override { Add("OnCancelPutFloorOrWall", type); }
    void OnPutFromMine(int renoType, int index) override { Add("OnPutFromMine", renoType, index); }

private:
    // Takes any number of arguments that std::to_string accepts. OnSelectItem(3) is logged as
    // "OnSelectItem(3)", and HiddenHint, with none, as "HiddenHint()".
    template <class... Args>
    void Add(const std::string& name, Args... args) {
        std::string call = name + "(";
        // Empty before the first argument and ", " after it, so the arguments 2 and 5 give "2, 5"
        // with no comma left at either end.
        std::string sep;
        ((call += sep + std::to_string(args), sep = ", "), ...);
        calls.push_back(call + ")");
    }
};

}  // namespace testing_support
