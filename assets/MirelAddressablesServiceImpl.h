#pragma once

#include <functional>
#include <optional>

#include "assets/UIAssetBundleDownloadPopup.h"
#include "engine/core/Event.h"
#include "services/AssetsFace.h"

// The asset loader behind its face: forwards to MirelAddressables. The
// client's context provides it. The download popup is a view of the UI
// framework, opened by its name there; its logic is the asset loader's.
class MirelAddressablesServiceImpl final : public AssetsFace {
 public:
  ~MirelAddressablesServiceImpl() override;

  engine::Object* LoadAsset(std::string_view assetPath) override;
  void LoadAssetAsync(int instanceId, std::string_view assetPath,
                      std::function<void(engine::Object*)> onResult) override;
  engine::Sprite* LoadSprite(std::string_view assetPath) override;
  void LoadSpriteAsync(int instanceId, std::string_view assetPath,
                       std::function<void(engine::Sprite*)> onResult) override;
  void ReleaseAsset(engine::Object* asset) override;
  void DropPendingLoads(int instanceId) override;
  engine::SceneObject* Instantiate(std::string_view assetPath) override;
  void InstantiateAsync(int instanceId, std::string_view assetPath,
                        std::function<void(engine::SceneObject*)> onResult) override;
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

 private:
  using Popup = ASSETBUNDLE::DOWNLOAD::UIAssetBundleDownloadPopup;
  static constexpr const char* kDownloadPopupView = "UIAssetBundleDownloadPopup";

  // The open popup, opened now when none is; none when no view can open.
  Popup* OpenPopup();
  // Without a popup view the download manager's state changes are followed
  // until the end is known, for the opener's callback.
  void Unwatch();
  std::function<void(bool)> popupClose_;
  std::optional<engine::EventToken> popupWatch_;
};
