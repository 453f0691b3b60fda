#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/GameQuestData.h"
#include "engine/core/Ref.h"
#include "net/connector/records/quest.pb.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/widgets/rewards/IRewardPopupView.h"

class UIRewardItem;
namespace KVNFCopyClass {
class InvenItem;
}
namespace engine {
class Animator;
class Button;
class RecyclingGridView;
class RecyclingListItem;
class SceneObject;
class Text;
}  // namespace engine

// The window after a quest (or a batch of quests) is handed in: its title,
// the quest's title under it and the rewards, merged by item, in a grid
// that waits for the player's OK. The OK button takes touches only after
// the delay of the static data.
class UIQuestRewardPanel : public Core::UI::BaseUIView<UIQuestRewardPanel>, public IRewardPopupView {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Quest/UIQuestRewardPanel";
  static constexpr const char* kBuilder = "UIQuestRewardPanel";
  static constexpr int kOkDelayValueId = 334;
  static constexpr float kCellPadding = 12.0f;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIQuestRewardPanel", .Path = kTemplatePath, .Layer = Core::UI::Layer::Contents};
  }
  static void BuildTemplate(engine::SceneObject& root);

  void SetData(const GameQuestData::Ptr& questData, const std::vector<KVNF::RewardSelectResult>* rewardSelectResult);
  void SetData(const std::vector<GameQuestData::Ptr>& questDataList);
  void Show(std::function<void()> closeEvent, bool useOpeningSound);
  void Hide();
  void SetCloseEvent(std::function<void()> callback) { _OnCloseEvent = std::move(callback); }
  void OnClickedOKButton();
  // The grid's visible columns and rows for n entries, and whether it scrolls.
  static int Columns(int n, int maxColumn);
  static int Rows(int n, int maxColumn, int maxRow);
  // More entries than the grid's visible cells.
  bool IsScrollable() const;
  void UpdateRewardItem(int index, engine::RecyclingListItem* cell);

  int MAX_COLUMN = 5;
  int MAX_ROW = 2;
  engine::Ref<engine::Button> _buttonOk;
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::SceneObject> _subTitleBack;
  engine::Ref<engine::Text> _subTitle;
  engine::Ref<engine::SceneObject> _rewardScrollView;
  engine::Ref<engine::RecyclingGridView> _uiRewardItemScrollView;
  engine::Ref<engine::SceneObject> _tooltipAnchor;
  engine::Ref<engine::Animator> _animator;
  GameQuestData::Ptr _currentQuestData;
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> _invenItemDataList;

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Init();
  // The appear routine: the animator runs, and a second later it rests in
  // its state "None".
  void PlayAnimation();
  void StopAnimation();
  std::string _appearHash;
  void AddReward(const std::shared_ptr<KVNFCopyClass::InvenItem>& addItem);
  void SetScrollViewRect();
  std::function<void()> _OnCloseEvent;
  bool _isInit = false;
  bool _hiding = false;
};
