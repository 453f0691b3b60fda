#pragma once

#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "services/AssetsFace.h"

// The asset loader behind its face: forwards to MirelAddressables. The
// client's context provides it.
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
  engine::SceneObject* Instantiate(std::string_view assetPath) override;
  void InstantiateAsync(int instanceId, std::string_view assetPath,
                        std::function<void(engine::SceneObject*)> onResult) override;
  DownloadState CurDownloadState() override;
  void ForceAllStop() override;
  void SetDownloadState(DownloadState state) override;
  void RestartDownload() override;
  void SetProloguePortalOpenServerValue(bool open) override;
  void ShowDownloadPopup(bool isPrologueMode, std::function<void(bool)> onClose) override;
  bool IsDownloadPopupOpen() override;
  void CloseAllDownloadPopups() override;

 private:
  // The open split-download popup's callback: the download manager's
  // state changes are followed until the end is known.
  void Unwatch();
  std::function<void(bool)> popupClose_;
  std::optional<engine::EventToken> popupWatch_;
};
