#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/rows/GameSkillData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/framework/UIContext.h"

class UISkillSetListItem;
class UISkillSetListItemContext;
class UISkillSetTreeViewColumn;
class UISkillSettingPanelContext;

namespace engine {
class RichTextLabel;
class SceneObject;
class ToggleGroup;
}  // namespace engine

// The skill tree of the skill screen: the class's skills of one weapon,
// sorted by the player level their first level needs, laid out as rows
// with a left and a right side; two skills in a row on the same side leave
// a gap row between them. Items move between the active list and a pool,
// matched by side; the first item is selected after each build.
class UISkillSetTreeViewPanel : public engine::Behaviour {
 public:
  static constexpr int kNone = 4;
  // The height of the area the rows scroll in; the titles sit above it.
  static constexpr float kViewHeight = 480.0f;

  // The tree's refresh runs once asked for and the tree has started.
  class Context : public UIContext {
   public:
    const GameSkillData::List* skillDatas = nullptr;
    std::array<std::string, 2> WeaponTypeTitleStr;
    int WeaponType = kNone;
    int SelectedItemKey = -1;
    // A skill chosen in the tree; the skill window observes it.
    engine::Event<UISkillSetListItemContext&> SkillSelected;
    void Reset() { WeaponType = kNone; }
  };

  std::vector<engine::Ref<UISkillSetTreeViewColumn>> uiTreeViewColumn;
  engine::Ref<UISkillSetListItem> leftItemTemplate;
  engine::Ref<UISkillSetListItem> rightItemTemplate;
  engine::Ref<engine::RichTextLabel> leftSkillsTitleText;
  engine::Ref<engine::RichTextLabel> rightSkillsTitleText;
  engine::Ref<engine::SceneObject> treeScrollView;

  // The tree under the parent with `rows` rows in its scroll area, and its
  // item templates. The tree's origin is the top edge of the scroll area.
  static UISkillSetTreeViewPanel* Build(engine::Transform* parent, int rows);

  // The screen's weapon and skills: a new weapon type rebuilds the tree
  // (at once, or when the tree starts).
  void SetData(UISkillSettingPanelContext& screen);
  // The first active item of the key redraws itself.
  void ApplyDataItem(int skillKey);
  void RefreshEquipIcon();
  void OnSelectedSKill(UISkillSetListItemContext& item, bool isCheckRefreshSelect);

  Context& context() { return context_; }
  const std::vector<engine::Ref<UISkillSetListItem>>& ActiveItems() const { return active_; }
  int PoolCount() const { return static_cast<int>(pool_.size()); }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void SetWeaponType(int weaponType);
  void RequestRefresh();
  void OnCreate();
  void ReturnItems();
  // The row of skill i (the cursor moves on); -1 when the rows run out.
  int ChooseRow(int i, int side, bool reached, int& cursor);
  UISkillSetListItem* TakeItem(int side);

  Context context_;
  engine::Ref<engine::ToggleGroup> group_;
  std::vector<engine::Ref<UISkillSetListItem>> pool_;
  std::vector<engine::Ref<UISkillSetListItem>> active_;
};
