#pragma once

#include <optional>

#include "game/content/ContentReader.h"
#include "game/ui/layout/WidgetSpec.h"

namespace catnook {

// Reads a window layout file, content/ui/<window>.json (format in
// content/FORMATS.md). Problems go to the reader, named by widget path
// ("shop/closeBtn.anchor"); a widget with a problem is left out. Nothing
// when the file itself is unreadable.
std::optional<WidgetSpec> ReadWindowLayout(const ContentReader& reader);

}  // namespace catnook
