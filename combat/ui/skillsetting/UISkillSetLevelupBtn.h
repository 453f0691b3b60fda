#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class UISkillSetListItemContext;
class UISkillSettingPanelContext;
namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// The level-up button of the skill screen: one of four looks for the
// selection's state (points lacking, can level up, maximum, level
// lacking) with its caption and cost, and the SP or CP level-up request
// on a press while the state allows it. A cover over the button stands
// while the level-up content is still locked.
class UISkillSetLevelupBtn : public engine::Behaviour {
 public:
  enum class SkillSetLevelUpType { NONE, SP_LEVEL_UP, CP_LEVEL_UP };
  // ContentsType of the two level-ups.
  static constexpr int kContentSPLevelUp = 22, kContentCPLevelUp = 23;
  static constexpr float kEffectSeconds = 1.2f;

  class Context {
   public:
    void SetData(const UISkillSettingPanelContext& screen, UISkillSetListItemContext& item);
    // The request of the level-up type; false when nothing was sent.
    bool OnClickLvUpBtn() const;

    SkillSetLevelUpType LevelUpType = SkillSetLevelUpType::NONE;
    int SkillKey = -1;
    int RequestSPLevel = 0;
    int RequestCPLevel = 0;
    int RequestCPIndex = 0;
    bool IsCanLvUp = false;
    bool IsShowNotice = false;
    bool IsConentsOpenSPLVUp = false;
    bool IsConentsOpenCPLVUp = false;
  };

  engine::Ref<engine::SceneObject> goodsLackState;
  engine::Ref<engine::RichTextLabel> goodsLackDescText;
  engine::Ref<engine::RichTextLabel> goodsLackCostText;
  engine::Ref<engine::SceneObject> goodsLackSPImage;
  engine::Ref<engine::SceneObject> goodsLackCPImage;
  engine::Ref<engine::SceneObject> levelupState;
  engine::Ref<engine::RichTextLabel> levelupDescText;
  engine::Ref<engine::RichTextLabel> levelupCostText;
  engine::Ref<engine::SceneObject> levelupSPIconImage;
  engine::Ref<engine::SceneObject> levelupCPIconImage;
  engine::Ref<engine::SceneObject> maxState;
  engine::Ref<engine::RichTextLabel> maxDescText;
  engine::Ref<engine::SceneObject> levelLackState;
  engine::Ref<engine::RichTextLabel> levelLackText;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::SceneObject> red_dot;
  engine::Ref<engine::SceneObject> effSkillLevelUp;
  engine::Ref<engine::SceneObject> contentsLockBtn;

  static UISkillSetLevelupBtn* Build(engine::Transform* parent);

  void SetData(const UISkillSettingPanelContext& screen, UISkillSetListItemContext& item);
  void OnClickLvUpBtn();
  // A tap on the cover: the locked level-up content's opening condition.
  void OnClickContentsLockBtn();
  Context& context() { return context_; }

 protected:
  void Start() override;

 private:
  void ShowState(engine::SceneObject* state, engine::RichTextLabel* desc, engine::RichTextLabel* cost,
                 engine::SceneObject* spImage, engine::SceneObject* cpImage, const UISkillSettingPanelContext& screen);

  Context context_;
};
