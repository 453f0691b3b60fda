#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/quests/dialog/SelectRewardGroupLabels.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIWindow.h"

class QuestManager;
class UIInvenItem;
class UISelectRewardItemGroupLabel;
namespace engine {
class RichTextLabel;
class SceneObject;
class ScrollRect;
class ToggleGroup;
class Transform;
}  // namespace engine
namespace KVNFCopyClass {
class InvenItem;
}

// The strip of a quest's rewards in the NPC dialog window, shown before
// the quest is taken: one item icon per reward in a horizontal recycling
// list, a label over each group of selectable rewards (of which the player
// will choose), and the item tooltip of a touched reward (the twin tooltip
// for equipment and housing, the single one for anything else). Each
// dialog window owns one. Main thread only.
class UIQuestPreviewRewardPanel : public UIWindow {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Quest/UIQuestPreviewRewardPanel";
  static constexpr const char* kLabelTemplatePath = SelectRewardGroupLabels::kTemplatePath;
  static constexpr const char* kLabelBuilder = SelectRewardGroupLabels::kBuilder;
  static constexpr const char* kTitleKey = "questUI_rewardTitle";
  static constexpr float kCellSize = 80.0f;
  using Cells = UICommonScrollView<UIInvenItem>;
  using Reward = std::shared_ptr<KVNFCopyClass::InvenItem>;

  // The panel, hidden, with its title, strip and tooltip anchors under
  // `parent`.
  static UIQuestPreviewRewardPanel* Build(engine::Transform* parent, engine::Vector2 size, engine::Vector2 position);
  // The group label's template: "choose" over a row of rewards.
  static void BuildGroupLabelTemplate(engine::SceneObject& root);

  engine::Ref<engine::RichTextLabel> acTitle;
  engine::Ref<engine::ScrollRect> acRewardItemScrollView;
  engine::Ref<engine::SceneObject> acUIInventoryListItemObj;
  engine::Ref<engine::Transform> tooltipParent;
  engine::Ref<engine::Transform> tooltipTargetPosition;

  ~UIQuestPreviewRewardPanel() override;

  // The rewards the quest manager holds for the quest; hidden without any.
  void Show(const std::string& questId, const QuestManager& manager);
  void Hide();
  bool IsShow() const;
  void HideTooltip();

  const std::vector<Reward>& Rewards() const { return lstInvenItems; }
  const std::string& CurrentQuestId() const { return currentQuestId; }
  const std::vector<engine::Ref<UISelectRewardItemGroupLabel>>& ActiveLabels() const;
  Cells* List() const { return _uiInventoryList.get(); }
  // A cell's toggle changed, on or off: the reward's tooltip.
  void OnValueChangedInventoryItemList(UIInvenItem* cell, bool value);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Init();
  void OnUpdateRewardItems(int index, UIInvenItem* cell);
  void SetSelectableItems(const std::vector<Reward>& rewards);
  void AllTogglesOff();

  std::unique_ptr<Cells> _uiInventoryList;
  engine::Ref<engine::ToggleGroup> _uiItemListToggleGroup;
  std::vector<Reward> lstInvenItems;
  std::string currentQuestId;
  std::map<int, std::vector<KVNFCopyClass::InvenItem>> _selectableItemGroupDic;
  std::unique_ptr<SelectRewardGroupLabels> _selectableLabels;
  bool _isInit = false;
};
