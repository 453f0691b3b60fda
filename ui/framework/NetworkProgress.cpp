/*
 * Opens or closes the throbber through small pooled command nodes. Get hands out a blank node, the
 * chained setters fill its parameters, and Execute applies them at once and puts a blank node into
 * the pool.
 */
#include "ui/framework/NetworkProgress.h"

#include <vector>

#include "engine/core/Engine.h"
#include "ui/framework/UIThrobber.h"

namespace Shortcut::System {
namespace {

std::vector<std::shared_ptr<NetworkProgress>>& pool() {
  static std::vector<std::shared_ptr<NetworkProgress>> p;
  static const int reset = engine::Engine::AddResetHandler([] { p.clear(); });
  (void)reset;
  return p;
}

}  // namespace

std::shared_ptr<NetworkProgress> NetworkProgress::Get() {
  auto& p = pool();
  if (p.empty()) return std::make_shared<NetworkProgress>();
  auto node = std::move(p.back());
  p.pop_back();
  node->_param = Param();
  return node;
}

NetworkProgress* NetworkProgress::SetTouchPossible(bool is_possible) {
  _param.IsTouchPossible = is_possible;
  return this;
}
NetworkProgress* NetworkProgress::SetViewProgressCircle(bool is_view) {
  _param.IsViewProgressCircle = is_view;
  return this;
}
NetworkProgress* NetworkProgress::Play() {
  _param.IsPlayOrStop = true;
  return this;
}
NetworkProgress* NetworkProgress::Stop() {
  _param.IsPlayOrStop = false;
  return this;
}

// The parameters are cleared after processing and before the copy, so the pooled node starts
// blank. The pool receives a copy, which keeps the caller's own pointer separate from the next
// user's node.
void NetworkProgress::Execute() {
  OnProcess();
  _param = Param();
  pool().push_back(std::make_shared<NetworkProgress>(*this));
}

// Acts only on a change of state: playing while the throbber is open does not update its options,
// and stopping while it is closed does nothing. Unset options mean that touch is blocked and the
// circle is visible.
void NetworkProgress::OnProcess() {
  const bool open = UIThrobber::IsOpened();
  if (_param.IsPlayOrStop && !open) {
    if (UIThrobber* view = UIThrobber::OpenAndGet()) {
      view->SetTouchPossible(_param.IsTouchPossible.value_or(false));
      view->SetViewProgressCircle(_param.IsViewProgressCircle.value_or(true));
    }
  } else if (!_param.IsPlayOrStop && open) {
    UIThrobber::CloseAll(false);
  }
}

}  // namespace Shortcut::System
