#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetKind.h"
#include "engine/assets/TemplateParams.h"

namespace engine {

// Writes a bundle file (format: BundleManifest). Used by the bundle packer
// and by tests; the client only reads bundles.
class BundleWriter {
 public:
  // The data of an asset stored under its name (the full address). Adding a
  // name twice keeps the later data.
  void AddAsset(std::string name, AssetKind kind, std::string bytes);
  // A template naming a registered builder (see Template::Parse).
  void AddTemplate(std::string name, std::string builder, std::string rootName = {}, bool active = true,
                   const TemplateParams& params = {});
  // A scene made by the scene builder of that name; its path is
  // "Assets/Scenes/" + scene + ".scene".
  void AddScene(std::string scene);

  // Writes the ZIP file (created or replaced as a whole, so a reader never
  // sees half a bundle). False with `error` when it cannot be written.
  bool Write(const std::filesystem::path& path, std::string* error = nullptr) const;

  // The bytes of a template file.
  static std::string TemplateJson(std::string_view builder, std::string_view rootName, bool active,
                                  const TemplateParams& params);

 private:
  struct Item {
    std::string name;
    AssetKind kind;
    std::string bytes;
  };
  std::vector<Item> items_;
  std::vector<std::string> scenes_;
};

}  // namespace engine
