#include "game/people/HumanContentLoader.h"

namespace catnook {
namespace {

HumanInfo ReadHumanInfo(const ContentNode& n) {
    n.ExpectKeys({"isHeadOverBody", "isChangeScale", "scaleSize", "isShowItem", "mainSp", "skinSp",
                  "skinPosition", "mainPosition", "isHasWinterDress", "winterDress",
                  "skinPositionWinter", "mainPositionWinter", "headPosition", "headGroupIndex"});
    HumanInfo info;
    info.isHeadOverBody = n.BoolOr("isHeadOverBody", false);
    info.isChangeScale = n.BoolOr("isChangeScale", false);
    info.scaleSize = n.FloatOr("scaleSize", 1.0f);
    info.isShowItem = n.BoolOr("isShowItem", false);
    info.mainSp = n.SpriteOr("mainSp");
    info.skinSp = n.SpriteOr("skinSp");
    info.skinPosition = n.VectorOr("skinPosition", {});
    info.mainPosition = n.VectorOr("mainPosition", {});
    info.isHasWinterDress = n.BoolOr("isHasWinterDress", false);
    info.winterDress = n.SpriteOr("winterDress");
    info.skinPositionWinter = n.VectorOr("skinPositionWinter", {});
    info.mainPositionWinter = n.VectorOr("mainPositionWinter", {});
    info.headPosition = n.VectorOr("headPosition", {});
    info.headGroupIndex = n.IntOr("headGroupIndex", 0, 0);
    if (info.isHasWinterDress && info.winterDress.empty())
        n.Report("isHasWinterDress is set but no winterDress is given");
    return info;
}

}  // namespace

HumanGroup ReadHumanGroup(const ContentNode& node) {
    node.ExpectKeys({"mainIndex", "pos"});
    HumanGroup group;
    group.mainIndex = node.Field("mainIndex").Int(0);
    for (const auto& h : node.Field("pos").Items()) {
        h.ExpectKeys({"orderOverBaseLayer", "male", "female"});
        Human human;
        human.orderOverBaseLayer = h.Field("orderOverBaseLayer").Int();
        human.male = ReadHumanInfo(h.Field("male"));
        human.female = ReadHumanInfo(h.Field("female"));
        group.pos.push_back(human);
    }
    if (group.pos.empty()) node.Field("pos").Report("needs at least one seat");
    else if (group.mainIndex >= static_cast<int>(group.pos.size()))
        node.Field("mainIndex").Report("seat " + std::to_string(group.mainIndex) + " does not exist (" +
                                       std::to_string(group.pos.size()) + " seats)");
    return group;
}

}  // namespace catnook
