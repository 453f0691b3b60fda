#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "features/privateland/scene/geometry/CustomBoundsInt.h"
#include "features/privateland/scene/geometry/TilePanelRecord.h"

namespace PrivateLand {

// The settings of one housing model or land skin: the box the object
// occupies and its tile panels (an empty list when the text has none).
struct ObjectViewSettingData {
  CustomBoundsInt SpaceUsing;
  std::vector<TilePanelRecord> TilePanels;

  // Maps a settings text field by field by name; fields that are missing
  // or of another type keep their defaults. None when the text is not a
  // JSON object.
  static std::optional<ObjectViewSettingData> FromJson(std::string_view text);
};

}  // namespace PrivateLand
