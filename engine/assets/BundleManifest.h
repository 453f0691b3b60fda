#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetKind.h"

namespace engine {

// The table of contents of a bundle file. A bundle is a ZIP archive whose
// entry "bundle.json" holds this manifest as UTF-8 JSON:
//
//   {"format": "mirel-bundle", "version": 1,
//    "assets": [{"name": "Assets/Bundles/MainResources/UI/a.png",
//                "kind": "sprite", "file": "a/0.png"}, ...],
//    "scenes": [{"path": "Assets/Scenes/Root.scene", "scene": "Root"}, ...]}
//
// An asset entry names the asset (its full address), its kind (AssetKinds)
// and the archive entry holding its data: a PNG image for sprites and
// textures, a template file (Template::Parse) for templates, any bytes for
// texts. A scene entry names a scene the bundle carries; the scene itself is
// made by the scene builder registered under that name (SceneManager).
struct BundleManifest {
  static constexpr std::string_view kEntryName = "bundle.json";
  static constexpr std::string_view kFormat = "mirel-bundle";
  static constexpr int kVersion = 1;

  struct AssetEntry {
    std::string name;
    AssetKind kind = AssetKind::Text;
    std::string file;
  };
  struct SceneEntry {
    std::string path;
    std::string scene;
  };

  std::vector<AssetEntry> assets;
  std::vector<SceneEntry> scenes;

  // Nothing (and `error`) for a text that is not a manifest of this format
  // and version, an entry without a name or with an unsafe or reserved file
  // name, and two assets or scenes of the same name (names compare without
  // ASCII case). An asset of an unknown kind is left out with a warning.
  static std::optional<BundleManifest> Parse(std::string_view json, std::string* error = nullptr);
  std::string ToJson() const;
};

}  // namespace engine
