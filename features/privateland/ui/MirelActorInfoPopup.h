#pragma once

#include <cstdint>

#include "net/session/NetworkBaseProtocol.h"

namespace KVNF {
class sc_housing_action_res;
}

namespace UI::PrivateLand {

// The mannequin popup's controller: asks the server for the worn items of
// the mannequin the player reached and opens the popup with them; the
// change and take-off-all answers for that mannequin refresh it. Answers
// for another mannequin than the last one asked for are ignored. Lives
// with the private land's face. Main thread only.
class MirelActorInfoPopup {
 public:
  static constexpr int kMannequinOption = 100;  // the NPC type's extra option of a mannequin

  MirelActorInfoPopup();
  ~MirelActorInfoPopup();
  MirelActorInfoPopup(const MirelActorInfoPopup&) = delete;
  MirelActorInfoPopup& operator=(const MirelActorInfoPopup&) = delete;

  // The mannequin actor's placed object (from its guid); false for an actor
  // that stands for none.
  bool ShowMannequinPopup(std::int64_t targetActor);
  void ShowMannequinPopup(std::int64_t targetActor, std::int32_t targetId);
  void OnReceivePacket(const KVNF::sc_housing_action_res& res);

  std::int32_t CurTargetId() const { return _curTargetId; }
  bool IsMine() const { return _isMine; }

 private:
  std::int32_t _curTargetId = 0;
  bool _isMine = false;
  std::int64_t _targetActor = -1;
  Network::ProtocolSubscription _subscription;
};

}  // namespace UI::PrivateLand
