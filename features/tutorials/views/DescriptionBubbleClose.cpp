/*
 * The node finishes in the same call that closes the bubbles, without waiting for them.
 */
#include "features/tutorials/views/DescriptionBubbleClose.h"

#include "features/tutorials/views/UIDescriptionBubble.h"

namespace Shortcut::Tutorial {

engine::Routine DescriptionBubbleClose::OnProcess() {
  UI::Tutorial::UIDescriptionBubble::CloseAll(false);
  return {};
}

}  // namespace Shortcut::Tutorial
