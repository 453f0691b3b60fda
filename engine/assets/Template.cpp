/*
 * Turns template data into live object trees. Parse and BuiltIn make a Template only for a builder
 * name registered at that moment, and the function itself is looked up again for each tree. Both
 * Instantiate forms go through Build, which runs builder, layout, sprites and placement in that
 * order on an inactive root and then sets the active flag. Sprites arrive separately through
 * SetSprites, which has to run before the first Instantiate if every tree is to wear them.
 */
#include "engine/assets/Template.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"

namespace engine {

Template::Template(std::string name, std::string builder, std::string rootName, bool active, TemplateParams params)
    : Asset(std::move(name), kAssetType),
      builder_(std::move(builder)),
      rootName_(std::move(rootName)),
      active_(active),
      params_(std::move(params)) {}

std::unique_ptr<Template> Template::Parse(std::string assetName, std::string_view json,
                                          std::string_view fallbackRootName, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return nullptr;
  };
  nlohmann::json doc;
  std::string parseError;
  if (!Json::Parse(json, doc, &parseError)) return fail("template is not JSON: " + parseError);
  if (!doc.is_object()) return fail("template is not a JSON object");
  auto builder = doc.find("builder");
  if (builder == doc.end() || !builder->is_string() || builder->get<std::string>().empty()) {
    return fail("template names no builder");
  }
  std::string builderName = builder->get<std::string>();
  if (!TemplateRegistry::Has(builderName)) return fail("template names the unknown builder \"" + builderName + "\"");

  std::string rootName(fallbackRootName);
  if (auto n = doc.find("name"); n != doc.end()) {
    if (!n->is_string()) return fail("template \"name\" is not a text");
    rootName = n->get<std::string>();
  }
  bool active = true;
  if (auto a = doc.find("active"); a != doc.end()) {
    if (!a->is_boolean()) return fail("template \"active\" is not a bool");
    active = a->get<bool>();
  }
  TemplateParams params;
  if (auto p = doc.find("params"); p != doc.end()) {
    if (!p->is_object()) return fail("template \"params\" is not an object");
    for (auto it = p->begin(); it != p->end(); ++it) {
      if (!it->is_string()) return fail("template parameter \"" + it.key() + "\" is not a text");
      params.emplace(it.key(), it->get<std::string>());
    }
  }
  return std::make_unique<Template>(std::move(assetName), std::move(builderName), std::move(rootName), active,
                                    std::move(params));
}

std::unique_ptr<Template> Template::BuiltIn(std::string_view name) {
  if (!TemplateRegistry::Has(name)) return nullptr;
  // The last slash decides the root's name: "System/DeviceRating" gives "DeviceRating", and a name
  // without a slash is used whole.
  const std::size_t slash = name.rfind('/');
  const std::string_view root = slash == std::string_view::npos ? name : name.substr(slash + 1);
  return std::make_unique<Template>(std::string(name), std::string(name), std::string(root), true, TemplateParams{});
}

SceneObject* Template::Instantiate(Transform* parent) const { return Build(parent, nullptr, nullptr); }

SceneObject* Template::Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent) const {
  return Build(parent, &position, &rotation);
}

SceneObject* Template::Build(Transform* parent, const Vector3* position, const Quaternion* rotation) const {
  // Find returns a copy, so the function stays valid here even if the builder replaces or removes
  // its own registration.
  TemplateRegistry::Builder build = TemplateRegistry::Find(builder_);
  if (!build) {
    Log::Error("assets", "template {}: builder \"{}\" is not registered", name(), builder_);
    return nullptr;
  }
  SceneObject* root = SceneObject::Create(rootName_ + "(Clone)", parent);
  root->SetActive(false);
  try {
    build(*root, params_);
  } catch (const std::exception& e) {
    Log::Error("assets", "template {}: builder \"{}\" failed: {}", name(), builder_, e.what());
    Object::DestroyImmediate(root);
    return nullptr;
  } catch (...) {
    Log::Error("assets", "template {}: builder \"{}\" failed", name(), builder_);
    Object::DestroyImmediate(root);
    return nullptr;
  }
  if (const auto layout = params_.find(kLayoutParam); layout != params_.end()) {
    std::string why;
    // A layout that cannot be applied is only a warning: unlike after a failed builder, the tree
    // is kept and goes on to get its sprites.
    if (!RectLayout::ApplyAll(*root->transform(), layout->second, &why)) {
      Log::Warning("assets", "template {}: {}", name(), why);
    }
  }
  // Sprites follow the builder because their paths are looked up among the objects it made.
  Dress(*root);
  // Placement comes after the builder and the layout so that it overrides the position they gave
  // the root. The pointers are both set or both null, depending on the Instantiate form.
  if (position && rotation) root->transform()->SetPositionAndRotation(*position, *rotation);
  root->SetActive(active_);
  return root;
}

void Template::SetSprites(std::vector<PlacedSprite> sprites) {
  sprites_ = std::move(sprites);
  // Set even for an empty list, so hasSpritesSet tells a template that was given no sprites from
  // one that was never given a list.
  spritesSet_ = true;
}

void Template::Dress(SceneObject& root) const {
  for (const auto& [path, sprite] : sprites_) {
    Transform* target = path == "." ? root.transform() : root.transform()->Find(path);
    // A path that leads nowhere, a lost sprite or an object without an Image leaves this null, and
    // the entry is skipped without a message.
    Image* image = target && sprite ? target->sceneObject()->GetComponent<Image>() : nullptr;
    if (image) image->SetSprite(sprite.Get());
  }
}

}  // namespace engine
