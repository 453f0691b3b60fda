#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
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

  engine::Object* LoadAsset(std::string_view assetPath) override;
  void LoadAssetAsync(int instanceId, std::string_view assetPath,
                      std::function<void(engine::Object*)> onResult) override;
  engine::Sprite* LoadSprite(std::string_view assetPath) override;
  void LoadSpriteAsync(int instanceId, std::string_view assetPath,
                       std::function<void(engine::Sprite*)> onResult) override;
  void ReleaseAsset(engine::Object* asset) override;
  // Forgets the requester's pending loads.
  void DropPendingLoads(int instanceId) override;
  engine::SceneObject* Instantiate(std::string_view assetPath) override;
  void InstantiateAsync(int instanceId, std::string_view assetPath,
                        std::function<void(engine::SceneObject*)> onResult) override;

  // The addresses Instantiate and InstantiateAsync make an object for
  // (named by the address); any other gives none.
  std::set<std::string> instantiable;
  // With `holdInstances`, InstantiateAsync waits in `pendingInstances`
  // until CompleteInstances (first asked, first made).
  bool holdInstances = false;
  std::vector<std::pair<std::string, std::function<void(engine::SceneObject*)>>> pendingInstances;
  void CompleteInstances();

  DownloadState CurDownloadState() override;
  DownloadProgress CurDownloadProgress() override;
  engine::EventToken AddDownloadProgressEvent(std::function<void(const DownloadProgress&)> onChange) override;
  void RemoveDownloadProgressEvent(engine::EventToken token) override;
  void ReportDownloadCompleted() override;
  void ForceAllStop() override;
  void SetDownloadState(DownloadState state) override;
  void RestartDownload() override;
  void SetProloguePortalOpenServerValue(bool open) override;
  bool ProloguePortalOpenServerValue() override;
  void ShowDownloadPopup(bool isPrologueMode, std::function<void(bool)> onClose) override;
  bool IsDownloadPopupOpen() override;
  void CloseAllDownloadPopups() override;
  DownloadState downloadState = DownloadState::None;
  DownloadProgress downloadProgress;
  bool prologuePortalOpen = false;
  // The listeners of AddDownloadProgressEvent, by token id; ChangeDownloadProgress calls them.
  std::map<std::uint64_t, std::function<void(const DownloadProgress&)>> progressListeners;
  void ChangeDownloadProgress(DownloadState state, float percent);
  bool downloadPopupOpen = false;
  std::function<void(bool)> downloadPopupClose;

  engine::Sprite* SpriteOf(std::string_view path);
  // Completes the waiting loads, last first when `reverse`.
  void CompleteAll(bool reverse = false);
  void Complete(Request& r);
  std::vector<std::string> PendingPaths() const;

 private:
  std::map<std::string, std::unique_ptr<engine::Sprite>> sprites_;
};
