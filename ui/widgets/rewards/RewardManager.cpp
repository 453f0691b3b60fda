/*
 * Keeps the pending finish callback and the playing flag on the singleton. The callback functions
 * act only on an instance that already exists, while the flag functions go through MakeInstance,
 * so a callback set before anything has made the instance is dropped.
 */
#include "ui/widgets/rewards/RewardManager.h"

#include "ui/framework/Manager.h"
#include "ui/widgets/rewards/IRewardPopupView.h"

void RewardManager::SetRewardFinishedEvent(std::function<void()> callback) {
  if (IsCheckInstance()) Instance()->RewardWndHideEvent = std::move(callback);
}

void RewardManager::ExcuteRewardFinishedEvent() {
  if (!IsCheckInstance()) return;
  RewardManager* manager = Instance();
  // Taken out before it runs, so a nested call from the callback finds nothing to run again.
  std::function<void()> callback = std::move(manager->RewardWndHideEvent);
  manager->RewardWndHideEvent = nullptr;
  if (callback) callback();
  // Looked up anew, because the callback may have removed the instance.
  if (IsCheckInstance()) Instance()->RewardWndHideEvent = nullptr;
}

void RewardManager::ClearRewardFinishedEvent() {
  if (IsCheckInstance()) Instance()->RewardWndHideEvent = nullptr;
}

bool RewardManager::IsAnyShowRewardPopup() {
  return Core::UI::Manager::GetHandlerFirstOrDefault<IRewardPopupView>() != nullptr;
}

bool RewardManager::IsPlaying() {
  RewardManager* manager = MakeInstance();
  return manager && manager->IsPlayingRewardWnd;
}

void RewardManager::SetPlaying(bool playing) {
  if (RewardManager* manager = MakeInstance()) manager->IsPlayingRewardWnd = playing;
}
