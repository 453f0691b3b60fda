/*
 * Builds and drives the popup that shows one creator. Show looks the support code up in the
 * influencer table and fills the labels, link and image from the row, or shows dashes and a
 * disabled button when there is none. The image goes through the loader, with a placeholder in its
 * place until a picture arrives. Pressing support just hands the code to the panel, whose refresh
 * after the server's answer brings the popup back with its new state.
 */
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
const engine::Color kPlaceholderColour(0.3f, 0.3f, 0.35f, 1.0f);

void SetText(const engine::Ref<engine::RichTextLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

UICreatorSupportDetailInfoPopup::UICreatorSupportDetailInfoPopup()
    : _iconRoutine({.timeout = std::chrono::seconds(10), .logTag = kUICreatorSupportDetailInfoPopupTag, .logPrefix = "[UICreatorSupport]"}) {}
UICreatorSupportDetailInfoPopup::~UICreatorSupportDetailInfoPopup() = default;

UICreatorSupportDetailInfoPopup* UICreatorSupportDetailInfoPopup::Build(engine::Transform* parent) {
  // The window's image keeps the taps on it from the background button
  // behind, which closes the panel.
  engine::SceneObject* root = UiParts::Image(parent, "UICreatorSupportDetailInfoPopup", {640, 520})->sceneObject();
  auto* popup = root->AddComponent<UICreatorSupportDetailInfoPopup>();
  engine::Transform* t = root->transform();
  // The title along the top with Close at its right end; the channel image
  // on the left with the code, nickname, comment and link beside it; the
  // support and remove buttons along the bottom.
  popup->_textTitle = UiParts::RichLabel(t, "TextTitle", {500, 50}, {0, 220});
  popup->_buttonClose = UiParts::Button(t, "ButtonClose", {60, 60}, {280, 220});
  // The placeholder is drawn where the channel image goes until it loads.
  popup->_gameObjectDefaultIcon =
      UiParts::WithoutTouches(UiParts::Panel(t, "DefaultIcon", {180, 180}, {-190, 60}, kPlaceholderColour))->sceneObject();
  popup->_imageUserIcon = UiParts::Image(t, "ImageUserIcon", {180, 180}, {-190, 60});
  popup->_textCode = UiParts::RichLabel(t, "TextCode", {340, 40}, {100, 130});
  popup->_textNickname = UiParts::RichLabel(t, "TextNickname", {340, 40}, {100, 80});
  popup->_textComment = UiParts::RichLabel(t, "TextComment", {340, 80}, {100, 10});
  popup->_buttonCreatorLink = UiParts::Button(t, "ButtonCreatorLink", {340, 50}, {100, -70});
  popup->_buttonConfirm =
      UiParts::Image(t, "ButtonConfirm", {240, 70}, {-140, -200})->sceneObject()->AddComponent<ButtonCustom>();
  popup->_textConfirm = UiParts::RichLabel(popup->_buttonConfirm->transform(), "TextConfirm", {240, 70}, {0, 0});
  popup->_buttonRemoveSupport = UiParts::Button(t, "ButtonRemoveSupport", {240, 70}, {140, -200});
  root->SetActive(false);
  return popup;
}

const std::string& UICreatorSupportDetailInfoPopup::IMAGE_URL() {
  if (!imageUrl_) {
    // The version record's address wins; the download address fills in when there is no record or
    // its field is empty. Trailing slashes are cut first, so "base//" gives
    // "base/creator_images/". The result is kept, so a later change of either address has no
    // effect until ResetImageUrl.
    std::string base = MirelHelper::CurrentVersion ? MirelHelper::CurrentVersion->creator_image_url : std::string();
    if (base.empty()) base = MirelHelper::DownloadURL;
    while (!base.empty() && base.back() == '/') base.pop_back();
    imageUrl_ = base + "/" + IMAGES_PATH;
  }
  return *imageUrl_;
}

void UICreatorSupportDetailInfoPopup::Init() {
  // Show calls this each time; without the guard every call would add the click listeners again
  // and one press would act several times.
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
    // Closes without the panel's close callback, which a tap on the background does run through
    // the panel's Hide.
    EngineEventExtensions::AddListener(
        close, [] { UICreatorSupportPanel::CloseAllPanels(); }, UISoundType::PopupClose);
  }
  // Removing a registered code is not offered.
  if (engine::Button* remove = _buttonRemoveSupport.Get()) remove->sceneObject()->SetActive(false);
  sceneObject()->SetActive(false);
}

void UICreatorSupportDetailInfoPopup::Show(const std::string& sponCode) {
  // Init must come before the activation, since its first run ends by hiding the popup. The
  // activation must in turn come before SetCreatorImage, which settles for the placeholder while
  // the popup is inactive.
  Init();
  sceneObject()->SetActive(true);
  _curSponCode = sponCode;
  // This flag decides the support button further down. With "ABC" registered and a row for each
  // code, showing "ABC" disables the button and labels it influeUI_sponsor_ing, while showing
  // "XYZ" leaves it usable with influeUI_sponsor_btn.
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
    // What an earlier creator left behind is cleared, the link address included, so that
    // OnClickLink has nothing to open.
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
  // The popup can be hidden while its picture is still loading, so the download is ended with it.
  _iconRoutine.Stop();
}

void UICreatorSupportDetailInfoPopup::OnClickSupport() {
  if (UICreatorSupportPanel* panel = UICreatorSupportPanel::Get()) panel->SendCreatorSupportSponCode(_curSponCode);
}

void UICreatorSupportDetailInfoPopup::OnClickLink() {
  if (_currentCreatorLinkUrl.empty()) return;
  if (!WebAddress::IsHttpOrHttps(_currentCreatorLinkUrl)) {
    // Other schemes are refused here and not when the row is read, so CurrentCreatorLinkUrl can
    // hold such an address. The log gets the ForLog form instead of the raw text.
    engine::Log::Warning(kUICreatorSupportDetailInfoPopupTag, "Invalid URL: {}", WebAddress::ForLog(_currentCreatorLinkUrl));
    return;
  }
  EngineWebBrowserCaller().OpenURL(_currentCreatorLinkUrl);
}

void UICreatorSupportDetailInfoPopup::ShowPlaceholder() {
  CreatorImageLoader::ShowPlaceholder(_imageUserIcon, _gameObjectDefaultIcon);
}

void UICreatorSupportDetailInfoPopup::SetCreatorImage(const std::string& fileName) {
  // activeInHierarchy also covers a hidden parent. An empty file name is how Show asks for the
  // placeholder when it found no row.
  if (!sceneObject()->activeInHierarchy() || fileName.empty() || !_imageUserIcon) {
    ShowPlaceholder();
    return;
  }
  _iconRoutine.Load(WebAddress::Resolve(IMAGE_URL(), fileName), this, _imageUserIcon, _gameObjectDefaultIcon);
}

void UICreatorSupportDetailInfoPopup::OnDestroy() { _iconRoutine.Release(_imageUserIcon); }
