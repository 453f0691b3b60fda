#include "ui/framework/MirelBackEventComponent.h"

#include "engine/core/Guard.h"
#include "ui/framework/MirelBackEventManager.h"

void MirelBackEventComponent::AddPersistentListener(std::function<void()> listener) {
  if (listener) _persistentListeners.push_back(std::move(listener));
}

void MirelBackEventComponent::SetBackEvent(std::function<void()> onBackEvent) {
  _runtimeListeners.Clear();
  if (onBackEvent) _runtimeListeners.Add(std::move(onBackEvent));
}

void MirelBackEventComponent::RegisterBackEvent(std::function<void()> onBackEvent) {
  if (_isRegistered) return;
  if (onBackEvent) SetBackEvent(std::move(onBackEvent));
  // An action given in code counts as much as one set on the template: a
  // caller that hands over its back action expects the key to run it, and
  // refusing it silently would leave the screen without its back key.
  if (_persistentListeners.empty() && _runtimeListeners.Empty()) return;
  MirelBackEventManager* manager = MirelBackEventManager::Instance();
  if (!manager) return;
  manager->RegisterBackEvent([self = engine::Ref<MirelBackEventComponent>(this)] {
    if (self) self->InvokeBackEvent();
  }, this, _priority);
  _isRegistered = true;
}

void MirelBackEventComponent::UnregisterBackEvent() {
  if (!_isRegistered) return;
  if (MirelBackEventManager::IsCheckInstance()) MirelBackEventManager::Instance()->RemoveBackEventByOwner(this);
  _isRegistered = false;
}

void MirelBackEventComponent::InvokeBackEvent() {
  const auto persistent = _persistentListeners;
  for (const auto& listener : persistent) engine::Guard::Run("back event", this, listener);
  _runtimeListeners.Invoke();
}

void MirelBackEventComponent::OnEnable() { RegisterBackEvent(); }
void MirelBackEventComponent::OnDisable() { UnregisterBackEvent(); }
void MirelBackEventComponent::OnDestroy() { UnregisterBackEvent(); }
