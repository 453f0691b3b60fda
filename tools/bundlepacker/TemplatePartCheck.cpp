/*
 * Builds a template's tree with its registered builder and looks up in it the parts that its
 * layout and sprites lines name. CheckDescription walks the bundles and assets of a JSON
 * description, turns an asset's params into text and passes those naming a layout or sprites to
 * Check. Check makes an inactive root, runs CheckLines once for each of the two parameters and
 * destroys the tree. Failed lines of all templates gather in one list, so each line is prefixed
 * with its template's name.
 */
#include "tools/bundlepacker/TemplatePartCheck.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "assets/TemplateSprites.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PathLines.h"
#include "engine/ui/RectTransform.h"
#include "tools/bundlepacker/BundlePacker.h"

namespace {

// Null when Find meets no such part; the predicates below take that null.
engine::Transform* PartAt(engine::SceneObject& root, const std::string& path) {
  return path == "." ? root.transform() : root.transform()->Find(path);
}

// A dynamic_cast of null yields null, so a missing part fails like one with a plain transform.
bool IsFrame(engine::Transform* part) { return dynamic_cast<engine::RectTransform*>(part) != nullptr; }

bool IsImage(engine::Transform* part) { return part && part->sceneObject()->GetComponent<engine::Image>(); }

// The lines of the parameter `key` whose part fails `has`.
template <class Has>
void CheckLines(std::string_view name, const engine::TemplateParams& params, const char* key,
                engine::SceneObject& root, Has has, std::vector<std::string>& missing) {
  const auto param = params.find(key);
  if (param == params.end()) return;
  for (const engine::PathLines::Line& line : engine::PathLines::Split(param->second)) {
    // A line without a value is reported even if its part exists; the lookup is then skipped.
    if (!line.hasValue || !has(PartAt(root, line.path))) missing.push_back(std::string(name) + ": " + line.text);
  }
}

}  // namespace

bool TemplatePartCheck::Check(std::string_view name, std::string_view builder, const engine::TemplateParams& params,
                              std::vector<std::string>& missing) {
  const engine::TemplateRegistry::Builder build = engine::TemplateRegistry::Find(builder);
  if (!build) return false;
  // Built inactive: nothing wakes, only the tree is looked at.
  engine::SceneObject* root = engine::SceneObject::Create(std::string(name));
  root->SetActive(false);
  bool built = true;
  try {
    build(*root, params);
  } catch (const std::exception&) {
    built = false;
  }
  if (built) {
    CheckLines(name, params, engine::Template::kLayoutParam, *root, IsFrame, missing);
    CheckLines(name, params, TemplateSprites::kParam, *root, IsImage, missing);
  }
  // Reached after a failed build too, so what a builder made under the root before throwing goes
  // with it.
  engine::Object::DestroyImmediate(root);
  return built;
}

TemplatePartCheck::Report TemplatePartCheck::CheckDescription(std::string_view json) {
  Report report;
  // With exceptions off, malformed text gives a discarded value, which is no object, and the
  // report stays empty.
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object()) return report;
  for (const nlohmann::json& bundle : doc.value("bundles", nlohmann::json::array())) {
    for (const nlohmann::json& asset : bundle.value("assets", nlohmann::json::array())) {
      if (!asset.is_object() || !asset.contains("builder")) continue;
      engine::TemplateParams params;
      const nlohmann::json given = asset.value("params", nlohmann::json::object());
      for (const auto& [key, value] : given.items()) {
        if (std::optional<std::string> text = BundlePacker::ParamText(value)) params.emplace(key, std::move(*text));
      }
      if (!params.contains(engine::Template::kLayoutParam) && !params.contains(TemplateSprites::kParam)) continue;
      const std::string name = asset.value("path", std::string());
      if (Check(name, asset["builder"].get<std::string>(), params, report.missing)) {
        ++report.checked;
      } else {
        report.unbuilt.push_back(name);
      }
    }
  }
  return report;
}
