/*
 * Stands in for the asset service with in-memory containers, so a test decides what loads, when it
 * finishes and in what order. Synchronous calls answer at once, while asynchronous loads become
 * requests that wait until CompleteAll passes them to Complete, which finds the sprite and runs
 * the callback. Instances follow a similar path, but wait only while `holdInstances` is set.
 * Download state, progress and the popup are plain values that the test reads or sets.
 */
#include "services/testing/RecordingAssets.h"

engine::Object* RecordingAssets::LoadAsset(std::string_view assetPath) {
  Note("LoadAsset", assetPath);
  const auto it = assets.find(assetPath);
  return it == assets.end() ? nullptr : it->second;
}

void RecordingAssets::LoadAssetAsync(int instanceId, std::string_view assetPath,
                                     std::function<void(engine::Object*)> onResult) {
  // The path is copied because the view may not outlive the call. The empty third field is the
  // sprite callback, so Complete runs only `onAsset`.
  pending.push_back({instanceId, std::string(assetPath), nullptr, std::move(onResult)});
}

engine::Sprite* RecordingAssets::LoadSprite(std::string_view assetPath) {
  // Recorded before the `missing` check, so failed loads are listed too.
  syncLoads.emplace_back(assetPath);
  return missing.count(assetPath) ? nullptr : SpriteOf(assetPath);
}

void RecordingAssets::LoadSpriteAsync(int instanceId, std::string_view assetPath,
                                      std::function<void(engine::Sprite*)> onResult) {
  pending.push_back({instanceId, std::string(assetPath), std::move(onResult), nullptr});
}

void RecordingAssets::ReleaseAsset(engine::Object* asset) {
  Note("ReleaseAsset", asset != nullptr);
  // The cast gives null both for a null pointer and for an object that is not an Asset, so either
  // is recorded as "null".
  const auto* named = dynamic_cast<const engine::Asset*>(asset);
  released.push_back(named ? named->name() : "null");
}

void RecordingAssets::DropPendingLoads(int instanceId) {
  Note("DropPendingLoads", instanceId);
  // The dropped callbacks are destroyed without being called. Held instances stay, as they carry
  // no requester id.
  std::erase_if(pending, [instanceId](const Request& r) { return r.requester == instanceId; });
}

engine::SceneObject* RecordingAssets::Instantiate(std::string_view assetPath) {
  Note("Instantiate", assetPath);
  if (!instantiable.count(std::string(assetPath))) return nullptr;
  return engine::SceneObject::Create(std::string(assetPath));
}

void RecordingAssets::InstantiateAsync(int instanceId, std::string_view assetPath,
                                       std::function<void(engine::SceneObject*)> onResult) {
  Note("InstantiateAsync", instanceId, assetPath);
  // A held request is checked against `instantiable` only on completion; otherwise the callback
  // runs before this call returns.
  if (holdInstances) {
    pendingInstances.emplace_back(std::string(assetPath), std::move(onResult));
    return;
  }
  engine::SceneObject* made = nullptr;
  if (instantiable.count(std::string(assetPath))) made = engine::SceneObject::Create(std::string(assetPath));
  if (onResult) onResult(made);
}

RecordingAssets::DownloadState RecordingAssets::CurDownloadState() { return downloadState; }

RecordingAssets::DownloadProgress RecordingAssets::CurDownloadProgress() { return downloadProgress; }

engine::EventToken RecordingAssets::AddDownloadProgressEvent(std::function<void(const DownloadProgress&)> onChange) {
  // Ids start at 1 and follow the highest one still registered: with 1 and 3 left, the next is 4.
  const engine::EventToken token{progressListeners.empty() ? 1 : progressListeners.rbegin()->first + 1};
  progressListeners[token.id] = std::move(onChange);
  return token;
}

void RecordingAssets::RemoveDownloadProgressEvent(engine::EventToken token) { progressListeners.erase(token.id); }

void RecordingAssets::ReportDownloadCompleted() { Note("ReportDownloadCompleted"); }

void RecordingAssets::ChangeDownloadProgress(DownloadState state, float percent) {
  downloadState = state;
  downloadProgress = {state, percent};
  // Iterates over a copy so that a listener may add or remove listeners. One removed during the
  // round is still called in it.
  const auto listeners = progressListeners;
  for (const auto& [id, listener] : listeners) listener(downloadProgress);
}

void RecordingAssets::ForceAllStop() { Note("ForceAllStop"); }

void RecordingAssets::SetDownloadState(DownloadState state) {
  Note("SetDownloadState", static_cast<int>(state));
  // Leaves `downloadProgress` as it was and calls no listener, unlike ChangeDownloadProgress.
  downloadState = state;
}

void RecordingAssets::RestartDownload() { Note("RestartDownload"); }

void RecordingAssets::SetProloguePortalOpenServerValue(bool open) {
  Note("SetProloguePortalOpenServerValue", open);
  prologuePortalOpen = open;
}

bool RecordingAssets::ProloguePortalOpenServerValue() { return prologuePortalOpen; }

void RecordingAssets::ShowDownloadPopup(bool isPrologueMode, std::function<void(bool)> onClose) {
  Note("ShowDownloadPopup", isPrologueMode);
  // Kept for the test to call; CloseAllDownloadPopups does not run it.
  downloadPopupClose = std::move(onClose);
  downloadPopupOpen = true;
}

bool RecordingAssets::IsDownloadPopupOpen() { return downloadPopupOpen; }

void RecordingAssets::CloseAllDownloadPopups() {
  Note("CloseAllDownloadPopups");
  downloadPopupOpen = false;
}

engine::Sprite* RecordingAssets::SpriteOf(std::string_view path) {
  // The lookup inserts an empty slot for a new path, filled just below. `sprites_` keeps
  // ownership, so callers must not delete the result.
  auto& s = sprites_[std::string(path)];
  if (!s) s = std::make_unique<engine::Sprite>(std::string(path), 8, 8);
  return s.get();
}

void RecordingAssets::CompleteInstances() {
  // The queue is emptied before any callback runs, so instances requested from a callback wait for
  // the next call.
  auto now = std::move(pendingInstances);
  pendingInstances.clear();
  for (auto& [path, onResult] : now) {
    engine::SceneObject* made = instantiable.count(path) ? engine::SceneObject::Create(path) : nullptr;
    if (onResult) onResult(made);
  }
}

void RecordingAssets::CompleteAll(bool reverse) {
  std::vector<Request> now = std::move(pending);
  pending.clear();
  // Requests a, b, c complete as c, b, a.
  if (reverse) std::reverse(now.begin(), now.end());
  for (Request& r : now) Complete(r);
}

void RecordingAssets::Complete(Request& r) {
  // `missing` is read at completion, so a path added after the request still fails with null.
  engine::Sprite* s = missing.count(r.path) ? nullptr : SpriteOf(r.path);
  if (r.onSprite) r.onSprite(s);
  if (r.onAsset) r.onAsset(s);
}

std::vector<std::string> RecordingAssets::PendingPaths() const {
  std::vector<std::string> out;
  for (const Request& r : pending) out.push_back(r.path);
  return out;
}
