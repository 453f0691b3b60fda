#pragma once

#include <utility>

#include "features/privateland/scene/interaction/EditModeHooks.h"

namespace PrivateLand::Interaction {

// Lends the play scene's touches to the housing view's touch router while
// the land is edited: installed (at the edit start), the router takes the
// edit mode's hooks, replacing whatever it held, and becomes the
// touched-screen handler; released (at the edit end), the router's hooks
// are emptied and the play touch control gets the touches back (only when
// the router had them, so that another mode's handler is left alone). The
// edit mode's control drives it from the own private-land state. Main
// thread only.
class EditTouchControl {
 public:
  explicit EditTouchControl(EditModeHooks hooks) : _hooks(std::move(hooks)) {}
  EditTouchControl(const EditTouchControl&) = delete;
  EditTouchControl& operator=(const EditTouchControl&) = delete;

  void Install();
  void Release();
  bool IsInstalled() const { return _installed; }

 private:
  EditModeHooks _hooks;
  bool _installed = false;
};

}  // namespace PrivateLand::Interaction
