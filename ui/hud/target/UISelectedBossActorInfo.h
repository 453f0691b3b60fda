#pragma once

#include "ui/hud/target/UISelectedActorInfo.h"

// The boss panel: the skill-cancel gauge shows "cur / max" and a countdown
// bar runs beside the countdown text. The resource bar makes way for it
// while it shows.
class UISelectedBossActorInfo : public UISelectedActorInfo {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/UISelectedBossActorInfo.template";

  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> _skillCancelGaugeObj;
  engine::Ref<engine::Text> _skillCancleGaugeText;
  engine::Ref<engine::SceneObject> _skillCancelRemainTimerGaugeObj;
  engine::Ref<UICommonGauge> _skillCancelRemainTime;

  void Hide() override;
  void ShowSkillCancelGauge(float value, float startTime, float totalRemainTime, std::int64_t curHP,
                            std::int64_t maxHP) override;
  void HideSkillCancelGauge() override;
  void OnUpdateSkillCancelRemainTimer(float cur, float target) override;
  void OnFinishSkillCancelRemainTimer() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HideCancelParts();
};
