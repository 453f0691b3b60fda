#pragma once

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class UIInvenItem;
namespace engine {
class SceneObject;
class ScrollRect;
class Transform;
}  // namespace engine
namespace KVNFCopyClass {
class InvenItem;
}

// A horizontal strip of quest reward icons, and the item tooltip a touched
// icon opens: the twin tooltip, with the reward as its right item, for
// armour, weapons, accessories, housing and costumes, and the single
// tooltip (the twin one hidden) for anything else. The tooltip closes when
// the player touches elsewhere, and closing it switches the icon's toggle
// off without a change event.
class QuestRewardStrip {
 public:
  // The list area under `parent`, its icons one toggle group that may be
  // all off, and its hidden cell template (`cellSize` square) in
  // `cellTemplate`.
  static engine::ScrollRect* Build(engine::Transform* parent, const char* name, engine::Vector2 size,
                                   engine::Vector2 position, float cellSize, engine::SceneObject*& cellTemplate);
  // A new icon cell under `parent`.
  static engine::SceneObject* NewCell(engine::Transform* parent, float cellSize);

  static bool UsesTwinTooltip(const KVNFCopyClass::InvenItem& item);
  // The tooltip of the reward shown by `cell`, under `parent`; the twin
  // tooltip stands at `at`.
  static void OpenTooltip(UIInvenItem& cell, const std::shared_ptr<KVNFCopyClass::InvenItem>& item,
                          engine::Transform* parent, const engine::Vector3& at);
  static void HideTooltips();
};
