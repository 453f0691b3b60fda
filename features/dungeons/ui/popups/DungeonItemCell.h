#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "services/ItemsFace.h"
#include "ui/framework/UICommonScrollView.h"

class GameItemData;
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

  // The same for an item row: the tooltip shows a bare item of the row's key.
  static void OpenRowTooltip(const GameItemData& row, engine::Transform* anchor, std::function<void()> onClose);

  // Switches off the toggles of the first `count` cells of the list.
  static void SwitchOffAll(UICommonScrollView<DungeonItemCell>* list, int count);

  int Index = 0;

  // Shows the item as the cell `index`; each toggle change goes to `onToggle`.
  void Show(const KVNFCopyClass::InvenItem& item, InvenItemIconPreset preset, int index, Toggled onToggle);
  // Shows the item row as the cell `index`, drawn with the row's tier and
  // rarity and with no enchant level.
  void ShowRow(const GameItemData& row, int index, Toggled onToggle);
  void SetToggle(bool isOn);

 private:
  void Listen(Toggled onToggle);
};
