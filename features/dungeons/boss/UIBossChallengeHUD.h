#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class Text;
class SceneObject;
}  // namespace engine
class TweenerTextColorUI;
namespace KVNF {
class PCControlTTowerDungeon;
}  // namespace KVNF

// The overlay of a tower boss challenge, driven by the tower-dungeon state
// the server pushes: the waiting message before the fight, the fight clock
// with its battle type during it, and after a clear the allow / not-allow
// choice with its countdown. It switches the minimap into battle mode as a
// fighter or a spectator, sends the choice and leave requests, and keeps
// the players of the last fight for the clear cut scenes. Main thread only.
class UIBossChallengeHUD : public Core::UI::BaseUIView<UIBossChallengeHUD> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/UIBossChallengeHUD";
  static constexpr const char* kBuilder = "UIBossChallengeHUD";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIBossChallengeHUD", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  enum BossChallengeStatus : int {
    COOLTIME = 1, WAITTING = 2, READY = 3, START = 4, PLAY = 5, FINISH = 6, CHANNELEND = 7, NONE = 8
  };
  enum class BossBattleType : int { NONE = 0, TIMEATTACK = 1, BERSERK = 2, GIMMICK = 3 };
  // Tower control actions and values.
  static constexpr int kActionSelect = 2;
  static constexpr int kActionLeave = 3;
  static constexpr int kSelectAllow = 1;
  static constexpr int kSelectNotAllow = 2;

  static inline const engine::Color TIMEATTACK_BG_COLOR{0.43f, 0.61f, 1.0f, 1.0f};
  static inline const engine::Color BERSERK_BG_COLOR{1.0f, 0.43f, 0.43f, 1.0f};
  static inline const engine::Color GIMMICK_BG_COLOR{0.63f, 0.43f, 1.0f, 1.0f};

  engine::Ref<engine::Image> backGroundImg;
  engine::Ref<engine::SceneObject> clearMessage, centerReadyMessage;
  engine::Ref<engine::RichTextLabel> centerReayMessageText, remainResultTimeText, clearResultMessageText;
  // exitBtn (on the dead fighter's background) asks first; leaveBtn (in the
  // clear message) leaves at once.
  engine::Ref<engine::Button> selectAllowBtn, selectNotAllowBtn, exitBtn, leaveBtn;
  engine::Ref<engine::Image> selectAllowBtnImg, selectNotAllowBtnImg;
  engine::Ref<engine::RichTextLabel> selectAllowText, selectNotAllowText;
  engine::Ref<engine::SceneObject> allowBtnEffect, notAllowBtnEffect;
  engine::Ref<engine::RichTextLabel> remainUserCountText;
  engine::Ref<engine::SceneObject> clearTimeLimit;
  engine::Ref<engine::Text> clearTimeLimitText, clearTimeLimitTimeText;
  // The clock's colour tweens of its last minute.
  engine::Ref<TweenerTextColorUI> clearTimeLimitTextTweenColor, clearTimeLimitTimeTextTweenColor;
  engine::Ref<engine::Button> clearTimeBtn;
  engine::Ref<engine::SceneObject> openArrow, closeArrow;
  engine::Ref<engine::Image> clearTimeBG, bossTypeIcon;

  UIBossChallengeHUD();

  void UpdateStatus(const KVNF::PCControlTTowerDungeon* state);
  void Clear();
  void Show();
  const std::vector<std::int64_t>& BossCleardPlayersID() const { return _bossClearedPlayersID; }
  void ShowBossChallengeResurrection();
  void OnClickExitBtn();
  void OnClickSelectAllowBtn();
  void OnClickSelectNotAllowBtn();
  void OnClickClearTimeBtn();
  // True when the choice buttons may be pressed (the lock has run out).
  bool CheckSelectBtnTimeOut();

  int Status() const { return _status; }
  int PrevStatus() const { return _prev_status; }
  bool IsPlayingTweenColor() const { return isPlayingTweenColor; }
  const std::string& ResurrectionPopupId() const { return _resurrection_popup_guid; }
  static BossBattleType GetBossBattleType();
  // The clock text of t whole seconds left.
  static std::string ClockText(int seconds);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void InitControl();
  void ApplyStatus(const KVNF::PCControlTTowerDungeon& state);
  void ApplyPlay(const KVNF::PCControlTTowerDungeon& state, bool& keepPlayers);
  void ApplyFinish(const KVNF::PCControlTTowerDungeon& state);
  void HideUIAll();
  void ShowSelectButton(bool active);
  void ShowBackground(bool active);
  void ShowCenterMessage(bool active);
  void SetBattleTypeTimer(BossBattleType type);
  void SetBattleTimerDesc(BossBattleType type);
  void PlayClearTimeLimit(float remain);
  void PlayClearTimeUpdate(float cur, float total);
  void FoldDescriptionAfter(float seconds);
  void OnClearFinish();
  void SetStatusText(float start, float total, bool active);
  void PlayBossClear(const KVNF::PCControlTTowerDungeon& state);
  void HideResurrectionPopup();
  void StopTweenColor();
  void Select(int value);

  int _status = 0;
  int _prev_status = 0;
  std::string _remainTimerHash, _clearTimeLimitHash, msgAniHash, _resurrection_popup_guid;
  float _select_time_out = 0.0f;
  float _select_time_realTime = 0.0f;
  bool isPlayingTweenColor = false;
  std::vector<std::int64_t> _bossClearedPlayersID;
  bool _bInit = false;
};
