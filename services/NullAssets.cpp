/*
 * Answers asset requests when there is no loader. Direct loads return null, and the asynchronous
 * ones hand null to their callback before they return, so waiting callers are still released.
 */
#include "services/NullAssets.h"

AssetsFace& AssetsFace::Null() {
  static NullAssets instance;
  return instance;
}

engine::Object* NullAssets::LoadAsset(std::string_view) { return absent_.Note(), nullptr; }
// The callback runs inside this call, not later, so the caller's state must be ready before it
// asks. The check is needed because calling an empty std::function throws std::bad_function_call.
void NullAssets::LoadAssetAsync(int, std::string_view, std::function<void(engine::Object*)> onResult) {
  absent_.Note();
  if (onResult) onResult(nullptr);
}
engine::Sprite* NullAssets::LoadSprite(std::string_view) { return absent_.Note(), nullptr; }
void NullAssets::LoadSpriteAsync(int, std::string_view, std::function<void(engine::Sprite*)> onResult) {
  absent_.Note();
  if (onResult) onResult(nullptr);
}
void NullAssets::ReleaseAsset(engine::Object*) { absent_.Note(); }
engine::SceneObject* NullAssets::Instantiate(std::string_view) { return absent_.Note(), nullptr; }
void NullAssets::InstantiateAsync(int, std::string_view, std::function<void(engine::SceneObject*)> onResult) {
  absent_.Note();
  if (onResult) onResult(nullptr);
}
// Stays None even after SetDownloadState, which stores nothing.
AssetsFace::DownloadState NullAssets::CurDownloadState() { return absent_.Note(), DownloadState::None; }
void NullAssets::ForceAllStop() { absent_.Note(); }
void NullAssets::SetDownloadState(DownloadState) { absent_.Note(); }
void NullAssets::RestartDownload() { absent_.Note(); }
// No popup opens, and the close callback is not called.
void NullAssets::ShowDownloadPopup(bool, std::function<void(bool)>) { absent_.Note(); }
bool NullAssets::IsDownloadPopupOpen() { return absent_.Note(), false; }
void NullAssets::CloseAllDownloadPopups() { absent_.Note(); }
void NullAssets::SetProloguePortalOpenServerValue(bool) { absent_.Note(); }
