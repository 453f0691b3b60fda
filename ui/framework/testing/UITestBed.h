#pragma once

// Shared set-up of the UI framework tests: a clean engine on a manual
// clock, an install folder with one bundle of the templates a test names
// (each made by a builder registered in code) and the asset facade ready.
// Header-only, for the *_test.cpp files of ui/framework.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "assets/MirelAddressables.h"
#include "assets/testing/AssetTestBed.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace ui_test {

class UITestBed : public assets_test::AssetTestBed {
 public:
  using Builder = std::function<void(engine::SceneObject& root)>;

  // A template at `path` (with ".template") made by `build`, packed by Pack.
  void AddTemplate(std::string path, std::string rootName, Builder build) {
    const std::string builderName = "ui_test:" + path;
    engine::TemplateRegistry::Register(builderName, [build](engine::SceneObject& root, const engine::TemplateParams&) {
      root.ReplaceTransform<engine::RectTransform>();
      build(root);
    });
    templates_.push_back({std::move(path), builderName, std::move(rootName)});
  }
  // The same, for template sets shared between tests.
  void AddTemplatePublic(std::string path, std::string rootName, Builder build) {
    AddTemplate(std::move(path), std::move(rootName), std::move(build));
  }
  // A template whose root carries a T.
  template <class T>
  void AddComponentTemplate(std::string path, std::string rootName) {
    AddTemplate(std::move(path), std::move(rootName), [](engine::SceneObject& root) { root.AddComponent<T>(); });
  }
  void AddAsset(std::string path, engine::AssetKind kind, std::string bytes) {
    assets_.push_back({std::move(path), kind, std::move(bytes)});
  }


 protected:
  // Packs the templates and loads the index; the facade is started.
  void Pack() {
    BundlePacker packer;
    auto& bundle = packer.AddBundle("ui");
    for (const auto& t : templates_) bundle.Template(t.path, t.builder, t.root);
    for (const auto& a : assets_) bundle.Asset(a.path, a.kind, a.bytes);
    Install(packer);
    core_.launcherMode = true;
    MirelAddressables::Instance();
    frames.Step();
  }

 private:
  struct TemplateSpec {
    std::string path;
    std::string builder;
    std::string root;
  };
  std::vector<TemplateSpec> templates_;
  struct AssetEntry {
    std::string path;
    engine::AssetKind kind;
    std::string bytes;
  };
  std::vector<AssetEntry> assets_;
};

}  // namespace ui_test
