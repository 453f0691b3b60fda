#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "services/AssetsFace.h"
#include "services/testing/RecordingDouble.h"

// Assets for tests: the objects set in `assets` load, every other address
// fails; loads, releases and instances are recorded. Sprites are made on
// demand, one per address and named by it, unless the address is in
// `missing`. Asynchronous loads wait in `pending` until the test completes
// them, in the order it chooses.
class RecordingAssets : public AssetsFace, public RecordingDouble {
 public:
  struct Request {
    int requester = 0;
    std::string path;
    std::function<void(engine::Sprite*)> onSprite;
    std::function<void(engine::Object*)> onAsset;
  };

  std::map<std::string, engine::Object*, std::less<>> assets;
  std::set<std::string, std::less<>> missing;
  std::vector<Request> pending;
  std::vector<std::string> syncLoads;
  // The names of the released assets ("null" for none).
  std::vector<std::string> released;

  engine::Object* LoadAsset(std::string_view assetPath) override {
    Note("LoadAsset", assetPath);
    const auto it = assets.find(assetPath);
    return it == assets.end() ? nullptr : it->second;
  }
  void LoadAssetAsync(int instanceId, std::string_view assetPath,
                      std::function<void(engine::Object*)> onResult) override {
    pending.push_back({instanceId, std::string(assetPath), nullptr, std::move(onResult)});
  }
  engine::Sprite* LoadSprite(std::string_view assetPath) override {
    syncLoads.emplace_back(assetPath);
    return missing.count(assetPath) ? nullptr : SpriteOf(assetPath);
  }
  void LoadSpriteAsync(int instanceId, std::string_view assetPath,
                       std::function<void(engine::Sprite*)> onResult) override {
    pending.push_back({instanceId, std::string(assetPath), std::move(onResult), nullptr});
  }
  void ReleaseAsset(engine::Object* asset) override {
    Note("ReleaseAsset", asset != nullptr);
    const auto* named = dynamic_cast<const engine::Asset*>(asset);
    released.push_back(named ? named->name() : "null");
  }
  engine::SceneObject* Instantiate(std::string_view assetPath) override {
    Note("Instantiate", assetPath);
    return nullptr;
  }
  void InstantiateAsync(int instanceId, std::string_view assetPath,
                        std::function<void(engine::SceneObject*)> onResult) override {
    Note("InstantiateAsync", instanceId, assetPath);
    engine::SceneObject* made = nullptr;
    if (instantiable.count(std::string(assetPath))) made = engine::SceneObject::Create(std::string(assetPath));
    if (onResult) onResult(made);
  }

  // The addresses InstantiateAsync makes an object for (named by the
  // address); any other gives none.
  std::set<std::string> instantiable;

  DownloadState CurDownloadState() override { return downloadState; }
  void ForceAllStop() override { Note("ForceAllStop"); }
  void SetDownloadState(DownloadState state) override {
    Note("SetDownloadState", static_cast<int>(state));
    downloadState = state;
  }
  void RestartDownload() override { Note("RestartDownload"); }
  void SetProloguePortalOpenServerValue(bool open) override { Note("SetProloguePortalOpenServerValue", open); }
  void ShowDownloadPopup(bool isPrologueMode, std::function<void(bool)> onClose) override {
    Note("ShowDownloadPopup", isPrologueMode);
    downloadPopupClose = std::move(onClose);
    downloadPopupOpen = true;
  }
  bool IsDownloadPopupOpen() override { return downloadPopupOpen; }
  void CloseAllDownloadPopups() override {
    Note("CloseAllDownloadPopups");
    downloadPopupOpen = false;
  }
  DownloadState downloadState = DownloadState::None;
  bool downloadPopupOpen = false;
  std::function<void(bool)> downloadPopupClose;

  engine::Sprite* SpriteOf(std::string_view path) {
    auto& s = sprites_[std::string(path)];
    if (!s) s = std::make_unique<engine::Sprite>(std::string(path), 8, 8);
    return s.get();
  }
  // Completes the waiting loads, last first when `reverse`.
  void CompleteAll(bool reverse = false) {
    std::vector<Request> now = std::move(pending);
    pending.clear();
    if (reverse) std::reverse(now.begin(), now.end());
    for (Request& r : now) Complete(r);
  }
  void Complete(Request& r) {
    engine::Sprite* s = missing.count(r.path) ? nullptr : SpriteOf(r.path);
    if (r.onSprite) r.onSprite(s);
    if (r.onAsset) r.onAsset(s);
  }
  std::vector<std::string> PendingPaths() const {
    std::vector<std::string> out;
    for (const Request& r : pending) out.push_back(r.path);
    return out;
  }

 private:
  std::map<std::string, std::unique_ptr<engine::Sprite>> sprites_;
};
