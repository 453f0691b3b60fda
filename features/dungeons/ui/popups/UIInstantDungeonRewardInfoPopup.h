#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

class UIInstantDungeonRewardItem;
namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// Lists the rewards of every mission point reward step of the dungeon shown
// in the dungeon window, one row per step. Hiding releases it.
class UIInstantDungeonRewardInfoPopup : public KVUI::UITemplateBehaviour<UIInstantDungeonRewardInfoPopup>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/InstantDungeon/UIInstantDungeonRewardInfoPopup";
  static constexpr const char* kBuilder = "UIInstantDungeonRewardInfoPopup";
  static constexpr int kRows = 3;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Button> _closeButton, _confirmButton;
  engine::Ref<engine::RichTextLabel> titleText, confirmBtnText;
  std::array<engine::Ref<UIInstantDungeonRewardItem>, kRows> uiInstantDungeonRewardItems;

  void Show();
  // Row i shows step i; rows without a step keep what they showed.
  void SetData(const google::protobuf::RepeatedPtrField<KVNF::InstanceDungeonChallengeReward>& reward);
  void Hide() override;
  bool IsShow() const override { return _isShow; }

 protected:
  void Start() override;

 private:
  void InitControl();

  bool _isShow = false;
  bool _isInit = false;
};
