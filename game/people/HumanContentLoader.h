#pragma once

#include <string>
#include <vector>

#include "game/content/ContentNode.h"
#include "game/content/ContentProblem.h"
#include "game/content/ContentReader.h"
#include "game/people/HumanGroup.h"
#include "game/people/PeopleContent.h"

namespace catnook {

// Reads a group of people's seats from content; see content/FORMATS.md.
HumanGroup ReadHumanGroup(const ContentNode& node);

// The looks file: skin colours, porch poses, looks and heads.
void ReadPeopleLooks(const ContentReader& reader, PeopleContent& people);
// The periods file: the eight period configurations.
HumanPositionConfigs ReadHumanPositionConfigs(const ContentReader& reader);

// Every seat of an area's item types must use a head group the people have.
template <class Data>
void CheckHumanSeats(const std::string& file, const Data& visualData, const PeopleContent& people,
                     std::vector<ContentProblem>& problems);

// The head group of one seat exists for both men and women; else a problem for `entry`.
void CheckHeadGroups(const std::string& file, const std::string& entry, const Human& seat,
                     const PeopleContent& people, std::vector<ContentProblem>& problems);

template <class Data>
void CheckHumanSeats(const std::string& file, const Data& visualData, const PeopleContent& people,
                     std::vector<ContentProblem>& problems) {
    for (const auto& entry : visualData.data)
        for (size_t v = 0; v < entry.humans.size(); ++v)
            for (size_t s = 0; s < entry.humans[v].pos.size(); ++s)
                CheckHeadGroups(file,
                                "data[" + std::string(EnumName(entry.type)) + "].humans[" + std::to_string(v) +
                                    "].pos[" + std::to_string(s) + "]",
                                entry.humans[v].pos[s], people, problems);
}

}  // namespace catnook
