#include "game/drawing/DrawingDataLoader.h"

namespace catnook {

DrawingData ReadDrawingData(const ContentReader& reader) {
    DrawingData drawing;
    if (!reader.Parsed()) return drawing;
    reader.Guard([&] {
        const auto root = reader.Root();
        root.ExpectKeys({"brushData", "stampSprites"});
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
                if (brush.dontDrawSpace < 0) b.Field("dontDrawSpace").Report("may not be negative");
                if (!(brush.lerpSpeed > 0)) b.Field("lerpSpeed").Report("must be above 0");
                drawing.brushData.push_back(brush);
            });
        }
        if (drawing.brushData.size() != 2) brushes.Report("needs the two brushes of the drawing screen");
        for (const auto& s : root.Field("stampSprites").Items()) drawing.stampSprites.push_back(s.Sprite());
    });
    return drawing;
}

}  // namespace catnook
