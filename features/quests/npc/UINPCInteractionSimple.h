#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

class QuestManager;
class UIDialogBoxSmall;
class UIInvenItem;

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class ScrollRect;
class ToggleGroup;
class Transform;
}  // namespace engine

namespace KVNFCopyClass {
class InvenItem;
}

// A compact window that accepts or completes one quest without the NPC
// conversation: a small dialog box plays the quest's accept or complete
// lines first, then the title, the mission text and the reward items show
// with one confirm button that sends the request. The rewards stand in a
// horizontal recycling list; a touched reward opens its item tooltip at
// the window's tooltip marker. Main thread only.
class UINPCInteractionSimple : public KVUI::UITemplateBehaviour<UINPCInteractionSimple>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Quest/UINPCInteractionSimple";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  enum class StateType : int { None = 0, Accept = 1, Complete = 2 };

  engine::Ref<UIDialogBoxSmall> _uiviewDialogBox;
  engine::Ref<engine::SceneObject> _sceneObjectQuestInformation;
  engine::Ref<engine::RichTextLabel> _richTextLabelTitle;
  engine::Ref<engine::RichTextLabel> _richTextLabelDescription;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::RichTextLabel> _richTextLabelButton;
  engine::Ref<engine::Button> _buttonClose;
  engine::Ref<engine::ScrollRect> _scrollRectRewardItems;
  engine::Ref<engine::SceneObject> _sceneObjectRewardItem;
  engine::Ref<engine::Transform> _tooltipPosition;
  static constexpr float kRewardCellSize = 100.0f;

  bool Show(const std::string& questId, std::function<void(int result, int action)> questResultCallback);
  void Hide() override;
  bool IsShow() const override;
  void OnClickConfirmButton();

  StateType State() const { return _state; }
  std::size_t RewardCount() const { return lstInvenItems.size(); }
  UICommonScrollView<UIInvenItem>* RewardList() const { return _uiInventoryList.get(); }
  // A reward's toggle changed, on or off: the reward's tooltip.
  void OnValueChangedInventoryItemList(UIInvenItem* cell, bool value);

 protected:
  void Awake() override;

 private:
  void InitControl();
  std::string MissionText() const;
  void FillRewards();
  void OnUpdateRewardItems(int index, UIInvenItem* cell);
  void AllTogglesOff();

  std::string _questId;
  StateType _state = StateType::None;
  std::function<void(int, int)> _questActionEvent;
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> lstInvenItems;
  std::unique_ptr<UICommonScrollView<UIInvenItem>> _uiInventoryList;
  engine::Ref<engine::ToggleGroup> _uiItemListToggleGroup;
  bool _isInit = false;
};
