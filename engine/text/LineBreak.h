#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Width of one line of text, in whatever units the caller lays out in.
using LineWidth = std::function<float(std::string_view line)>;

// Breaks text into lines no wider than `maxWidth`, filling each line with as
// many words as fit. Every '\n' ends a line. A word wider than the width is
// not cut: it stands alone on its line, which is then too wide.
std::vector<std::string> BreakLines(std::string_view text, float maxWidth, const LineWidth& width);

}  // namespace engine
