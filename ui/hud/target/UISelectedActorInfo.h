#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "services/MirelPlayerOpposition.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class SceneObject;
class Text;
}  // namespace engine

class MirelActor;
class UIBuffState;
class UICommonGauge;
class UIHPGauge;
enum class GAUGE_TYPE : int;

// The selected-target panel of one kind: name, level, attribute and weapon
// type, the HP gauge, the buff row, the shield gauge and the skill-cancel
// gauge with its countdown. Every part comes from the template and may be
// absent; operations on an absent part do nothing.
class UISelectedActorInfo : public engine::Behaviour {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/UISelectedActorInfo.template";

  // Builds the panel's parts under `root` and puts the view on it.
  static void BuildTemplate(engine::SceneObject& root);

  // ---- parts ----
  engine::Ref<UIHPGauge> _uiHPGauge;
  engine::Ref<engine::Image> _attributeImgType;
  engine::Ref<engine::Image> _weaponTypeImgType;
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::Text> _levelText;
  engine::Ref<UICommonGauge> _skillCancelGauge;
  engine::Ref<UICommonGauge> _shieldGauge;
  engine::Ref<engine::SceneObject> _shieldEffect;
  engine::Ref<engine::ParticleSystem> _shieldEffectPaticleSystem;
  engine::Ref<engine::Text> _skillCancelRemainTimerText;
  engine::Ref<engine::Button> _showActionMenuBtn;
  engine::Ref<UIBuffState> _buffState;
  engine::Ref<engine::Image> _ownershipIcon;
  engine::Ref<engine::SceneObject> _pcUserinfoIcon;

  // The kind this view serves (MirelSelectActorInfo::ShowType).
  int ShowType = 0;

  virtual void InitControl() {}
  virtual void Show(bool isPcUserInfoIcon);
  virtual void Hide();
  virtual void ShowSkillCancelGauge(float value, float startTime, float totalRemainTime, std::int64_t curHP,
                                    std::int64_t maxHP);
  virtual void HideSkillCancelGauge();
  virtual void HideShieldGauge();
  void PlaySkillCancelRemainTimer(float startTime, float totalTime);
  virtual void OnUpdateSkillCancelRemainTimer(float cur, float target);
  virtual void OnFinishSkillCancelRemainTimer();

  void SetCurHP(std::int64_t cur);
  void SetMaxHP(GAUGE_TYPE type, std::int64_t max);
  void SetHpGauge(MirelActor& actor);
  // The text is shown as written (markup escaped).
  void SetNameText(const std::string& value);
  void SetNameTextColor(const engine::Color& color);
  void SetLevelText(const std::string& value);
  void UpdateAtrribute(int opposition);
  void UpdateWeaponType(int type, const std::string& itemTypeIcon);
  void SetActiveOwnershipIcon(bool value);
  void AddBuffIcon(std::int64_t owner_aid, int buffKey, std::int64_t buffId, float time_out, int buffEffectCount,
                   MirelPlayerOpposition opposition);
  void UpdateBuffIcon(std::int64_t buffId, float time_out, int buffCount);
  void RemoveBuffIcon(std::int64_t buffId);
  void RemoveAllBuffIcon();
  void ShowShieldGauge(float value);
  void SetEnableCanvas(bool /*value*/) {}

  const std::string& SkillCancelTimerKey() const { return skillCancelRemainTimeHash; }

 protected:
  void Start() override;
  // Builds the common parts; the kinds add theirs.
  static UISelectedActorInfo* BuildCommon(engine::SceneObject& root, UISelectedActorInfo* view);

  std::string skillCancelRemainTimeHash;
  int _curOpposition = -1;
  int _curWeaponType = 0;
  // Counts the weapon icon requests: only the latest one's icon is shown.
  int _weaponRequest = 0;
};
