/*
 * Looks up a rig's parts, bones, skins and poses by name, all through one linear search that
 * returns a list index or -1.
 */
#include "engine/rig/RigData.h"

#include <algorithm>

namespace engine {
namespace {

// `nameOf` picks the name out of an element, so one search serves plain strings and structs. Among
// equal names the first wins.
template <class List, class Name>
int IndexOf(const List& list, std::string_view name, Name nameOf) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return nameOf(e) == name; });
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

int RigData::FindPart(std::string_view name) const {
    return IndexOf(parts, name, [](const std::string& p) -> const std::string& { return p; });
}
int RigData::FindBone(std::string_view name) const {
    return IndexOf(bones, name, [](const RigBone& b) -> const std::string& { return b.name; });
}
int RigData::FindSkin(std::string_view name) const {
    return IndexOf(skins, name, [](const RigSkin& s) -> const std::string& { return s.name; });
}
int RigData::FindPose(std::string_view name) const {
    return IndexOf(poses, name, [](const RigPose& p) -> const std::string& { return p.name; });
}

}  // namespace engine
