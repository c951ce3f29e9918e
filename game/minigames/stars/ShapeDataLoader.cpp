/*
 * Turns the parsed figure file into ShapeData, checking the figures against what the game needs to
 * play them. Each figure's stars are read before its lines, because lines refer to stars by place.
 * Figures keep the file's order, which is what separates easier from harder.
 */
#include "game/minigames/stars/ShapeDataLoader.h"

#include <string>

namespace catnook {

namespace {

Shape ReadShape(const ContentReader& reader, const ContentNode& node) {
    node.ExpectKeys({"v", "e"});
    Shape shape;
    for (const auto& star : node.Field("v").Items()) {
        star.ExpectKeys({"vName", "pos"});
        shape.v.push_back({star.Field("vName").String(), star.Field("pos").Vector()});
    }
    const int stars = static_cast<int>(shape.v.size());
    for (const auto& line : node.Field("e").Items()) {
        reader.Guard([&] {
            line.ExpectKeys({"startV", "endV"});
            const auto start = line.Field("startV");
            const auto end = line.Field("endV");
            const Shape::Edge edge{start.Int(0), end.Int(0)};
            // Places count from 0, so a figure of 5 stars takes 0 to 4 and an index of 5 is
            // reported on the field that holds it.
            for (const auto& [field, index] : {std::pair{start, edge.startV}, std::pair{end, edge.endV}})
                if (index >= stars) field.Report("no star " + std::to_string(index) + " in a figure of " + std::to_string(stars));
            // The controller toggles lines only between different stars, so such a line could
            // never be redrawn.
            if (edge.startV == edge.endV) line.Report("a line from star " + std::to_string(edge.startV) + " to itself");
            // Only lines already read are compared, so for 0-1 followed by 1-0 the later one is
            // reported. The player cannot hold the same line twice, and a repeat would put
            // CheckWin's count out of reach.
            for (const Shape::Edge& other : shape.e)
                if (other.Joins(edge.startV, edge.endV))
                    line.Report("the line " + std::to_string(edge.startV) + "-" + std::to_string(edge.endV) + " twice");
            shape.e.push_back(edge);
        });
    }
    return shape;
}

}  // namespace

ShapeData ReadShapeData(const ContentReader& reader) {
    ShapeData data;
    if (!reader.Parsed()) return data;
    reader.Guard([&] {
        const auto root = reader.Root();
        root.ExpectKeys({"shapes"});
        const auto shapes = root.Field("shapes");
        for (const auto& node : shapes.Items()) reader.Guard([&] { data.shapes.push_back(ReadShape(reader, node)); });
        // Comes to 18: the controller picks places 0 to 17 without looking at the list's size.
        const size_t needed = ShapeData::kEasyCount + ShapeData::kHardCount;
        if (shapes.Items().size() < needed)
            shapes.Report("needs at least " + std::to_string(needed) + " figures (" + std::to_string(ShapeData::kEasyCount) +
                          " easier, then " + std::to_string(ShapeData::kHardCount) + " harder), found " +
                          std::to_string(shapes.Items().size()));
    });
    return data;
}

}  // namespace catnook
