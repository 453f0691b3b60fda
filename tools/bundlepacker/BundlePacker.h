#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "assets/BundleFileDB.h"
#include "assets/BundleVersions.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/TemplateParams.h"

// Makes what the client downloads and loads: bundle files, their archives
// ("<bundle>.zip" holding the bundle under its file name), the bundle index
// "filedb.<p>.json" and the patch manifest "patch.<p>.json". Used by tests
// and by the demo (through mirel-bundlepacker).
//
// Asset paths are given as the client asks for them (relative to the bundle
// root, with extension); the packer stores them under their full address
// "Assets/Bundles/MainResources/" + path and lists scenes as
// "Assets/Scenes/<name>.scene".
class BundlePacker {
 public:
  struct AssetContent {
    std::string path;
    engine::AssetKind kind = engine::AssetKind::Text;
    std::string bytes;
  };
  struct BundleContent {
    std::string name;
    std::vector<std::string> dependencies;
    std::vector<AssetContent> assets;
    std::vector<std::string> scenes;

    BundleContent& Asset(std::string path, engine::AssetKind kind, std::string bytes);
    BundleContent& Template(std::string path, std::string builder, std::string rootName = {},
                            engine::TemplateParams params = {}, bool active = true);
    BundleContent& Scene(std::string name);
    BundleContent& DependsOn(std::string bundle);
  };
  struct Output {
    BundleFileDB index;
    BundleVersions manifest;
    std::filesystem::path indexFile;
    std::filesystem::path manifestFile;
  };

  // `platformTag` lower-case ("android"), used in the index and manifest
  // file names; `version` is the manifest's version text.
  explicit BundlePacker(std::string platformTag = "unknown", std::string version = "1-0-0");

  BundleContent& AddBundle(std::string name);
  const std::string& platform() const { return platform_; }
  // Also write "<bundle>.zip" for each bundle (on by default).
  void SetArchives(bool on) { archives_ = on; }

  // Writes everything under `outDir`. Nothing (and `error`) for an unsafe
  // bundle name, a dependency on a bundle not added, an asset path listed in
  // two bundles, or a file that cannot be written.
  std::optional<Output> Pack(const std::filesystem::path& outDir, std::string* error = nullptr) const;

  // A template parameter's text in a description: a text, or an array of
  // texts one a line (a layout, a frame per line); none for anything else.
  static std::optional<std::string> ParamText(const nlohmann::json& value);
  // Reads a pack description (mirel-bundlepacker's --pack file):
  //   {"platform": "android", "version": "1-0-0", "archives": true,
  //    "bundles": [{"name": "ui", "dependencies": ["base"],
  //                 "assets": [{"path": "UI/a.png", "kind": "sprite", "file": "a.png"},
  //                            {"path": "Data/b.txt", "kind": "text", "text": "..."},
  //                            {"path": "GUI/Templates/X/Y.template", "builder": "Y",
  //                             "name": "Y", "params": {"k": "v"}, "active": true,
  //                             "paramFiles": {"k2": "k2.txt"}},
  //                            {"path": "NavMesh/a@0.bytes", "kind": "text", "navmesh": "a.txt"}],
  //                 "scenes": ["Root"]}]}
  // Files are read relative to `baseDir`. A "paramFiles" entry takes a
  // parameter's text from a file; a "navmesh" asset is a navigation mesh
  // that Recast builds from the geometry file (engine/nav/NavGeometry.h).
  // A parameter may be an array of texts, one a line (a template's
  // "layout", engine/ui/RectLayout.h). A bundle's "icons" are generated
  // sprites (IconSetReader).
  static std::optional<BundlePacker> FromDescription(std::string_view json, const std::filesystem::path& baseDir,
                                                     std::string* error = nullptr);

  // "<bundle>.zip"-style archive with the file stored under `entryName`.
  static bool WriteArchive(const std::filesystem::path& file, std::string_view entryName,
                           const std::filesystem::path& archive, std::string* error = nullptr);
  // An archive of several files, each stored under its entry name, in order.
  static bool WriteArchive(const std::vector<std::pair<std::filesystem::path, std::string>>& files,
                           const std::filesystem::path& archive, std::string* error = nullptr);
  // A manifest entry for an installed file and its archive (the archive may
  // be absent for "filedb." files: then comp_* describe the file itself).
  static std::optional<BundleVersion> Describe(std::string bundleName, const std::filesystem::path& file,
                                               const std::filesystem::path& archive, std::string* error = nullptr);

 private:
  std::string platform_;
  std::string version_;
  bool archives_ = true;
  std::vector<BundleContent> bundles_;
};
