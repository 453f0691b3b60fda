#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/rows/GamePvpTypeData.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/pvp/hud/RankState.h"
#include "features/pvp/model/PvpTypes.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Slider;
}  // namespace engine

class UIPvPBattleTimeLimit;

namespace UI::HUD::Pvp {

// The arena's head-up display. The PvP manager opens it for each pushed
// control record and names the stadium; from then on it follows the PvP
// state and shows, by state, the match panel (while the player may queue),
// the start countdown, the fighters and the result with the exit
// countdown, the fight's time limit, the exit and retry buttons and the
// HUD around the arena. It
// keeps the ranked button's state (ticket, season, open period) and asks
// for the stage information again when a period runs out. Destroying it
// sets the state back to None. Main thread only.
class UIHUDPvP : public Core::UI::BaseUIView<UIHUDPvP> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/Pvp/UIHUDPvP";
  static constexpr const char* kBuilder = "UIHUDPvP";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIHUDPvP", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  // The stadium's PvP type becomes current; its stage information is asked for.
  void Set(int stadium_key);
  const GamePvpTypeData::ConstPtr& CurrentPvpType() const { return _currentPvpType; }
  void RefreshPvpState(UI::PVP::PvpState state);
  // A waiting entry: state 1 added, 2 updated, 3, 4 and 5 deleted for
  // reasons 1, 2 and 3, 100 deleted for another reason.
  void RefreshWaiting(const KVNF::PCControlWaittingEntry& entry, int state);
  void RefreshTicketCount(int key, std::int64_t count);
  static bool IsValidTime(int hour, int minute, int second) { return hour < 24 && minute < 60 && second < 60; }
  const RankState& CurrentRankState() const { return _rankState; }
  float ExitRemain() const { return _exitRemain; }
  bool IsInformationSend() const { return _isInformationSend; }

  void OnClickExit();
  void OnClickRetry();

  engine::Ref<engine::Button> _exitButton, _retryButton;
  engine::Ref<engine::RichTextLabel> _exitLabel, _retryLabel, _exitCountLabel;
  engine::Ref<engine::Slider> _exitProgress;
  // Shown during the fight, counting down its seconds.
  engine::Ref<UIPvPBattleTimeLimit> _battleTimeLimit;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void TakeTicket(const KVNF::sc_pvp_stage_info_res& reply);
  void UpdateSeasonTiming();
  void ShowArenaHud(UI::PVP::PvpState state);
  void StartExitCountdown(float seconds);
  void StopExitCountdown();
  void OnRankStateChange(const RankState& state);
  void SubscribeWaiting();

  GamePvpTypeData::ConstPtr _currentPvpType;
  RankState _rankState;
  UI::PVP::PvpState _pvpState = UI::PVP::PvpState::None;
  int _ticketKey = 0;
  float _remainLeagueTimeStartUp = 0;
  std::int64_t _remainLeagueTime = 0;
  std::int64_t _remainRankTime = 0;
  bool _isNextStart = false;
  std::optional<std::vector<KVNF::PvpStageOpenTime>> _rankMatchOpenTimes;
  bool _isInformationSend = false;
  float _exitRemain = 0;
  bool _exitCounting = false;
  engine::EventToken _stateToken;
  // The party matching panel's subscription (0 without the panel).
  std::uint64_t _waitToken = 0;
  int _ticketEvent = 0;
};

}  // namespace UI::HUD::Pvp
