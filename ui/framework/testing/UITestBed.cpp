/*
 * Collects templates and assets for a test, then packs them into one bundle and installs it.
 * AddTemplate registers the builder in code and lists the template, and SetTemplateParams edits
 * listed entries. Pack reads both lists, so whatever is added later is not in that bundle.
 */
#include "ui/framework/testing/UITestBed.h"

#include "assets/MirelAddressables.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"

namespace ui_test {

UITestBed::UITestBed() = default;

UITestBed::~UITestBed() = default;

void UITestBed::AddTemplate(std::string path, std::string rootName, Builder build) {
  // Built before path is moved away; "a.template" registers as "ui_test:a.template".
  const std::string builderName = "ui_test:" + path;
  engine::TemplateRegistry::Register(builderName, [build](engine::SceneObject& root, const engine::TemplateParams&) {
    root.ReplaceTransform<engine::RectTransform>();
    build(root);
  });
  templates_.push_back({std::move(path), builderName, std::move(rootName), {}});
}

// Call it after AddTemplate and before Pack; a path not yet listed changes nothing.
void UITestBed::SetTemplateParams(const std::string& path, engine::TemplateParams params) {
  for (TemplateSpec& t : templates_) {
    if (t.path == path) t.params = std::move(params);
  }
}

void UITestBed::AddTemplatePublic(std::string path, std::string rootName, Builder build) {
  AddTemplate(std::move(path), std::move(rootName), std::move(build));
}

void UITestBed::AddAsset(std::string path, engine::AssetKind kind, std::string bytes) {
  assets_.push_back({std::move(path), kind, std::move(bytes)});
}

void UITestBed::Pack() {
  BundlePacker packer;
  auto& bundle = packer.AddBundle("ui");
  for (const auto& t : templates_) bundle.Template(t.path, t.builder, t.root, t.params);
  for (const auto& a : assets_) bundle.Asset(a.path, a.kind, a.bytes);
  Install(packer);
  core_.launcherMode = true;
  MirelAddressables::Instance();
  frames.Step();
}

}  // namespace ui_test
