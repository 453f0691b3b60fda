#pragma once

#include <utility>

#include "features/privateland/scene/interaction/EditModeHooks.h"

namespace PrivateLand::Interaction {

// Lends the play scene's touches to the housing view's touch router while
// the land is edited: installed, the router gets the edit mode's hooks and
// becomes the touched-screen handler (a router made later gets the hooks
// with its first touches); released, the play touch control gets the
// touches back (only when the router had them, so that another mode's
// handler is left alone). The edit mode's control drives it from the own
// private-land state. Main thread only.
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
