#pragma once

// Shared set-up of the UI framework tests: a clean engine on a manual
// clock, an install folder with one bundle of the templates a test names
// (each made by a builder registered in code) and the asset facade ready.
// Bodies in UITestBed.cpp.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "assets/testing/AssetTestBed.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/TemplateParams.h"
#include "engine/core/SceneObject.h"

namespace ui_test {

class UITestBed : public assets_test::AssetTestBed {
 public:
  using Builder = std::function<void(engine::SceneObject& root)>;

  UITestBed();
  ~UITestBed() override;

  // A template at `path` (with ".template") made by `build`, packed by Pack.
  void AddTemplate(std::string path, std::string rootName, Builder build);
  // The parameters the bundle gives an added template ("layout",
  // "sprites", ...), as a bundle's template file carries them.
  void SetTemplateParams(const std::string& path, engine::TemplateParams params);
  // The same, for template sets shared between tests.
  void AddTemplatePublic(std::string path, std::string rootName, Builder build);
  // A template whose root carries a T.
  template <class T>
  void AddComponentTemplate(std::string path, std::string rootName) {
    AddTemplate(std::move(path), std::move(rootName), [](engine::SceneObject& root) { root.AddComponent<T>(); });
  }
  void AddAsset(std::string path, engine::AssetKind kind, std::string bytes);

 protected:
  // Packs the templates and loads the index; the facade is started.
  void Pack();

 private:
  struct TemplateSpec {
    std::string path;
    std::string builder;
    std::string root;
    engine::TemplateParams params;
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
