/*
 * Reads the brushes, stamp pictures, board positions and drawing areas from the parsed content
 * into a DrawingData, reporting values the paint program cannot work with. Each brush and each
 * area is read under its own Guard inside the outer one. Checks on list sizes come after the list
 * has been read.
 */
#include "game/drawing/DrawingDataLoader.h"

namespace catnook {

DrawingData ReadDrawingData(const ContentReader& reader) {
    DrawingData drawing;
    // Without a parsed document there is no root to read, so the caller gets empty lists.
    if (!reader.Parsed()) return drawing;
    reader.Guard([&] {
        const auto root = reader.Root();
        root.ExpectKeys({"brushData", "stampSprites", "posConfigs", "colSizes"});
        const auto brushes = root.Field("brushData");
        for (const auto& b : brushes.Items()) {
            reader.Guard([&] {
                b.ExpectKeys({"sprite", "lineSpace", "dontDrawSpace", "lerpSpeed"});
                BrushData brush;
                brush.sprite = b.Field("sprite").Sprite();
                brush.lineSpace = b.Field("lineSpace").Float();
                brush.dontDrawSpace = b.Field("dontDrawSpace").Float();
                brush.lerpSpeed = b.Field("lerpSpeed").Float();
                // A stroke steps by lineSpace: zero would never get anywhere.
                if (!(brush.lineSpace > 0)) b.Field("lineSpace").Report("must be above 0");
                // Zero is allowed here: any movement at all then lays a dab.
                if (brush.dontDrawSpace < 0) b.Field("dontDrawSpace").Report("may not be negative");
                if (!(brush.lerpSpeed > 0)) b.Field("lerpSpeed").Report("must be above 0");
                drawing.brushData.push_back(brush);
            });
        }
        // Counts the brushes actually stored, not the entries in the file.
        if (drawing.brushData.size() != 2) brushes.Report("needs the two brushes of the drawing screen");
        for (const auto& s : root.Field("stampSprites").Items()) drawing.stampSprites.push_back(s.Sprite());
        const auto positions = root.Field("posConfigs");
        for (const auto& p : positions.Items()) drawing.posConfigs.push_back(p.Vector());
        if (drawing.posConfigs.empty()) positions.Report("needs the position of at least one board");
        const auto areas = root.Field("colSizes");
        for (const auto& a : areas.Items()) {
            reader.Guard([&] {
                const auto v = a.Items();
                // Checked before the indexing below, which needs all four numbers.
                if (v.size() != 4) a.Fail("must be [x, y, width, height]");
                const engine::Rect area{v[0].Float(), v[1].Float(), v[2].Float(), v[3].Float()};
                if (!(area.w > 0 && area.h > 0)) a.Report("needs a width and a height above 0");
                drawing.colSizes.push_back(area);
            });
        }
        // The two lists are parallel: one board variant index selects an entry in both, so their
        // lengths must agree.
        if (drawing.colSizes.size() != drawing.posConfigs.size())
            areas.Report("needs one drawing area per entry of posConfigs");
    });
    return drawing;
}

}  // namespace catnook
