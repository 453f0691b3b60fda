#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace KVNFCopyClass {
class InvenItem;
}

// One material of an enchant step: the material's icon (its movable root
// holds the icon widget) and the owned and needed counts, red while short.
class UIEnchantMaterialSlot : public engine::Behaviour {
 public:
  // The slot's children on `root`.
  static UIEnchantMaterialSlot* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> _root;
  engine::Ref<engine::SceneObject> _uiInvenItem;
  engine::Ref<engine::RichTextLabel> _materialCountText;

  std::int32_t ItemKey = 0;
  bool IsEnoughMaterial = false;

  void Clear(bool isObjectActive);
  // Shows the material of `key`; false (icon hidden) for a key without an
  // item row. `invenItem` is the player's material as the server listed it.
  bool SetData(std::int32_t key, std::int64_t needCount, const KVNFCopyClass::InvenItem* invenItem);
  void SetCountPerMax(std::int64_t count, std::int64_t max);
  void SetEmptySlot();
  void SetChangeParentInvenItem(engine::Transform* parent);
  void SetRevertParentInvenItem();
  engine::Transform* GetRootTransform() const;

 private:
  std::shared_ptr<KVNFCopyClass::InvenItem> _invenItem;
};
