#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "platform/share/PhotoFile.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

namespace sdk::share {
class ShareSheet;
}

namespace UI::PhotoShare {

// The photo the photo mode took: shown at 70% of the screen, written to a
// file, and handed to the phone's share sheet, or its folder opened on a
// desktop. The view owns the texture from Set on and lets it go with
// itself.
class UIPhotoShare : public Core::UI::BaseUIView<UIPhotoShare> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/PhotoShare/UIPhotoShare";
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = kTemplatePath, .Layer = Core::UI::Layer::Contents, .OpenMode = Core::UI::OpenMode::Single};
  }

  // What the view works with on this device, given by the platform.
  struct Device {
    PhotoFile::Platform platform = PhotoFile::Platform::Desktop;
    sdk::share::ShareSheet* shareSheet = nullptr;
    std::filesystem::path dataFolder;
    std::filesystem::path picturesFolder;
    std::string productName = "mirel";
    std::function<std::string()> localTime;  // "yyyyMMdd_HHmmss"
  };
  static void SetDevice(Device device);
  static const Device& GetDevice();

  static void BuildTemplate(engine::SceneObject& root);

  void Set(std::shared_ptr<engine::Texture2D> texture);
  const std::string& ImagePath() const { return _imagePath; }

  engine::Ref<engine::Image> _imagePhoto;
  engine::Ref<engine::LayoutElement> _layoutElementPhoto;
  engine::Ref<engine::Button> _buttonClose;
  engine::Ref<engine::Button> _buttonImageShareCommon;
  engine::Ref<engine::Button> _buttonImageShareFacebook;
  engine::Ref<engine::Button> _buttonOpenFolder;

 protected:
  void Awake() override;

 private:
  std::filesystem::path GetPhotoSavePath() const;
  void OnClickShare();
  void OnClickOpenFolder();

  std::string _imagePath;
  std::shared_ptr<engine::Sprite> _sprite;
  std::shared_ptr<engine::Texture2D> _texture2d;
};

}  // namespace UI::PhotoShare
