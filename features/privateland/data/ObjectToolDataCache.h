#pragma once

#include <memory>
#include <string>

namespace PrivateLand {
struct ObjectViewSettingData;
}

namespace Data::PrivateLand {

// The settings files of housing models and land skins, read from the text
// asset "data/HousingTables/" + path + ".json" once per path and kept for
// the run. A path that is empty, absolute, holds a backslash or a ".."
// piece names no settings. A file that cannot be loaded or read gives none
// and is tried again on the next request.
class ObjectToolDataCache {
 public:
  using Data = std::shared_ptr<const ::PrivateLand::ObjectViewSettingData>;

  static Data Get(const std::string& path);
  // Empties the cache (the client's end, tests).
  static void Clear();
  // Keeps `data` as the settings of `path` (tests, without a settings file).
  static void Put(const std::string& path, Data data);
  static bool IsSafePath(const std::string& path);
};

}  // namespace Data::PrivateLand
