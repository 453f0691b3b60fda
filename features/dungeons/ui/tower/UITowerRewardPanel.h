#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "net/connector/records/shared_character.pb.h"

class UITowerRewardSummaryItem;
namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Sprite;
}  // namespace engine

// The tower reward gauge of the skill HUD: a chest icon that grows with the
// reward grade, the fill of the grade's progress, a description line, a
// reward summary and a help bubble. Gauge records either show at once or
// wait in a queue (lowest grade and exp first) until a reward trail lands
// on the panel and plays the next one with a short fill animation. A
// record of status 3, or none, hides the panel and drops the queue. The
// component lives on the skill HUD's panel object and builds its widgets
// there on first use. Main thread only.
class UITowerRewardPanel : public engine::Behaviour {
 public:
  static constexpr int kStatusHide = 3;
  static constexpr int kGaugeTower = 0;
  static constexpr int kGaugeDailyTower = 1;
  static constexpr int kMaxGrade = 4;
  static constexpr int REWARD_EXP = 16;
  static constexpr int REWARD_LEVELUP = 17;
  static constexpr float kGaugeAniSeconds = 0.5f;
  static constexpr float kMsgSeconds = 2.0f;
  static constexpr int kSummaryItems = 4;

  // The panel on the object, built there when it has none yet.
  static UITowerRewardPanel* Of(engine::SceneObject& panel);

  engine::Ref<engine::Button> NoticeBtn, TowerInfoBtn, MsgCloseBtn;
  engine::Ref<engine::Image> GaugeImage, IconImage;
  engine::Ref<engine::SceneObject> MsgBubble;
  engine::Ref<engine::RichTextLabel> DescText, _RewardCountText;
  engine::Ref<engine::SceneObject> eff_ui_dungeongauge_ringglow, eff_ui_dungeongauge_ringglow_boss;
  engine::Ref<engine::SceneObject> _rewardSummaryObj;
  std::vector<engine::Ref<UITowerRewardSummaryItem>> _rewardSummaryItems;

  void Add(const KVNF::PCTtowerGauge* info);
  void SetDirect(const KVNF::PCTtowerGauge* info);
  void SkipAll();
  void PlayNext(int dropType);
  int RemainCount() const { return static_cast<int>(_infoList.size()); }
  engine::Vector3 GetWorldPosition() const;
  void HideRewardBoxHelpMsg();
  void OnClickNotice();
  void OnClickMsgClose();
  void OnClickTowerInfo();

  std::string RewardText() const;
  engine::Sprite* IconImageSprite() const;
  float GaugeFill() const;
  bool IsGaugeAniPlaying() const;
  const std::vector<KVNF::PCTtowerGauge>& Queue() const { return _infoList; }

  // Queue order: grade, then exp, ascending.
  static int CompareGaugeInfo(const KVNF::PCTtowerGauge& a, const KVNF::PCTtowerGauge& b);

 protected:
  void OnDestroy() override;

 private:
  void Init();
  void Hide();
  void SetInfo(const KVNF::PCTtowerGauge& info);
  void SetGauge(float value);
  void SetIcon(int chestIndex);
  void PlayGaugeAni(int dropType, float rate);
  void ShowRewardSummary(const KVNF::PCTtowerGauge& info, bool showParts);
  void SortQueue();
  static float Ratio(const KVNF::PCTtowerGauge& info);

  std::vector<KVNF::PCTtowerGauge> _infoList;
  std::string _gaugeAniHash, _msgAniHash;
  float _gaugeAniStartRate = 0.0f, _gaugeAniEndRate = 0.0f;
  bool _isInit = false;
};
