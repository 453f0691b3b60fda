#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "platform/CreatorImageLoader.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine
class ButtonCustom;

// The creator of a support code: the channel image (downloaded from the
// image server), code, nickname and fan comment, the support button
// (usable until this code is the registered one) and the link to the
// creator's channel, opened in the system browser only when it is an
// http(s) address.
class UICreatorSupportDetailInfoPopup : public UIWindow {
 public:
  static constexpr const char* IMAGES_PATH = "creator_images/";

  // The popup's objects under `parent`, hidden.
  static UICreatorSupportDetailInfoPopup* Build(engine::Transform* parent);

  engine::Ref<engine::RichTextLabel> _textTitle;
  engine::Ref<engine::Button> _buttonClose;
  engine::Ref<engine::SceneObject> _gameObjectDefaultIcon;
  engine::Ref<engine::Image> _imageUserIcon;
  engine::Ref<engine::RichTextLabel> _textCode;
  engine::Ref<engine::RichTextLabel> _textNickname;
  engine::Ref<engine::RichTextLabel> _textComment;
  engine::Ref<engine::Button> _buttonCreatorLink;
  engine::Ref<ButtonCustom> _buttonConfirm;
  engine::Ref<engine::RichTextLabel> _textConfirm;
  engine::Ref<engine::Button> _buttonRemoveSupport;

  UICreatorSupportDetailInfoPopup();
  ~UICreatorSupportDetailInfoPopup() override;

  // Sets up once: placeholder shown, image hidden, buttons; ends hidden.
  void Init();
  void Show(const std::string& sponCode);
  void Hide();
  void OnClickSupport();
  void OnClickLink();
  // Shows the channel image of the file name (downloaded unless it is the
  // one shown already); the placeholder meanwhile and when none comes.
  void SetCreatorImage(const std::string& fileName);

  bool IsSupported() const { return _isSupported; }
  const std::string& CurrentIconUrl() const { return _iconRoutine.CurrentUrl(); }
  const std::string& CurrentCreatorLinkUrl() const { return _currentCreatorLinkUrl; }
  int Downloads() const { return _iconRoutine.Downloads(); }

  // The image base: the versions record's creator_image_url (else the
  // download server), without a trailing "/", then "/creator_images/".
  // Built on first use and kept for the run.
  static const std::string& IMAGE_URL();
  static void ResetImageUrl() { imageUrl_.reset(); }

 protected:
  void OnDestroy() override;

 private:
  void ShowPlaceholder();

  bool _isInit = false;
  std::string _curSponCode;
  bool _isSupported = false;
  std::string _currentCreatorLinkUrl;
  // The channel image: its address, the downloaded sprite and texture and
  // the running download.
  CreatorImageLoader _iconRoutine;
  static inline std::optional<std::string> imageUrl_;
};
