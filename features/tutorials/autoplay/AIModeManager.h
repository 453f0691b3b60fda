#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "net/connector/records/control.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/connector/records/shared_items.pb.h"

// The client's mirror of the automatic play that the server runs (auto
// battle, hunting-area suppression, auto questing, automatic movement) and
// the one sender of the mode-change requests. Requests are fire and
// forget: the new state arrives later through SetState. Main thread only.
class AIModeManager {
 public:
  enum class AIState : int { NONE = 0, AUTOATTACK = 1, AUTOSUPPRESS = 2, AUTOQUEST = 4, AUTOMOVE = 5 };

  struct StateInfo {
    AIState _state = AIState::NONE;
    std::int64_t _duration = 0;
    std::string _quest_id;
    std::vector<KVNF::Param> _resultList;
    std::vector<KVNF::InvenItem> _rewardList;
    std::vector<KVNF::InvenItem> _deletedRewardList;
  };

  using Listener = std::function<void(const StateInfo&)>;

  // The request actions.
  static constexpr int kActionAutoMode = 1, kActionHunting = 2, kActionItemRestoration = 3,
                       kActionResultConfirm = 4;

  void SendAutoModeSetting(bool isOn);
  void SendHuntingModeSetting(bool isOn, const std::string& sectionId);
  void SendItemRestoration(std::int64_t id);
  void SendHuntingResultConfirm();

  // A state the server reports.
  void SetState(const KVNF::PCAIMode& state);
  const StateInfo& GetStateInfo() const { return _stateInfo; }
  bool IsState(AIState state) const { return _stateInfo._state == state; }
  void Clear();

  // The change event (raised after every applied state); the handle removes
  // the listener. The play scene's start empties it.
  int AddChangedListener(Listener listener);
  void RemoveChangedListener(int handle);
  void ClearChangedListeners() { listeners_.clear(); }

 private:
  void Send(int action);
  void ClearLists();

  // One record for every send: the fields an action does not set keep the
  // values of the previous send.
  KVNF::cs_pc_mode_change_req _pcModeChangeReq;
  StateInfo _stateInfo;
  std::map<int, Listener> listeners_;
  int nextListener_ = 0;
};
