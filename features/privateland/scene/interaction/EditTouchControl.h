#pragma once

#include "engine/core/Event.h"

namespace Data::PrivateLand {
class TargetInformation;
}

namespace PrivateLand::Interaction {

// Hands the play scene's touches to the housing view's touch router while
// the land is edited: when the own private-land state reports that edit
// mode started the router becomes the touched-screen handler, and when it
// reports that edit mode ended (or the land was left) the play touch
// control gets the touches back (only when the router had them, so that
// another mode's handler is left alone). Lives with the private land's face.
class EditTouchControl {
 public:
  EditTouchControl();
  ~EditTouchControl();
  EditTouchControl(const EditTouchControl&) = delete;
  EditTouchControl& operator=(const EditTouchControl&) = delete;

  // Subscribes to the information target there is now; true when subscribed.
  bool Listen();
  void OnInformation(const Data::PrivateLand::TargetInformation& information);
  bool IsInstalled() const { return _installed; }

 private:
  engine::EventToken _token;
  const Data::PrivateLand::TargetInformation* _target = nullptr;
  bool _installed = false;
};

}  // namespace PrivateLand::Interaction
