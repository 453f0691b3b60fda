/*
 * Shows a photo, saves it as a PNG and offers to share the file or open its folder. BuildTemplate
 * creates the objects and references that Awake wires to the click handlers, and Awake picks the
 * visible button from the Device that SetDevice stored. Set then displays the texture, writes the
 * file and leaves its path in _imagePath. Both click handlers work from that path, so they do
 * nothing until Set has run with a texture.
 */
#include "platform/share/UIPhotoShare.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/core/ResettingState.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "sdk/share/ShareSheet.h"
#include "sdk/webview/ExternalBrowser.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace UI::PhotoShare {

namespace {

constexpr const char* kUIPhotoShareTag = "UIPhotoShare";

// The view over the screen, the photo in the middle, Close in the top right
// corner and the share and folder buttons in a row along the bottom.
constexpr const char* kPhotoShareLayout =
    ".: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "ImagePhoto: 0.5 0.5 0.5 0.5 0.5 0.5 0 40 700 400\n"
    "ButtonClose: 1 1 1 1 1 1 -20 -20 70 70\n"
    "ButtonImageShareCommon: 0.5 0 0.5 0 0.5 0 -200 40 160 60\n"
    "ButtonImageShareFacebook: 0.5 0 0.5 0 0.5 0 0 40 160 60\n"
    "ButtonOpenFolder: 0.5 0 0.5 0 0.5 0 200 40 160 60\n";

// Returns the new component, not its object; callers that want to add more to the object go
// through sceneObject().
template <class T>
engine::Ref<T> Child(engine::SceneObject& root, const char* name) {
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name, root.transform());
  return engine::Ref<T>(object->AddComponent<T>());
}

}  // namespace

// Must run before a view's Awake, which reads the platform once to choose the buttons. Until then
// the defaults apply: desktop, no share sheet and empty folders.
void UIPhotoShare::SetDevice(Device device) { engine::ResettingState<Device>() = std::move(device); }

const UIPhotoShare::Device& UIPhotoShare::GetDevice() { return engine::ResettingState<Device>(); }

void UIPhotoShare::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UIPhotoShare>();
  view->_imagePhoto = Child<engine::Image>(root, "ImagePhoto");
  view->_layoutElementPhoto =
      engine::Ref<engine::LayoutElement>(view->_imagePhoto->sceneObject()->AddComponent<engine::LayoutElement>());
  // The photo's frame takes the layout element's preferred size.
  auto* fitter = view->_imagePhoto->sceneObject()->AddComponent<engine::ContentSizeFitter>();
  fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  // Each button's image takes the touches meant for it.
  view->_buttonClose = UiParts::Button(root.transform(), "ButtonClose");
  view->_buttonImageShareCommon = UiParts::Button(root.transform(), "ButtonImageShareCommon");
  view->_buttonImageShareFacebook = UiParts::Button(root.transform(), "ButtonImageShareFacebook");
  view->_buttonOpenFolder = UiParts::Button(root.transform(), "ButtonOpenFolder");
  // Placement comes last because the layout names the children made above, so a renamed child
  // needs the same name in kPhotoShareLayout. A failure is logged and the view stays in use.
  std::string error;
  if (!engine::RectLayout::ApplyAll(*root.transform(), kPhotoShareLayout, &error))
    engine::Log::Warning(kUIPhotoShareTag, "{}", error);
}

void UIPhotoShare::Awake() {
  // The handlers hold a Ref and test it, so a click that arrives after the view is gone does
  // nothing.
  engine::Ref<UIPhotoShare> self(this);
  EngineEventExtensions::AddListener(_buttonClose.Get(), [self] { if (self) self->Close(); }, UISoundType::PopupClose);
  EngineEventExtensions::AddListener(_buttonImageShareCommon.Get(), [] {}, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_buttonImageShareFacebook.Get(), [self] { if (self) self->OnClickShare(); },
                                        UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_buttonOpenFolder.Get(), [self] { if (self) self->OnClickOpenFolder(); },
                                        UISoundType::ButtonClick);
  const PhotoFile::Platform platform = GetDevice().platform;
  // The common share button is hidden on both platforms. A phone gets the Facebook button, which
  // opens the share sheet, and a desktop gets the folder button.
  if (auto* b = _buttonImageShareCommon.Get()) b->sceneObject()->SetActive(false);
  if (auto* b = _buttonImageShareFacebook.Get()) b->sceneObject()->SetActive(platform == PhotoFile::Platform::Phone);
  if (auto* b = _buttonOpenFolder.Get()) b->sceneObject()->SetActive(platform == PhotoFile::Platform::Desktop);
}

void UIPhotoShare::Set(std::shared_ptr<engine::Texture2D> texture) {
  // A null texture leaves the earlier photo, sprite and path as they were.
  if (!texture) return;
  if (engine::Canvas* canvas = Core::UI::Manager::Canvas()) {
    if (auto* frame = dynamic_cast<engine::RectTransform*>(canvas->transform())) {
      if (auto* layout = _layoutElementPhoto.Get()) {
        // The size follows the canvas, not the photo: a 1280 by 720 canvas gives a frame of 896 by
        // 504. Without a canvas the preferred size is left alone.
        layout->SetPreferredWidth(frame->rect().width * 0.7f);
        layout->SetPreferredHeight(frame->rect().height * 0.7f);
      }
    }
  }
  _texture2d = std::move(texture);
  // The view keeps the sprite in a member because the image is handed just a raw pointer to it.
  _sprite = std::make_shared<engine::Sprite>("photo", _texture2d->width(), _texture2d->height());
  // A picture with pixels shows them (its rows run from the bottom, the
  // sprite's from the top).
  const std::vector<std::uint8_t>& rgb = _texture2d->rgbPixels();
  // A negative size becomes 0 here; cast directly to size_t it would turn into a huge count.
  const std::size_t w = static_cast<std::size_t>(std::max(0, _texture2d->width()));
  const std::size_t h = static_cast<std::size_t>(std::max(0, _texture2d->height()));
  // The exact length check keeps the copy below inside the buffer. Pixels of another length are
  // skipped, and the sprite then has its size alone.
  if (!rgb.empty() && rgb.size() == w * h * 3) {
    // Filling with 255 makes each pixel opaque, since the loop writes just the three colour bytes.
    // In a 2 by 2 picture, x 1 of the top row (y 0) goes to offset 4 and comes from offset (1 * 2
    // + 1) * 3 = 9, in the last source row.
    std::vector<std::uint8_t> rgba(w * h * 4, 255);
    for (std::size_t y = 0; y < h; ++y)
      for (std::size_t x = 0; x < w; ++x)
        for (std::size_t c = 0; c < 3; ++c) rgba[(y * w + x) * 4 + c] = rgb[((h - 1 - y) * w + x) * 3 + c];
    _sprite->SetPixels(std::move(rgba));
  }
  if (auto* image = _imagePhoto.Get()) image->SetSprite(_sprite.get());
  const std::filesystem::path path = GetPhotoSavePath();
  _imagePath = path.string();
  if (!PhotoFile::WritePng(path, *_texture2d)) engine::Log::Warning(kUIPhotoShareTag, "the photo could not be written");
}

std::filesystem::path UIPhotoShare::GetPhotoSavePath() const {
  const Device& device = GetDevice();
  // Calling an empty std::function throws, so a device without a clock gets a fixed stamp instead.
  // Photos saved that way share the same time text.
  const std::string time = device.localTime ? device.localTime() : std::string("00000000_000000");
  return PhotoFile::SavePath(device.platform, device.dataFolder, device.picturesFolder, device.productName, time);
}

void UIPhotoShare::OnClickShare() {
  sdk::share::ShareSheet* sheet = GetDevice().shareSheet;
  if (!sheet || _imagePath.empty()) return;
  // The callback captures nothing from the view, so the result can arrive after the view has
  // closed.
  sheet->ShareFile(_imagePath, [](sdk::share::ShareSheet::ShareResult result, const std::string& target) {
    engine::Log::Info(kUIPhotoShareTag, "Share result: {}, shared to: {}", sdk::share::ShareSheet::Name(result), target);
  });
}

void UIPhotoShare::OnClickOpenFolder() {
  if (_imagePath.empty()) return;
  sdk::webview::ExternalBrowser::OpenURL("file://" + std::filesystem::path(_imagePath).parent_path().string());
}

}  // namespace UI::PhotoShare
