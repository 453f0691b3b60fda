#pragma once

#include <optional>
#include <string>

// One tower slot of the world overview, from the region row of its order:
// tower key -1 for a slot without a row.
struct WorldMapButtonData {
  std::string _showType;
  int _towerKey = -1;
  std::string _towerName;
  int _ad_LvMin = 0;
  int _ad_LvMax = 0;
  std::string _towerIcon;
  // The content type that must be open; none when the row names none.
  std::optional<std::string> _openContentType;
};
