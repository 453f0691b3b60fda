#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "services/FaceSlot.h"

namespace engine {
class Object;
class SceneObject;
class Sprite;
}  // namespace engine

// The asset loader (MirelAddressables): loads by address, synchronous or
// for a requester id (a request whose requester went away completes
// silently; id 0 is never removed), the release of a loaded asset and the
// instances of templates. Main thread only.
class AssetsFace {
 public:
  static constexpr std::string_view kFaceName = "assets";

  // The one extension that every template address carries.
  static inline const std::string TemplateExtension = ".template";

  virtual ~AssetsFace() = default;

  static AssetsFace& Get() { return FaceSlot<AssetsFace>::Get(); }

  // MirelAddressables.LoadAsset: the asset at the address, or null when it cannot be loaded.
  virtual engine::Object* LoadAsset(std::string_view assetPath) = 0;
  // MirelAddressables.LoadAssetAsync: the asset, or null when it cannot be loaded.
  virtual void LoadAssetAsync(int instanceId, std::string_view assetPath,
                              std::function<void(engine::Object*)> onResult) = 0;
  // LoadAsset<Sprite> and LoadAssetAsync<Sprite>: the address read as a sprite.
  virtual engine::Sprite* LoadSprite(std::string_view assetPath) = 0;
  virtual void LoadSpriteAsync(int instanceId, std::string_view assetPath,
                               std::function<void(engine::Sprite*)> onResult) = 0;
  virtual void ReleaseAsset(engine::Object* asset) = 0;
  // MirelAddressables.OnDestroySceneObject: drops the pending loads the
  // requester asked for (an object going away); their callbacks never run.
  virtual void DropPendingLoads(int instanceId) = 0;
  // A new instance of the template at the address, at once or through the
  // callback (requester id 0 is never cancelled); null on failure.
  virtual engine::SceneObject* Instantiate(std::string_view assetPath) = 0;
  virtual void InstantiateAsync(int instanceId, std::string_view assetPath,
                                std::function<void(engine::SceneObject*)> onResult) = 0;

  // ---- the in-game split download (AssetBundleDownloadManager) ----
  // DownloadState: None 0, Check 1, Download 2, Download_Completed 3, Unzip 4, All_Completed 5.
  enum class DownloadState : int { None = 0, Check = 1, Download = 2, Download_Completed = 3, Unzip = 4, All_Completed = 5 };
  // curStateData.State; None while there is no download manager.
  virtual DownloadState CurDownloadState() = 0;
  // What a gauge shows of curStateData: the state and its fraction (0 to 1).
  struct DownloadProgress {
    DownloadState state = DownloadState::None;
    float percent = 0.0f;
  };
  // curStateData as progress; None and 0 while there is no download manager.
  virtual DownloadProgress CurDownloadProgress() = 0;
  // Calls `onChange` with each change of the state data; the token is empty
  // (nothing listens) while there is no download manager.
  virtual engine::EventToken AddDownloadProgressEvent(std::function<void(const DownloadProgress&)> onChange) = 0;
  virtual void RemoveDownloadProgressEvent(engine::EventToken token) = 0;
  // SendDownloadCompleted: tells the field server the split download is in
  // (the "download" interaction push), with or without a download manager.
  virtual void ReportDownloadCompleted() = 0;
  // Stops the running step and aborts the current request.
  virtual void ForceAllStop() = 0;
  // Enters a state (Check starts the check step).
  virtual void SetDownloadState(DownloadState state) = 0;
  // Restarts the current state.
  virtual void RestartDownload() = 0;
  // ProloguePortalOpenServerValue: the server's open state of the prologue
  // portal that opens when the split download has completed.
  virtual void SetProloguePortalOpenServerValue(bool open) = 0;
  // false while there is no download manager.
  virtual bool ProloguePortalOpenServerValue() = 0;
  // UIAssetBundleDownloadPopup.Show: calls back with true once the state
  // reaches All_Completed and with false when a step fails, once per show;
  // IsDownloadPopupOpen (Get) and CloseAll.
  virtual void ShowDownloadPopup(bool isPrologueMode, std::function<void(bool)> onClose) = 0;
  virtual bool IsDownloadPopupOpen() = 0;
  virtual void CloseAllDownloadPopups() = 0;
};
