#include "platform/UICreatorSupportDetailInfoPopup.h"

#include "core/MirelHelper.h"
#include "data/rows/GameInfluencerData.h"
#include "data/strings/GameStringData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/UICreatorSupportPanel.h"
#include "platform/UICreatorSupportRegistPopup.h"
#include "platform/web/EngineWebBrowserCaller.h"
#include "platform/web/WebAddress.h"
#include "services/ActorsFace.h"
#include "ui/framework/ButtonCustom.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr const char* kUICreatorSupportDetailInfoPopupTag = "UICreatorSupport";

void SetText(const engine::Ref<engine::RichTextLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

UICreatorSupportDetailInfoPopup::UICreatorSupportDetailInfoPopup()
    : _iconRoutine({.timeout = std::chrono::seconds(10), .logTag = kUICreatorSupportDetailInfoPopupTag, .logPrefix = "[UICreatorSupport]"}) {}
UICreatorSupportDetailInfoPopup::~UICreatorSupportDetailInfoPopup() = default;

UICreatorSupportDetailInfoPopup* UICreatorSupportDetailInfoPopup::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UICreatorSupportDetailInfoPopup");
  auto* popup = root->AddComponent<UICreatorSupportDetailInfoPopup>();
  engine::Transform* t = root->transform();
  popup->_textTitle = UiParts::RichLabel(t, "TextTitle");
  popup->_buttonClose = UiParts::Rect(t, "ButtonClose")->AddComponent<engine::Button>();
  popup->_gameObjectDefaultIcon = UiParts::Rect(t, "DefaultIcon");
  popup->_imageUserIcon = UiParts::Image(t, "ImageUserIcon");
  popup->_textCode = UiParts::RichLabel(t, "TextCode");
  popup->_textNickname = UiParts::RichLabel(t, "TextNickname");
  popup->_textComment = UiParts::RichLabel(t, "TextComment");
  popup->_buttonCreatorLink = UiParts::Rect(t, "ButtonCreatorLink")->AddComponent<engine::Button>();
  popup->_buttonConfirm = UiParts::Rect(t, "ButtonConfirm")->AddComponent<ButtonCustom>();
  popup->_textConfirm = UiParts::RichLabel(popup->_buttonConfirm->transform(), "TextConfirm");
  popup->_buttonRemoveSupport = UiParts::Rect(t, "ButtonRemoveSupport")->AddComponent<engine::Button>();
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
    EngineEventExtensions::AddListener(confirm, [this] { OnClickSupport(); }, UISoundType::ButtonClick);
  }
  if (engine::Button* link = _buttonCreatorLink.Get()) {
    EngineEventExtensions::AddListener(link, [this] { OnClickLink(); }, UISoundType::ButtonClick);
  }
  if (engine::Button* close = _buttonClose.Get()) {
    EngineEventExtensions::AddListener(
        close, [] { UICreatorSupportPanel::CloseAllPanels(); }, UISoundType::PopupClose);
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
  _iconRoutine.Stop();
}

void UICreatorSupportDetailInfoPopup::OnClickSupport() {
  if (UICreatorSupportPanel* panel = UICreatorSupportPanel::Get()) panel->SendCreatorSupportSponCode(_curSponCode);
}

void UICreatorSupportDetailInfoPopup::OnClickLink() {
  if (_currentCreatorLinkUrl.empty()) return;
  if (!WebAddress::IsHttpOrHttps(_currentCreatorLinkUrl)) {
    engine::Log::Warning(kUICreatorSupportDetailInfoPopupTag, "Invalid URL: {}", WebAddress::ForLog(_currentCreatorLinkUrl));
    return;
  }
  EngineWebBrowserCaller().OpenURL(_currentCreatorLinkUrl);
}

void UICreatorSupportDetailInfoPopup::ShowPlaceholder() {
  CreatorImageLoader::ShowPlaceholder(_imageUserIcon, _gameObjectDefaultIcon);
}

void UICreatorSupportDetailInfoPopup::SetCreatorImage(const std::string& fileName) {
  if (!sceneObject()->activeInHierarchy() || fileName.empty() || !_imageUserIcon) {
    ShowPlaceholder();
    return;
  }
  _iconRoutine.Load(WebAddress::Resolve(IMAGE_URL(), fileName), this, _imageUserIcon, _gameObjectDefaultIcon);
}

void UICreatorSupportDetailInfoPopup::OnDestroy() { _iconRoutine.Release(_imageUserIcon); }
