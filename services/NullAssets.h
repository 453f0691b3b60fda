/*
 * Declares the asset service used when no loader exists. Callers use it through AssetsFace, and
 * the sole state is the absent_ member that the methods notify.
 */
#pragma once

#include "services/AbsentSubsystem.h"
#include "services/AssetsFace.h"

// A client without an asset loader: nothing loads.
class NullAssets final : public AssetsFace {
 public:
  engine::Object* LoadAsset(std::string_view assetPath) override;
  // The three asynchronous loads ignore instanceId and path and answer onResult at once with null.
  void LoadAssetAsync(int instanceId, std::string_view assetPath,
                      std::function<void(engine::Object*)> onResult) override;
  engine::Sprite* LoadSprite(std::string_view assetPath) override;
  void LoadSpriteAsync(int instanceId, std::string_view assetPath,
                       std::function<void(engine::Sprite*)> onResult) override;
  // No load here yields an asset, so there is nothing to release and the pointer is not read.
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
  // A member of the object, so calls through the shared instance notify the same AbsentSubsystem.
  AbsentSubsystem absent_{kFaceName};
};
