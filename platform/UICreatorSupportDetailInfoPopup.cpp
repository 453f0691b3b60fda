#include "platform/UICreatorSupportDetailInfoPopup.h"

#include "core/MirelHelper.h"
#include "data/rows/GameInfluencerData.h"
#include "data/strings/GameStringData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/SocialPictureDownloader.h"
#include "platform/UICreatorSupportPanel.h"
#include "platform/UICreatorSupportRegistPopup.h"
#include "platform/web/EngineWebBrowserCaller.h"
#include "platform/web/WebAddress.h"
#include "services/ActorsFace.h"
#include "services/PlatformFace.h"
#include "ui/framework/ButtonCustom.h"

namespace {

constexpr const char* kTag = "UICreatorSupport";

engine::SceneObject* Child(const char* name, engine::Transform* parent) {
  return engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
}

engine::RichTextLabel* Label(const char* name, engine::Transform* parent) {
  return Child(name, parent)->AddComponent<engine::RichTextLabel>();
}

void SetText(const engine::Ref<engine::RichTextLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

UICreatorSupportDetailInfoPopup::UICreatorSupportDetailInfoPopup() = default;
UICreatorSupportDetailInfoPopup::~UICreatorSupportDetailInfoPopup() = default;

UICreatorSupportDetailInfoPopup* UICreatorSupportDetailInfoPopup::Build(engine::Transform* parent) {
  engine::SceneObject* root = Child("UICreatorSupportDetailInfoPopup", parent);
  auto* popup = root->AddComponent<UICreatorSupportDetailInfoPopup>();
  engine::Transform* t = root->transform();
  popup->_textTitle = Label("TextTitle", t);
  popup->_buttonClose = Child("ButtonClose", t)->AddComponent<engine::Button>();
  popup->_gameObjectDefaultIcon = Child("DefaultIcon", t);
  popup->_imageUserIcon = Child("ImageUserIcon", t)->AddComponent<engine::Image>();
  popup->_textCode = Label("TextCode", t);
  popup->_textNickname = Label("TextNickname", t);
  popup->_textComment = Label("TextComment", t);
  popup->_buttonCreatorLink = Child("ButtonCreatorLink", t)->AddComponent<engine::Button>();
  popup->_buttonConfirm = Child("ButtonConfirm", t)->AddComponent<ButtonCustom>();
  popup->_textConfirm = Label("TextConfirm", popup->_buttonConfirm->transform());
  popup->_buttonRemoveSupport = Child("ButtonRemoveSupport", t)->AddComponent<engine::Button>();
  root->SetActive(false);
  return popup;
}

const std::string& UICreatorSupportDetailInfoPopup::IMAGE_URL() {
  if (!imageUrl_) {
    std::string base = MirelHelper::CurrentVersion ? MirelHelper::CurrentVersion->creator_image_url : std::string();
    if (base.empty()) base = MirelHelper::DownloadURL;
    while (!base.empty() && base.back() == '/') base.pop_back();
    imageUrl_ = base + "/" + IMAGES_PATH;
  }
  return *imageUrl_;
}

void UICreatorSupportDetailInfoPopup::Init() {
  if (_isInit) return;
  _isInit = true;
  ShowPlaceholder();
  SetText(_textTitle, GameStringData::Find2("influeUI_creator_off"));
  SetText(_textConfirm, std::string());
  if (engine::Button* confirm = _buttonConfirm.Get()) {
    confirm->onClick.Add([this] {
      PlatformFace::PlayIfPresent(UICreatorSupportPanel::kClickSound);
      OnClickSupport();
    });
  }
  if (engine::Button* link = _buttonCreatorLink.Get()) {
    link->onClick.Add([this] {
      PlatformFace::PlayIfPresent(UICreatorSupportPanel::kClickSound);
      OnClickLink();
    });
  }
  if (engine::Button* close = _buttonClose.Get()) {
    close->onClick.Add([] {
      PlatformFace::PlayIfPresent(UICreatorSupportPanel::kCloseSound);
      UICreatorSupportPanel::CloseAllPanels();
    });
  }
  // Removing a registered code is not offered.
  if (engine::Button* remove = _buttonRemoveSupport.Get()) remove->sceneObject()->SetActive(false);
  sceneObject()->SetActive(false);
}

void UICreatorSupportDetailInfoPopup::Show(const std::string& sponCode) {
  Init();
  sceneObject()->SetActive(true);
  _curSponCode = sponCode;
  if (ActorsFace::Get().HasControlActor()) _isSupported = UICreatorSupportPanel::StoredSponCode() == sponCode;
  const GameInfluencerData::Ptr row =
      sponCode.empty() ? nullptr : GameInfluencerData::FindBySponCode(NullableString(sponCode));
  ButtonCustom* confirm = _buttonConfirm.Get();
  if (row) {
    _currentCreatorLinkUrl = row->creatorLinkURL.str();
    if (_buttonCreatorLink) _buttonCreatorLink->sceneObject()->SetActive(true);
    SetText(_textCode, UICreatorSupportRegistPopup::TrimCode(row->sponCode.str()));
    SetText(_textNickname, row->creatorNickname.str());
    SetText(_textComment, row->fanComment.str());
    SetText(_textConfirm, GameStringData::Find2(_isSupported ? "influeUI_sponsor_ing" : "influeUI_sponsor_btn"));
    if (confirm) confirm->SetInteractable(!_isSupported);
    SetCreatorImage(row->channelImageUrl.str());
  } else {
    _currentCreatorLinkUrl.clear();
    if (_buttonCreatorLink) _buttonCreatorLink->sceneObject()->SetActive(false);
    SetText(_textCode, "-");
    SetText(_textNickname, "-");
    SetText(_textComment, std::string());
    if (confirm) confirm->SetInteractable(false);
    SetCreatorImage(std::string());
  }
}

void UICreatorSupportDetailInfoPopup::Hide() {
  sceneObject()->SetActive(false);
  StopDownload();
}

void UICreatorSupportDetailInfoPopup::OnClickSupport() {
  if (UICreatorSupportPanel* panel = UICreatorSupportPanel::Get()) panel->SendCreatorSupportSponCode(_curSponCode);
}

void UICreatorSupportDetailInfoPopup::OnClickLink() {
  if (_currentCreatorLinkUrl.empty()) return;
  if (!WebAddress::IsHttpOrHttps(_currentCreatorLinkUrl)) {
    engine::Log::Warning(kTag, "Invalid URL: {}", WebAddress::ForLog(_currentCreatorLinkUrl));
    return;
  }
  EngineWebBrowserCaller().OpenURL(_currentCreatorLinkUrl);
}

void UICreatorSupportDetailInfoPopup::ShowPlaceholder() {
  if (_gameObjectDefaultIcon) _gameObjectDefaultIcon->SetActive(true);
  if (engine::Image* image = _imageUserIcon.Get()) {
    image->SetSprite(nullptr);
    image->sceneObject()->SetActive(false);
  }
}

void UICreatorSupportDetailInfoPopup::StopDownload() { _iconRoutine.reset(); }

void UICreatorSupportDetailInfoPopup::SetCreatorImage(const std::string& fileName) {
  if (!sceneObject()->activeInHierarchy() || fileName.empty() || !_imageUserIcon) {
    ShowPlaceholder();
    return;
  }
  const std::string address = WebAddress::Resolve(IMAGE_URL(), fileName);
  if (!WebAddress::IsHttpOrHttps(address)) {
    engine::Log::Warning(kTag, "[UICreatorSupport]Icon not loaded, not an http(s) address: {}", WebAddress::ForLog(address));
    ShowPlaceholder();
    return;
  }
  if (address == _currentIconUrl) return;
  ShowPlaceholder();
  StopDownload();
  _iconRoutine = std::make_unique<SocialPictureDownloader>();
  ++downloads_;
  engine::Ref<UICreatorSupportDetailInfoPopup> self(this);
  _iconRoutine->GetRemoteAvatarIcon(address, [self, address](std::shared_ptr<engine::Texture2D> texture) {
    UICreatorSupportDetailInfoPopup* popup = self.Get();
    if (!popup || !popup->sceneObject()->activeInHierarchy() || !popup->_imageUserIcon) return;
    if (!texture) {
      engine::Log::Warning(kTag, "[UICreatorSupport]Icon load failed: {}, Error: no picture", WebAddress::ForLog(address));
      if (popup->_currentIconUrl == address) popup->_currentIconUrl.clear();
      return;
    }
    popup->_runtimeTexture = texture;
    popup->_runtimeSprite = SocialPictureDownloader::MakeSprite(*texture);
    engine::Image* image = popup->_imageUserIcon.Get();
    image->SetSprite(popup->_runtimeSprite.get());
    image->sceneObject()->SetActive(true);
    if (popup->_gameObjectDefaultIcon) popup->_gameObjectDefaultIcon->SetActive(false);
    popup->_currentIconUrl = address;
  });
}

void UICreatorSupportDetailInfoPopup::OnDestroy() {
  StopDownload();
  if (engine::Image* image = _imageUserIcon.Get()) image->SetSprite(nullptr);
  _runtimeSprite.reset();
  _runtimeTexture.reset();
}
