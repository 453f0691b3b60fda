/*
 * Opens the bottom bar and gives it the controlled actor's transform and state machine. OnEnd
 * resets the value, so a parent set for one use does not carry over to the next.
 */
#include "ui/hud/menu/BottomOpen.h"

#include "actor/MirelControlActor.h"
#include "ui/framework/Manager.h"
#include "ui/hud/menu/UIMessageBottom.h"

namespace Shortcut::Message {

BottomOpen& BottomOpen::SetParent(engine::Component* parent) {
  value().Parent = parent;
  return *this;
}

engine::Routine BottomOpen::OnProcess() {
  if (!Core::UI::Manager::instance()) return {};
  engine::Component* parent = value().Parent.Get();
  UI::Message::UIMessageBottom* view =
      parent ? UI::Message::UIMessageBottom::OpenAndGet(parent, {}) : UI::Message::UIMessageBottom::OpenAndGet();
  if (!view) return {};
  MirelControlActor* player = MirelControlActor::Get();
  // Without a controlled actor the bar still opens and is given two nulls.
  view->Set(player ? player->ActorTransform() : nullptr, player ? &player->ActorStateMachine() : nullptr);
  return {};
}

// The next use starts from the defaults.
void BottomOpen::OnEnd() { _value.reset(); }

}  // namespace Shortcut::Message
