/*
 * Serves the AssetsFace calls by forwarding them: asset loads and clones go to the static
 * MirelAddressables facade, download control and progress to the AssetBundleDownloadManager.
 * Download calls that need the manager look it up each time and fall back to a neutral answer when
 * there is none. The object's own state is a callback and an event token, used while a download is
 * followed without a popup; both are set and dropped together.
 */
#include "assets/MirelAddressablesServiceImpl.h"

#include "assets/AssetBundleDownloadManager.h"
#include "assets/MirelAddressables.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "services/UIFrameworkFace.h"

engine::Object* MirelAddressablesServiceImpl::LoadAsset(std::string_view assetPath) {
  return MirelAddressables::LoadAsset<engine::Asset>(assetPath);
}

void MirelAddressablesServiceImpl::LoadAssetAsync(int instanceId, std::string_view assetPath,
                                                  std::function<void(engine::Object*)> onResult) {
  // The load is typed as the Asset base class, and the result is handed on as a plain Object
  // pointer, null when the load failed.
  MirelAddressables::LoadAssetAsync<engine::Asset>(instanceId, assetPath,
                                                   [onResult = std::move(onResult)](engine::Asset* asset) {
                                                     if (onResult) onResult(asset);
                                                   });
}

engine::Sprite* MirelAddressablesServiceImpl::LoadSprite(std::string_view assetPath) {
  return MirelAddressables::LoadAsset<engine::Sprite>(assetPath);
}

void MirelAddressablesServiceImpl::LoadSpriteAsync(int instanceId, std::string_view assetPath,
                                                   std::function<void(engine::Sprite*)> onResult) {
  MirelAddressables::LoadAssetAsync<engine::Sprite>(instanceId, assetPath, std::move(onResult));
}

void MirelAddressablesServiceImpl::ReleaseAsset(engine::Object* asset) { MirelAddressables::ReleaseAsset(asset); }

void MirelAddressablesServiceImpl::DropPendingLoads(int instanceId) {
  MirelAddressables::OnDestroySceneObject(instanceId);
}

engine::SceneObject* MirelAddressablesServiceImpl::Instantiate(std::string_view assetPath) {
  return MirelAddressables::Instantiate(assetPath);
}

void MirelAddressablesServiceImpl::InstantiateAsync(int instanceId, std::string_view assetPath,
                                                    std::function<void(engine::SceneObject*)> onResult) {
  MirelAddressables::InstantiateAsync(instanceId, assetPath, std::move(onResult));
}

namespace {

// Null while no manager exists, which each caller has to check. Instance() is reached only after
// IsCheckInstance() has confirmed one.
AssetBundleDownloadManager* DownloadManager() {
  return AssetBundleDownloadManager::IsCheckInstance() ? AssetBundleDownloadManager::Instance() : nullptr;
}

// The cast carries the state over by its numeric value, so both DownloadState enums must keep
// equal numbers for equal states. SetDownloadState relies on the same match in the other
// direction.
AssetsFace::DownloadProgress ProgressOf(const AssetBundleDownloadManager::DownloadStateData& data) {
  return {static_cast<AssetsFace::DownloadState>(data.State), data.Percent};
}

}  // namespace

// The watch callback captures this, so it must be removed from the manager before the members it
// uses are gone.
MirelAddressablesServiceImpl::~MirelAddressablesServiceImpl() { Unwatch(); }

AssetsFace::DownloadState MirelAddressablesServiceImpl::CurDownloadState() {
  AssetBundleDownloadManager* manager = DownloadManager();
  return manager ? static_cast<DownloadState>(manager->CurStateData().State) : DownloadState::None;
}

AssetsFace::DownloadProgress MirelAddressablesServiceImpl::CurDownloadProgress() {
  AssetBundleDownloadManager* manager = DownloadManager();
  return manager ? ProgressOf(manager->CurStateData()) : DownloadProgress{};
}

engine::EventToken MirelAddressablesServiceImpl::AddDownloadProgressEvent(
    std::function<void(const DownloadProgress&)> onChange) {
  AssetBundleDownloadManager* manager = DownloadManager();
  // An empty token means nothing was registered, and RemoveDownloadProgressEvent ignores it. A
  // caller that came before the manager existed is not attached later and has to register again.
  if (!manager || !onChange) return {};
  return manager->AddStateChangeEvent(
      [onChange = std::move(onChange)](const AssetBundleDownloadManager::DownloadStateData& data) {
        onChange(ProgressOf(data));
      });
}

void MirelAddressablesServiceImpl::RemoveDownloadProgressEvent(engine::EventToken token) {
  if (!token) return;
  if (AssetBundleDownloadManager* manager = DownloadManager()) manager->RemoveStateChangeEvent(token);
}

// A static call, so it goes out without looking for a manager instance first.
void MirelAddressablesServiceImpl::ReportDownloadCompleted() { AssetBundleDownloadManager::SendDownloadCompleted(); }

void MirelAddressablesServiceImpl::ForceAllStop() {
  if (AssetBundleDownloadManager* manager = DownloadManager()) manager->ForceAllStop();
}

void MirelAddressablesServiceImpl::SetDownloadState(DownloadState state) {
  if (AssetBundleDownloadManager* manager = DownloadManager()) {
    manager->SetDownloadState(static_cast<AssetBundleDownloadManager::DownloadState>(state));
  }
}

void MirelAddressablesServiceImpl::RestartDownload() {
  if (AssetBundleDownloadManager* manager = DownloadManager()) manager->RestartDownload();
}

void MirelAddressablesServiceImpl::ShowDownloadPopup(bool isPrologueMode, std::function<void(bool)> onClose) {
  // Ends an earlier watch first; its onClose is dropped without being called, so only the newest
  // opener is told.
  Unwatch();
  AssetBundleDownloadManager* manager = DownloadManager();
  if (!manager) {
    // Runs before this method returns, so the caller must be ready for onClose inside its own
    // call.
    if (onClose) onClose(false);
    return;
  }
  if (Popup* popup = OpenPopup()) {
    popup->Show(isPrologueMode, std::move(onClose));
    return;
  }
  // No view could open (no view manager, or its template is missing): the
  // download is still followed to its end so that the opener hears of it.
  engine::Log::Warning("assets", "the download popup cannot open; its end is awaited without it");
  popupClose_ = std::move(onClose);
  // All_Completed closes with true, whatever the result field says. In another state a Failed
  // result closes with false, and other events leave the wait going.
  popupWatch_ = manager->AddStateChangeEvent([this](const AssetBundleDownloadManager::DownloadStateData& data) {
    const bool done = data.State == AssetBundleDownloadManager::DownloadState::All_Completed;
    if (!done && data.Result != AssetBundleDownloadManager::StateResult::Failed) return;
    // Once per show: the callback may open the next popup.
    std::function<void(bool)> close = std::move(popupClose_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; later
    // events then find nothing to call. It must happen before the call, or it would wipe the
    // callback a nested ShowDownloadPopup has just stored.
    popupClose_ = nullptr;
    if (close) close(done);
  });
}

bool MirelAddressablesServiceImpl::IsDownloadPopupOpen() {
  return Popup::Opened() != nullptr || popupWatch_.has_value();
}

// A callback waiting in the watch is dropped here, not called with false.
void MirelAddressablesServiceImpl::CloseAllDownloadPopups() {
  if (Popup* popup = Popup::Opened()) popup->Hide();
  Unwatch();
}

// Reuses a popup that is already open. Otherwise success is judged by Popup::Opened() right after
// OpenView, so a view that is not registered as open by then counts as failed and the caller falls
// back to the watch.
MirelAddressablesServiceImpl::Popup* MirelAddressablesServiceImpl::OpenPopup() {
  if (Popup* open = Popup::Opened()) return open;
  if (!FaceSlot<UIFrameworkFace>::IsProvided()) return nullptr;
  UIFrameworkFace::Get().OpenView(kDownloadPopupView);
  return Popup::Opened();
}

// Can be called at any time, also with no watch set. The token is cleared even when the manager is
// already gone, since there is then nothing to unregister from.
void MirelAddressablesServiceImpl::Unwatch() {
  popupClose_ = nullptr;
  if (!popupWatch_) return;
  if (AssetBundleDownloadManager* manager = DownloadManager()) manager->RemoveStateChangeEvent(*popupWatch_);
  popupWatch_.reset();
}

// The value is stored in the manager itself: without one the call has no effect, and the getter
// below answers false.
void MirelAddressablesServiceImpl::SetProloguePortalOpenServerValue(bool open) {
  if (AssetBundleDownloadManager* manager = DownloadManager()) manager->ProloguePortalOpenServerValue = open;
}

bool MirelAddressablesServiceImpl::ProloguePortalOpenServerValue() {
  AssetBundleDownloadManager* manager = DownloadManager();
  return manager && manager->ProloguePortalOpenServerValue;
}
