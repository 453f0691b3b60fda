#pragma once

#include <string>
#include <string_view>

namespace engine {

// Asset names in bundles compare without ASCII case, the way the bundle
// index hashes them lower-cased.
class AssetNames {
 public:
  // A to Z mapped onto a to z; every other byte as it is.
  static std::string Lower(std::string_view text);
  static bool Equal(std::string_view a, std::string_view b);
  // "Assets/Scenes/Root.scene" -> "Root": the last '/' part without its
  // extension.
  static std::string_view Stem(std::string_view path);
};

}  // namespace engine
