#pragma once

#include <stdexcept>
#include <vector>

#include "game/content/ContentProblem.h"

namespace catnook {

// Thrown when content does not load; carries every problem found, not just the first.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(std::vector<ContentProblem> problems);

    const std::vector<ContentProblem>& Problems() const { return problems_; }

private:
    std::vector<ContentProblem> problems_;
};

}  // namespace catnook
