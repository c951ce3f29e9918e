/*
 * Turns one rig document into RigData, replacing names with indices into the rig's own lists.
 * Parts are read first, then bones, skins and poses, because later sections look up names that
 * earlier ones stored. A fault inside a bone, skin, pose, timeline or event is caught at that
 * entry and the rest is still read. The returned rig can therefore be partial, and the reader's
 * problems tell whether it is complete.
 */
#include "game/content/RigDataLoader.h"

#include <optional>
#include <sstream>
#include <string>

namespace catnook {
namespace {

using engine::RigBonePose;
using engine::RigCurve;
using engine::RigData;
using engine::RigKey;
using engine::RigPose;
using engine::RigProperty;
using engine::RigTimeline;

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string Seconds(float t) {
    std::ostringstream out;
    out << t << " s";
    return out.str();
}

// An entry of a list named by its own "name" field, so problems read
// "bones[tail].parent" rather than "bones[3].parent".
ContentNode Named(const ContentNode& list, const ContentNode& entry, const std::string& name) {
    return entry.WithPath(list.Path() + "[" + name + "]");
}

// Items have no Guard of their own: one bad part name ends the reading of the whole rig, since
// bones, skins and poses all depend on this list.
void ReadParts(const ContentNode& node, RigData& rig) {
    for (const auto& item : node.Items()) {
        const std::string name = item.String();
        if (name.empty()) item.Fail("a part needs a name");
        if (rig.FindPart(name) >= 0) item.Fail("part " + Quoted(name) + " is listed twice");
        rig.parts.push_back(name);
    }
}

// The result is a place in rig.parts. Fail leaves by throwing, so callers never receive -1.
int PartOf(const ContentNode& node, const RigData& rig) {
    const std::string name = node.String();
    const int part = rig.FindPart(name);
    if (part < 0) node.Fail("unknown part " + Quoted(name) + " (not in \"parts\")");
    return part;
}

int BoneOf(const ContentNode& node, const RigData& rig) {
    const std::string name = node.String();
    const int bone = rig.FindBone(name);
    if (bone < 0) node.Fail("unknown bone " + Quoted(name));
    return bone;
}

// The fields a bone's pose may set; the rest keep `pose`'s values.
void ReadBonePose(const ContentNode& node, const RigData& rig, RigBonePose& pose) {
    // The caller fills `pose` beforehand: with defaults for a bone's setup, with the setup itself
    // for a pose. Fields are written one by one, so a fault in "scale" leaves an already read
    // "part" in place.
    if (auto part = node.OptionalField("part")) pose.part = PartOf(*part, rig);
    pose.position = node.VectorOr("position", pose.position);
    pose.rotation = node.FloatOr("rotation", pose.rotation);
    pose.scale = node.VectorOr("scale", pose.scale);
}

void ReadBones(const ContentNode& node, const ContentReader& reader, RigData& rig) {
    const auto items = node.Items();
    // Names first: a parent may come later in draw order.
    std::vector<int> boneOfItem(items.size(), -1);
    // Maps each item to its bone, or -1 when its name was refused. Items named "tail", "" and
    // "head" give 0, -1 and 1, so item and bone numbers can differ.
    for (size_t i = 0; i < items.size(); ++i) {
        reader.Guard([&] {
            const auto nameNode = items[i].Field("name");
            const std::string name = nameNode.String();
            if (name.empty()) nameNode.Fail("a bone needs a name");
            if (rig.FindBone(name) >= 0) nameNode.Fail("bone " + Quoted(name) + " is listed twice");
            boneOfItem[i] = static_cast<int>(rig.bones.size());
            // -1 means no parent; the second pass fills in the real one once all names are known.
            rig.bones.push_back({name, -1});
        });
    }
    // Setup runs parallel to bones, one pose per bone, so it is sized only after the first pass
    // has settled how many there are.
    rig.setup.assign(rig.bones.size(), RigBonePose{});
    for (size_t i = 0; i < items.size(); ++i) {
        const int b = boneOfItem[i];
        // The name's problem was already reported in the first pass.
        if (b < 0) continue;
        const ContentNode bone = Named(node, items[i], rig.bones[b].name);
        reader.Guard([&] {
            bone.ExpectKeys({"name", "parent", "part", "position", "rotation", "scale", "visible"});
            if (auto parent = bone.OptionalField("parent")) rig.bones[b].parent = BoneOf(*parent, rig);
            ReadBonePose(bone, rig, rig.setup[b]);
            rig.setup[b].visible = bone.BoolOr("visible", true);
        });
    }
    // Walks up from each bone looking for itself. The step limit is for bones that lead into a
    // loop without being part of it: with a under b, b under c and c under b, the walk from a
    // never meets a again and has to be stopped by count.
    for (size_t b = 0; b < rig.bones.size(); ++b) {
        std::string chain = rig.bones[b].name;
        for (int at = rig.bones[b].parent, steps = 0; at >= 0 && steps <= static_cast<int>(rig.bones.size());
             at = rig.bones[at].parent, ++steps) {
            chain += " -> " + rig.bones[at].name;
            // For b under c and c under b the chain reads "b -> c -> b". Cutting the parent at b
            // means the later walk from c ends at b, so a loop is reported once.
            if (at == static_cast<int>(b)) {
                reader.Report(node.Path() + "[" + rig.bones[b].name + "].parent",
                              "bone is its own ancestor (" + chain + ")");
                rig.bones[b].parent = -1;  // so nothing walks the loop later
                break;
            }
        }
    }
}

// Gives each skin one sprite per part in the order of rig.parts, so a part's index also finds its
// sprite. Folder "cats/grey" and part "tail" make "cats/grey/tail".
void ReadSkins(const ContentNode& node, const ContentReader& reader, RigData& rig) {
    for (const auto& item : node.Items()) {
        reader.Guard([&] {
            item.ExpectKeys({"name", "folder"});
            const std::string name = item.Field("name").String();
            if (name.empty()) item.Fail("a skin needs a name");
            if (rig.FindSkin(name) >= 0) item.Fail("skin " + Quoted(name) + " is listed twice");
            const ContentNode skin = Named(node, item, name);
            const std::string folder = skin.Field("folder").String();
            engine::RigSkin out{name, {}};
            for (const auto& part : rig.parts) {
                const std::string sprite = folder + "/" + part;
                // Noted before the check, so the list of used sprites includes the missing ones. A
                // missing sprite is reported without throwing: its name is still added, which
                // keeps the list aligned with the parts, and the other parts are checked too.
                reader.NoteSprite(sprite);
                if (!reader.References().HasSprite(sprite))
                    skin.Report("missing sprite " + Quoted(sprite) + " for part " + Quoted(part) + " (no art/" +
                                sprite + ".svg)");
                out.sprites.push_back(sprite);
            }
            rig.skins.push_back(std::move(out));
        });
    }
}

// Ties a field name in a timeline to the property it animates.
struct PropertyField {
    const char* key;
    RigProperty property;
};
constexpr PropertyField kProperties[] = {{"rotation", RigProperty::Rotation},
                                         {"position", RigProperty::Position},
                                         {"scale", RigProperty::Scale},
                                         {"part", RigProperty::Part},
                                         {"visible", RigProperty::Visible}};

// Reads one key, whose first value is the time and whose remaining values depend on the property.
RigKey ReadKey(const ContentNode& node, RigProperty property, const RigData& rig) {
    const auto values = node.Items();
    const bool pair = property == RigProperty::Position || property == RigProperty::Scale;
    // Position and scale carry x and y after the time; the other properties carry a single value.
    const size_t want = pair ? 3 : 2;
    if (values.size() != want) {
        // Picked by the property's numeric value, so the order here has to follow the order of
        // RigProperty.
        static const char* const forms[] = {"[time, degrees]", "[time, x, y]", "[time, x, y]", "[time, part]",
                                            "[time, true or false]"};
        node.Fail("expected a key " + std::string(forms[static_cast<int>(property)]));
    }
    RigKey key;
    key.time = values[0].Float();
    switch (property) {
        case RigProperty::Rotation: key.value = {values[1].Float(), 0}; break;
        case RigProperty::Position:
        case RigProperty::Scale: key.value = {values[1].Float(), values[2].Float()}; break;
        case RigProperty::Part: key.part = PartOf(values[1], rig); break;
        case RigProperty::Visible: key.visible = values[1].Bool(); break;
    }
    return key;
}

// Reads the track of one bone and one property. Any fault, even in a single key, throws out of
// here and drops the whole timeline, because the Guard sits around the call in ReadPose.
RigTimeline ReadTimeline(const ContentNode& node, const RigData& rig, float duration) {
    node.ExpectKeys({"bone", "curve", "rotation", "position", "scale", "part", "visible"});
    RigTimeline timeline;
    timeline.bone = BoneOf(node.Field("bone"), rig);
    std::optional<ContentNode> keys;
    // Goes through all the properties even after a match, so that a timeline holding both
    // "rotation" and "scale" is refused rather than losing one of them.
    for (const auto& [key, property] : kProperties) {
        if (auto field = node.OptionalField(key)) {
            if (keys) node.Fail("a timeline moves one property; found both " + Quoted(keys->Path()) + " and " +
                                Quoted(field->Path()));
            keys = field;
            timeline.property = property;
        }
    }
    if (!keys) node.Fail("a timeline needs its keys under one of rotation, position, scale, part, visible");
    // Without a "curve" field the timeline keeps RigTimeline's default.
    if (auto curve = node.OptionalField("curve")) {
        const std::string name = curve->String();
        if (name == "linear") timeline.curve = RigCurve::Linear;
        else if (name == "smooth") timeline.curve = RigCurve::Smooth;
        else curve->Fail("unknown curve " + Quoted(name) + " (linear or smooth)");
    }
    const auto items = keys->Items();
    if (items.empty()) keys->Fail("a timeline needs at least one key");
    for (const auto& item : items) {
        const RigKey key = ReadKey(item, timeline.property, rig);
        // Both ends are allowed: a pose of 2 s takes keys at 0 and at 2.
        if (key.time < 0 || key.time > duration)
            item.Fail("key at " + Seconds(key.time) + " is outside the pose (0 to " + Seconds(duration) + ")");
        // Times must strictly rise, so each pair of neighbouring keys spans more than zero time.
        // Keys at 0, 0.5 and 0.5 fail on the third.
        if (!timeline.keys.empty() && key.time <= timeline.keys.back().time)
            item.Fail("keys out of order: " + Seconds(key.time) + " does not come after " +
                      Seconds(timeline.keys.back().time));
        timeline.keys.push_back(key);
    }
    return timeline;
}

// [time, name]: within the pose, and not before the event listed ahead of it.
engine::RigEvent ReadEvent(const ContentNode& node, const RigPose& pose) {
    const auto values = node.Items();
    if (values.size() != 2) node.Fail("expected an event [time, name]");
    engine::RigEvent event{values[0].Float(), values[1].String()};
    if (event.name.empty()) values[1].Fail("an event needs a name");
    if (event.time < 0 || event.time > pose.duration)
        node.Fail("event at " + Seconds(event.time) + " is outside the pose (0 to " + Seconds(pose.duration) + ")");
    // Unlike keys, events may share a time: two at 0.4 s are both kept, in file order.
    if (!pose.events.empty() && event.time < pose.events.back().time)
        node.Fail("events out of order: " + Seconds(event.time) + " comes before " + Seconds(pose.events.back().time));
    return event;
}

// Builds one pose on top of the rig's setup. Nested lists are guarded entry by entry, so a bad
// timeline, event or shown bone is left out while the pose itself survives.
RigPose ReadPose(const ContentNode& pose, const ContentReader& reader, const RigData& rig) {
    pose.ExpectKeys({"name", "duration", "loop", "show", "bones", "timelines", "events"});
    RigPose out;
    out.name = pose.Field("name").String();
    const auto duration = pose.Field("duration");
    out.duration = duration.Float();
    // Fails the whole pose, since the checks on key and event times below need a usable duration.
    if (!(out.duration > 0)) duration.Fail("a pose must last longer than 0 s");
    out.loop = pose.BoolOr("loop", true);
    // Starts as a full copy of the setup, so a pose lists only what differs, and rest is indexed
    // by bone like rig.bones.
    out.rest = rig.setup;
    if (auto show = pose.OptionalField("show")) {
        // "show" is the complete list of visible bones: one it does not name is hidden even if the
        // setup shows it, and an empty list hides them all. Without "show" the setup's visibility
        // stays.
        for (auto& bone : out.rest) bone.visible = false;
        for (const auto& item : show->Items()) reader.Guard([&] { out.rest[BoneOf(item, rig)].visible = true; });
    }
    if (auto bones = pose.OptionalField("bones")) {
        // An object keyed by bone name, not an array as in the rig's own "bones". Visibility is
        // not among its keys because "show" decides it.
        for (const auto& [name, values] : bones->Members()) {
            reader.Guard([&] {
                const int bone = rig.FindBone(name);
                if (bone < 0) values.Fail("unknown bone " + Quoted(name));
                values.ExpectKeys({"part", "position", "rotation", "scale"});
                ReadBonePose(values, rig, out.rest[bone]);
            });
        }
    }
    if (auto timelines = pose.OptionalField("timelines")) {
        for (const auto& item : timelines->Items())
            reader.Guard([&] { out.timelines.push_back(ReadTimeline(item, rig, out.duration)); });
    }
    if (auto events = pose.OptionalField("events")) {
        // ReadEvent compares with the events accepted so far, so one that was refused does not
        // affect the order check of the next.
        for (const auto& item : events->Items()) reader.Guard([&] { out.events.push_back(ReadEvent(item, out)); });
    }
    return out;
}

void ReadPoses(const ContentNode& node, const ContentReader& reader, RigData& rig) {
    for (const auto& item : node.Items()) {
        reader.Guard([&] {
            const std::string name = item.Field("name").String();
            if (name.empty()) item.Fail("a pose needs a name");
            if (rig.FindPose(name) >= 0) item.Fail("pose " + Quoted(name) + " is listed twice");
            // Added only once ReadPose returns: a bad duration drops the pose, while problems
            // caught inside it still let it in.
            rig.poses.push_back(ReadPose(Named(node, item, name), reader, rig));
        });
    }
}

}  // namespace

engine::RigData ReadRigData(const ContentReader& reader) {
    RigData rig;
    // The reader has already recorded why the document could not be parsed, so an empty rig is
    // enough.
    if (!reader.Parsed()) return rig;
    reader.Guard([&] {
        const auto root = reader.Root();
        root.ExpectKeys({"parts", "skins", "bones", "poses"});
        ReadParts(root.Field("parts"), rig);
        ReadBones(root.Field("bones"), reader, rig);
        ReadSkins(root.Field("skins"), reader, rig);
        ReadPoses(root.Field("poses"), reader, rig);
        // Reported rather than thrown, so a rig lacking both bones and skins gets both messages.
        if (rig.bones.empty()) root.Report("a rig needs at least one bone");
        if (rig.skins.empty()) root.Report("a rig needs at least one skin");
    });
    return rig;
}

}  // namespace catnook
