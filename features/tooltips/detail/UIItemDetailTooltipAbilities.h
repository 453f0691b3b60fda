#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace KVNF {
class TextItem;
}

namespace KVNFCopyClass {
class InvenItem;
}

class UIItemTooltipAbilityItem;

// The stat rows of the detail tooltip in their groups (inherent values,
// main options, sub-options, game-machine stats, every sub-option one by
// one) and their comparison with the equipped item. The rows come from the
// panel's template; inherent and one-by-one rows grow from the row
// template when an item has more entries than rows.
//
// A stat whose key is 0 or has no stat-view row takes no row, and the
// comparison pairs each row with the entry that filled it: the compared
// item's value is the one of the same kind (main and inherent options, or
// sub-options) and stat key.
class UIItemDetailTooltipAbilities {
 public:
  static constexpr const char* abilityOptionPath = "GUI/Templates/Common/Tooltip/UIAbilityTableRowItem.template";
  using Rows = std::vector<engine::Ref<UIItemTooltipAbilityItem>>;

  // The template's row containers (the sub-option one may be absent) and
  // the game-machine container with its heading and rows.
  engine::Ref<engine::SceneObject> acLevelItems;
  engine::Ref<engine::SceneObject> acOptionItems;
  engine::Ref<engine::SceneObject> acSubOptionItems;
  engine::Ref<engine::SceneObject> _sceneObjectGameMachine;
  std::vector<engine::Ref<UIItemTooltipAbilityItem>> _uiViewAbilityText;

  // Collects the rows under the containers, inactive ones included.
  void CollectRows();
  // Clears and hides every row of the three groups.
  void ClearRows();

  // The full fill and the preview fill.
  void SetAbility(const KVNFCopyClass::InvenItem& item, bool showRequireLv, int targetLevel);
  void SetDummyAbility(const KVNFCopyClass::InvenItem& item, bool showRequireLv, int targetLevel);

  void SetInherentOption(const KVNFCopyClass::InvenItem& item, bool showRequireLv, int targetLevel);
  void SetMainOption(const KVNFCopyClass::InvenItem& item);
  void SetSubOption(const KVNFCopyClass::InvenItem& item);
  void SetGameMachine(const KVNFCopyClass::InvenItem& item);
  void SetDummyOption(const KVNFCopyClass::InvenItem& item);

  void SetDiffItem(std::shared_ptr<const KVNFCopyClass::InvenItem> diffItem, const KVNFCopyClass::InvenItem& item);
  void SetDiffMainOption(const KVNFCopyClass::InvenItem& diffItem, const KVNFCopyClass::InvenItem& item);
  void SetDiffSubOption(const KVNFCopyClass::InvenItem& diffItem, const KVNFCopyClass::InvenItem& item);
  void SetDiffPowerPoint(const KVNFCopyClass::InvenItem& diffItem, const KVNFCopyClass::InvenItem& item);

  // A new row under parent from the row template.
  static UIItemTooltipAbilityItem* CreateNewSubOption(engine::Transform* parent, int numbering);

  const Rows& ItemLevels() const { return _itemLevels; }
  const Rows& MainOptions() const { return _mainOptions; }
  const Rows& SubOptions() const { return _subOptions; }
  const KVNFCopyClass::InvenItem* DiffInvenItem() const { return _diffInvenItem.get(); }

 private:
  using Entries = std::vector<const KVNF::TextItem*>;
  static Entries MainEntries(const KVNFCopyClass::InvenItem& item);
  static std::vector<int> SubKeys(const KVNFCopyClass::InvenItem& item, int type);
  static void FillSums(UIItemTooltipAbilityItem& row, const KVNFCopyClass::InvenItem& item, int type, int key);
  static Rows Collect(const engine::Ref<engine::SceneObject>& parent);
  void Grow(const engine::Ref<engine::SceneObject>& parent, Rows& rows, std::size_t needed);

  Rows _itemLevels;
  Rows _mainOptions;
  Rows _subOptions;
  std::shared_ptr<const KVNFCopyClass::InvenItem> _diffInvenItem;
};
