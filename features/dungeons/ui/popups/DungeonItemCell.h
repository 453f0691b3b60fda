#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "services/ItemsFace.h"
#include "ui/framework/UICommonScrollView.h"

namespace KVNFCopyClass {
class InvenItem;
}  // namespace KVNFCopyClass
namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// One item icon cell of the dungeons' item strips: the item icon widget of
// the items subsystem on the cell's own object, with the cell's index in
// its list. The strip, not the icon, opens the item tooltip.
class DungeonItemCell : public engine::Behaviour {
 public:
  using Toggled = std::function<void(DungeonItemCell* cell, bool isOn)>;

  static engine::SceneObject* Build(engine::Transform* parent);
  // The shared item tooltip for the item at the anchor's position;
  // `onClose` runs when it closes.
  static void OpenTooltip(const std::shared_ptr<KVNFCopyClass::InvenItem>& item, engine::Transform* anchor,
                          std::function<void()> onClose);

  // Switches off the toggles of the first `count` cells of the list.
  static void SwitchOffAll(UICommonScrollView<DungeonItemCell>* list, int count);

  int Index = 0;

  // Shows the item as the cell `index`; each toggle change goes to `onToggle`.
  void Show(const KVNFCopyClass::InvenItem& item, InvenItemIconPreset preset, int index, Toggled onToggle);
  void SetToggle(bool isOn);
};
