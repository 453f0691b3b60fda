#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TemplateParams.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class SceneObject;
class Transform;

// A template from a bundle: the name of a registered builder
// (TemplateRegistry), the name and active flag of the root, and the
// builder's parameters. Instantiate makes a new object tree from it; the
// template itself is shared and, once its loader has given it its sprites,
// never changes.
class Template final : public Asset {
 public:
  static constexpr AssetType kAssetType = AssetType::Template;
  // The parameter that places the built frames (engine/ui/RectLayout.h's
  // layout text), applied after the builder and before the tree wakes.
  static constexpr const char* kLayoutParam = "layout";

  Template(std::string name, std::string builder, std::string rootName, bool active, TemplateParams params);

  // Reads the template file of a bundle: a JSON object {"builder": text,
  // "name": text, "active": bool, "params": {text: text}}; only "builder" is
  // required, "name" defaults to `fallbackRootName`. Null (and `error`)
  // for anything else, and for a builder that is not registered.
  // A built-in template: one the program carries, named like its builder
  // ("System/DeviceRating"), whose root is named after the builder name's
  // last part. Null when no builder of that name is registered.
  static std::unique_ptr<Template> BuiltIn(std::string_view name);

  static std::unique_ptr<Template> Parse(std::string assetName, std::string_view json,
                                         std::string_view fallbackRootName, std::string* error);

  const std::string& builder() const { return builder_; }
  const std::string& rootName() const { return rootName_; }
  bool active() const { return active_; }
  const TemplateParams& params() const { return params_; }

  // The sprites its images wear, each with the path of its image below the
  // root ("." for the root): given once by the loader that found them, so
  // that every tree made from the template wears them however it is made
  // (a pool's copy as much as a loader's clone). A sprite gone since is
  // skipped.
  using PlacedSprite = std::pair<std::string, Ref<Sprite>>;
  void SetSprites(std::vector<PlacedSprite> sprites);
  bool hasSpritesSet() const { return spritesSet_; }

  // A new tree: the root, named rootName() + "(Clone)", is made under
  // `parent` (a root of the current scene when null) with the placement the
  // builder gives it, filled by the builder while inactive and then set to
  // the template's active flag, so that the tree wakes up whole. Null (and an
  // error) when the builder is no longer registered or throws; a half-built
  // tree is destroyed.
  SceneObject* Instantiate(Transform* parent = nullptr) const;
  // Same, then placed at the world position and rotation.
  SceneObject* Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent) const;

 private:
  SceneObject* Build(Transform* parent, const Vector3* position, const Quaternion* rotation) const;
  void Dress(SceneObject& root) const;

  std::string builder_;
  std::string rootName_;
  bool active_;
  TemplateParams params_;
  std::vector<PlacedSprite> sprites_;
  bool spritesSet_ = false;
};

}  // namespace engine
