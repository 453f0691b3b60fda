#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "platform/web/SocialPictureDownloader.h"
#include "services/HudFace.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Sprite;
}

// The view of one popup notice: its title, its text or picture, the
// do-not-show-today choice (kept per notice and player on the device until
// the next UTC midnight), the detail link and the OK button.
class UIPopupNotice : public Core::UI::BaseUIView<UIPopupNotice> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/UIPopupNotice/UIPopupNotice";
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = kTemplatePath, .Layer = Core::UI::Layer::Message, .OpenMode = Core::UI::OpenMode::Multi};
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::RichTextLabel> _TitleText;
  engine::Ref<engine::SceneObject> _ImageNotice;
  engine::Ref<engine::SceneObject> _TextNoticeScrollView;
  engine::Ref<engine::Image> _ImageNoticeImage;
  engine::Ref<engine::RichTextLabel> _MainContentsText;
  engine::Ref<engine::Toggle> _NotUseButton;
  engine::Ref<engine::RichTextLabel> _NotUseButtonText;
  engine::Ref<engine::SceneObject> _EmptyButton;
  engine::Ref<engine::Button> _DetailButton;
  engine::Ref<engine::RichTextLabel> _DetailButtonText;
  engine::Ref<engine::Button> _OKButton;
  engine::Ref<engine::RichTextLabel> _OKButtonText;

  // Shows the notice; false (nothing changed) when it is marked for today.
  bool SetData(const PopupNoticeData& message);
  bool IsShow() const;
  static bool IsCheckedDonotShowToday(std::int64_t popupId);
  static void WriteDonotShowToday(std::int64_t popupId);
  static void DeleteDonotShowToday(std::int64_t popupId);
  // "DPN_{notice}_{player}".
  static std::string MarkKey(std::int64_t popupId);

  void OnChangedNotUseToggle(bool isOn);
  void OnClickedDetailButton();
  void OnClickedOKButton();


  std::int64_t PopupId() const { return _PopupId; }
  const std::string& DetailUrl() const { return _DetailUrl; }

 protected:
  void Awake() override;

 private:
  void LoadPicture(const std::string& address);

  std::int64_t _PopupId = 0;
  std::shared_ptr<engine::Sprite> _ImageNoticeSprite;
  // The notice pictures' downloads; one gone with the view answers nothing.
  SocialPictureDownloader _pictures;
  std::string _DetailUrl;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
