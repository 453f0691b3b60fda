#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class UITowerInfoRewardLevelItem;
namespace engine {
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine
namespace KVNF {
class PCTtowerGauge;
}  // namespace KVNF

// The tower information's reward level: the current reward grade with its
// gauge and one icon per grade (the current one marked). While it is
// enabled it follows the player's tower reward gauge: more experience
// fills the gauge with the normal glow, a new grade empties it first and
// fills it with the level-up glow. Main thread only.
class UITowerInfoRewardLevel : public engine::Behaviour {
 public:
  static constexpr int kGrades = 5;
  static constexpr int kMaxGrade = 4;
  static constexpr float kGaugeAniSeconds = 0.5f;
  static UITowerInfoRewardLevel* Build(engine::Transform* parent);

  engine::Ref<engine::RichTextLabel> richTextLabelRewardTabTitle, richTextLabelLevelExp, richTextLabelCurrentLevel;
  engine::Ref<engine::Image> imageCurrentExp, imageCurrentRewardShadow, imageCurrentRewardIcon;
  engine::Ref<engine::SceneObject> sceneObjectExpEffUiDungeongaugeRingglow,
      sceneObjectExpEffUiDungeongaugeRingglowBoss;
  engine::Ref<engine::Transform> rectFrameCanvas;
  std::vector<engine::Ref<UITowerInfoRewardLevelItem>> uiviewRewardLevel;

  UITowerInfoRewardLevel();
  ~UITowerInfoRewardLevel() override;

  void SetRewardLevelInfo();
  void SetLevelExp(int grade, int exp, int maxExp, bool useEffect);
  int CurLevel() const { return curLevel; }
  float GaugeFill() const;
  // The level text of a grade: its number, "max" for the top grade.
  static std::string LevelText(int grade);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class AniType { Exp, LevelUp };
  void OnChangedTowerRewardInfo(const KVNF::PCTtowerGauge* info);
  void Restyle();
  void PlayGaugeAni(AniType type, float target);
  void ShowGlows(bool normal, bool levelUp);

  bool isInit = false;
  int curLevel = -1;
  std::unique_ptr<KVNF::PCTtowerGauge> towerGaugeInfo;
  std::string expGaugeAniHash;
  float expGaugeAniStartRate = 0.0f;
  float expGaugeAniEndRate = 0.0f;
  std::uint64_t towerRewardListen_ = 0;
};
