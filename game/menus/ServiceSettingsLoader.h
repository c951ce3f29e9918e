#pragma once

#include "game/content/ContentReader.h"
#include "game/menus/ServiceSettings.h"

namespace catnook {

// Reads settings/services.json; its problems go to the reader.
ServiceSettings ReadServiceSettings(const ContentReader& reader);

}  // namespace catnook
