/*
 * Keeps a window's event subscriptions, with the tokens needed to undo them, and its back-key
 * entry, which the back-key manager finds by owner.
 */
#include "ui/framework/UIWindow.h"

#include "ui/framework/MirelBackEventManager.h"

void UIWindow::ObserveState(engine::Event<>& state) {
  _observed.push_back(Observed{&state, state.Add(this, &UIWindow::OnRefresh)});
}

void UIWindow::StopObservingStates() {
  for (const Observed& observed : _observed) observed.state->Remove(observed.token);
  _observed.clear();
}

void UIWindow::AnswerBackKey(std::function<void()> action, std::int32_t priority) {
  if (MirelBackEventManager* back = MirelBackEventManager::Instance()) back->RegisterBackEvent(std::move(action), this, priority);
}

void UIWindow::StopAnsweringBackKey() {
  // Instance() is asked for only once a manager is known to exist, so stopping is harmless without
  // one.
  if (MirelBackEventManager::IsCheckInstance()) MirelBackEventManager::Instance()->RemoveBackEventByOwner(this);
}
