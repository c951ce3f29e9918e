/*
 * Turns parsed JSON content into the visitor list, the porch records and the two walking paths.
 * Each public reader returns empty data for a source that did not parse; otherwise it walks the
 * root inside a Guard, while small helpers build one record apiece and check its values. Problems
 * are raised on the content node they concern, so they belong to the field itself. The visitor
 * list must be read first, as the porch reader checks its pose indexes against it.
 */
#include "game/pets/VisitorContentLoader.h"

#include <string>

namespace catnook {
namespace {

AnimalClip ReadClip(const ContentNode& n) {
    n.ExpectKeys({"isHasClip", "clipType"});
    AnimalClip clip;
    clip.isHasClip = n.Field("isHasClip").Bool();
    // clipType may be left out of a silent clip, which then keeps the default type; a clip that
    // plays cannot do without it.
    if (const auto type = n.OptionalField("clipType")) clip.clipType = type->Enum<ClipType>();
    else if (clip.isHasClip) n.Fail("a clip that plays needs its clipType");
    return clip;
}

float Chance(const ContentNode& n) {
    const float p = n.Float();
    // Both ends are allowed: 0 and 1 pass, 1.2 is reported.
    if (p < 0 || p > 1) n.Report("a chance must lie within 0..1, found " + std::to_string(p));
    return p;
}

VisitorSkinAsset ReadPose(const ContentNode& n, const engine::RigData* rig) {
    n.ExpectKeys({"asset", "notificationPos", "colliderPivot", "colliderSize", "reward", "probabilityReward"});
    VisitorSkinAsset pose;
    const auto asset = n.Field("asset");
    pose.asset = asset.String();
    // Without a rig there is nothing to look the pose up in. ReadVisitor has already reported the
    // missing rig, so the check is skipped.
    if (rig && rig->FindPose(pose.asset) < 0) asset.Report("the visitor's rig has no pose \"" + pose.asset + "\"");
    pose.notificationPos = n.Field("notificationPos").Vector();
    pose.colliderPivot = n.Field("colliderPivot").Vector();
    const auto size = n.Field("colliderSize");
    pose.colliderSize = size.Vector();
    // One flat side is enough: a size of 1 by 0 is reported.
    if (pose.colliderSize.x <= 0 || pose.colliderSize.y <= 0) size.Report("a tap box needs a size above 0");
    pose.reward = n.Field("reward").Int(0);
    pose.probabilityReward = Chance(n.Field("probabilityReward"));
    return pose;
}

VisitorInfo ReadVisitor(const ContentNode& n, const VisitorRigSource& rigs) {
    n.ExpectKeys({"visitorName", "type", "probabilityAppear", "rig", "assetConfigs", "avt", "clip"});
    VisitorInfo info;
    const auto name = n.Field("visitorName");
    info.visitorName = name.String();
    if (info.visitorName.empty()) name.Report("a visitor needs a name");
    info.type = n.Field("type").Enum<VisitorType>();
    info.probabilityAppear = Chance(n.Field("probabilityAppear"));
    const auto rig = n.Field("rig");
    const std::string rigName = rig.String();
    // The rig is read before the poses because ReadPose checks each pose name against it. An empty
    // rigs function leaves it null, which is reported below.
    if (rigs) info.rig = rigs(rigName);
    if (!info.rig) rig.Report("the rig \"rigs/" + rigName + ".json\" could not be read");
    const auto poses = n.Field("assetConfigs");
    for (const auto& pose : poses.Items()) info.assetConfigs.push_back(ReadPose(pose, info.rig.get()));
    if (info.assetConfigs.empty()) poses.Report("a visitor needs at least one pose");
    const auto avt = n.Field("avt");
    avt.ExpectKeys({"asset", "position", "scaleSize"});
    const auto portrait = avt.Field("asset");
    const std::string portraitName = portrait.String();
    // A portrait named like the body's rig shares that rig instead of reading it again. If that
    // rig failed, the portrait is null too and gets its own report.
    info.avt.asset = portraitName == rigName ? info.rig : rigs ? rigs(portraitName) : nullptr;
    if (!info.avt.asset) portrait.Report("the rig \"rigs/" + portraitName + ".json\" could not be read");
    // Left out, these place the portrait at 0, 0 with scale 1.
    info.avt.position = avt.VectorOr("position", {0, 0});
    info.avt.scaleSize = avt.FloatOr("scaleSize", 1);
    info.clip = ReadClip(n.Field("clip"));
    return info;
}

PathInfo ReadPath(const ContentNode& n) {
    n.ExpectKeys({"paths", "timeMove", "loopCount"});
    PathInfo path;
    const auto points = n.Field("paths");
    for (const auto& p : points.Items()) path.paths.push_back(p.Vector());
    if (path.paths.size() < 2) points.Report("a walk needs at least two points");
    const auto time = n.Field("timeMove");
    path.timeMove = time.Float();
    if (path.timeMove <= 0) time.Report("a pass needs more than 0 seconds");
    path.loopCount = n.IntOr("loopCount", 0, 0);
    return path;
}

}  // namespace

VisitorData ReadVisitorData(const ContentReader& reader, const VisitorRigSource& rigs) {
    VisitorData data;
    if (!reader.Parsed()) return data;
    reader.Guard([&] {
        const auto root = reader.Root();
        root.ExpectKeys({"visitorInfos"});
        const auto list = root.Field("visitorInfos");
        const auto items = list.Items();
        for (size_t k = 0; k < items.size(); ++k) {
            // The entry is added in the last step of its own Guard, so one whose reading is broken
            // off adds nothing half filled.
            reader.Guard([&] {
                VisitorInfo info = ReadVisitor(items[k], rigs);
                // The place in the list must equal the enum's number: entry 2 has to carry the
                // type whose value is 2.
                if (static_cast<size_t>(info.type) != k)
                    items[k].Field("type").Report("entry " + std::to_string(k) + " must be the visitor " +
                                                  std::string(EnumName(static_cast<VisitorType>(k))) +
                                                  " (the list is indexed by VisitorType)");
                data.visitorInfos.push_back(std::move(info));
            });
        }
        // Counts the entries in the source, not those kept, so an entry that failed above is not
        // reported as missing as well.
        if (items.size() != static_cast<size_t>(kVisitorTypeCount))
            list.Report("needs one entry per VisitorType (" + std::to_string(kVisitorTypeCount) + "), found " +
                        std::to_string(items.size()));
    });
    return data;
}

VisitorInPorch ReadVisitorInPorch(const ContentReader& reader, const VisitorData& visitors) {
    VisitorInPorch porch;
    if (!reader.Parsed()) return porch;
    reader.Guard([&] {
        const auto root = reader.Root();
        root.ExpectKeys({"infos"});
        for (const auto& n : root.Field("infos").Items()) {
            reader.Guard([&] {
                n.ExpectKeys({"type", "stateIndex", "areaType", "position", "orderLayer", "probabilityAppear", "clip"});
                VisitorInPorchInfo info;
                info.type = n.Field("type").Enum<VisitorType>();
                const auto state = n.Field("stateIndex");
                info.stateIndex = state.Int(0);
                const VisitorInfo* visitor = visitors.Find(info.type);
                // With 3 poses the indexes 0 to 2 pass and 3 is reported. A visitor missing from
                // the list skips the check.
                if (visitor && info.stateIndex >= static_cast<int>(visitor->assetConfigs.size()))
                    state.Report("the visitor " + visitor->visitorName + " has no pose " + std::to_string(info.stateIndex));
                info.areaType = n.Field("areaType").Int(0);
                info.position = n.Field("position").Vector();
                info.orderLayer = n.IntOr("orderLayer", 0);
                info.probabilityAppear = Chance(n.Field("probabilityAppear"));
                // Optional here, while a visitor's own entry must have its clip.
                if (const auto clip = n.OptionalField("clip")) info.clip = ReadClip(*clip);
                porch.infos.push_back(info);
            });
        }
    });
    return porch;
}

MovePathData ReadMovePathData(const ContentReader& reader) {
    MovePathData paths;
    if (!reader.Parsed()) return paths;
    reader.Guard([&] {
        const auto root = reader.Root();
        root.ExpectKeys({"monkeyMovePath", "hamsterPath"});
        // Each path is assigned only once ReadPath returns, so one whose reading breaks off stays
        // at its default.
        reader.Guard([&] { paths.monkeyMovePath = ReadPath(root.Field("monkeyMovePath")); });
        reader.Guard([&] { paths.hamsterPath = ReadPath(root.Field("hamsterPath")); });
    });
    return paths;
}

}  // namespace catnook
