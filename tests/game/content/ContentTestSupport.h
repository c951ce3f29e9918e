#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/content/ContentProblem.h"
#include "game/content/ContentReferences.h"
#include "game/pets/CatPoses.h"

namespace catnook::testing {

// Sprites the fixtures may name; anything else is "not drawn".
inline ContentReferences FixtureReferences() {
    return ContentReferences::FromNames({"s/a", "s/b", "s/c", "s/sofa", "s/tv0", "s/tv1", "s/tv2"}, CatSeatPoseNames());
}

inline std::string Describe(const std::vector<ContentProblem>& problems) {
    std::string text;
    for (const auto& p : problems) text += "\n  " + p.Text();
    return text.empty() ? " (none)" : text;
}

// True when some problem names exactly this file and entry and its message contains `message`.
inline ::testing::AssertionResult HasProblem(const std::vector<ContentProblem>& problems, const std::string& file,
                                             const std::string& entry, const std::string& message) {
    for (const auto& p : problems)
        if (p.file == file && p.entry == entry && p.message.find(message) != std::string::npos)
            return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no problem \"" << file << ": " << entry << ": ..." << message
                                         << "...\" among:" << Describe(problems);
}

}  // namespace catnook::testing
