#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

class QuestManager;
class UIDialogBoxSmall;

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

namespace KVNFCopyClass {
class InvenItem;
}

// A compact window that accepts or completes one quest without the NPC
// conversation: a small dialog box plays the quest's accept or complete
// lines first, then the title, the mission text and the reward items show
// with one confirm button that sends the request. Main thread only.
class UINPCInteractionSimple : public KVUI::UITemplateBehaviour<UINPCInteractionSimple> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Quest/UINPCInteractionSimple";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);
  // The quest store the window reads and sends through (set by the quests).
  static inline QuestManager* quests = nullptr;

  enum class StateType : int { None = 0, Accept = 1, Complete = 2 };

  engine::Ref<UIDialogBoxSmall> _uiviewDialogBox;
  engine::Ref<engine::SceneObject> _sceneObjectQuestInformation;
  engine::Ref<engine::RichTextLabel> _richTextLabelTitle;
  engine::Ref<engine::RichTextLabel> _richTextLabelDescription;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::RichTextLabel> _richTextLabelButton;
  engine::Ref<engine::Button> _buttonClose;
  engine::Ref<engine::SceneObject> _scrollRectRewardItems;

  bool Show(const std::string& questId, std::function<void(int result, int action)> questResultCallback);
  void Hide();
  bool IsShow() const;
  void OnClickConfirmButton();

  StateType State() const { return _state; }
  std::size_t RewardCount() const { return lstInvenItems.size(); }

 protected:
  void Awake() override;

 private:
  void InitControl();
  std::string MissionText() const;
  void FillRewards();

  std::string _questId;
  StateType _state = StateType::None;
  std::function<void(int, int)> _questActionEvent;
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> lstInvenItems;
  std::vector<engine::Ref<engine::SceneObject>> _rewardCells;
  bool _isInit = false;
};
