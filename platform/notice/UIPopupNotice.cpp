/*
 * Shows a notice popup as a picture or a text, with an optional detail link and a
 * do-not-show-today choice. BuildTemplate creates the elements and their layout, Awake sets the
 * fixed labels and connects the controls, and SetData fills the view for one notice and activates
 * it. The choice is stored in the preferences as a time stamp under a key made from the notice and
 * the player. SetData reads that stamp first and refuses to show a notice marked earlier on the
 * same UTC day.
 */
#include "platform/notice/UIPopupNotice.h"

#include "data/strings/GameStringData.h"
#include "data/strings/MirelLanguageSetting.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "platform/web/EngineWebBrowserCaller.h"
#include "services/ClientCoreFace.h"
#include "ui/framework/UiParts.h"
#include "util/DateTime.h"
#include "util/MirelUtil.h"

namespace {

// The notice in the middle of the screen: the title along its top, the
// picture or the text below it, and along its bottom the do-not-show
// choice, the detail button (or the spacer in its place) and OK.
constexpr const char* kLayout =
    ".: 0.5 0.5 0.5 0.5 0.5 0.5 0 0 720 560\n"
    "TitleText: 0.5 1 0.5 1 0.5 1 0 -20 660 50\n"
    "ImageNotice: 0.5 0.5 0.5 0.5 0.5 0.5 0 15 660 360\n"
    "ImageNotice/ImageNoticeImage: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "TextNoticeScrollView: 0.5 0.5 0.5 0.5 0.5 0.5 0 15 660 360\n"
    "TextNoticeScrollView/MainContentsText: 0 0 1 1 0.5 0.5 0 0 -20 -20\n"
    "NotUseButton: 0.5 0 0.5 0 0.5 0 -220 30 200 60\n"
    "NotUseButton/Checkmark: 0 0.5 0 0.5 0 0.5 10 0 40 40\n"
    "NotUseButton/NotUseButtonText: 0 0 1 1 0.5 0.5 25 0 -60 0\n"
    "EmptyButton: 0.5 0 0.5 0 0.5 0 0 30 200 60\n"
    "DetailButton: 0.5 0 0.5 0 0.5 0 0 30 200 60\n"
    "DetailButton/DetailButtonText: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "OKButton: 0.5 0 0.5 0 0.5 0 220 30 200 60\n"
    "OKButton/OKButtonText: 0 0 1 1 0.5 0.5 0 0 0 0\n";

const engine::Color kFrameColour(0.12f, 0.12f, 0.16f, 0.96f);

// Returns a reference into the caller's map, or to a static empty string when the app's language
// has no entry, so the map must outlive the use of the result.
const std::string& ForLanguage(const std::map<std::string, std::string>& texts) {
  static const std::string none;
  auto it = texts.find(MirelLanguageSetting::GetLanguageApp().str());
  return it == texts.end() ? none : it->second;
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void UIPopupNotice::BuildTemplate(engine::SceneObject& root) {
  engine::Transform* t = root.transform();
  // The notice's frame takes the touches on it.
  root.AddComponent<engine::Image>()->SetColor(kFrameColour);
  auto* view = root.AddComponent<UIPopupNotice>();
  // Labels and pictures are built without touches so that they do not take them from the frame or
  // from the control they lie on.
  view->_TitleText = UiParts::WithoutTouches(UiParts::RichLabel(t, "TitleText"));
  view->_ImageNotice = UiParts::Rect(t, "ImageNotice");
  view->_ImageNoticeImage = UiParts::WithoutTouches(UiParts::Image(view->_ImageNotice->transform(), "ImageNoticeImage"));
  view->_TextNoticeScrollView = UiParts::Rect(t, "TextNoticeScrollView");
  view->_MainContentsText =
      UiParts::WithoutTouches(UiParts::RichLabel(view->_TextNoticeScrollView->transform(), "MainContentsText"));
  engine::SceneObject* choice = UiParts::Rect(t, "NotUseButton");
  choice->AddComponent<engine::Image>();
  view->_NotUseButton = choice->AddComponent<engine::Toggle>();
  view->_NotUseButton->SetGraphic(UiParts::WithoutTouches(UiParts::Image(choice->transform(), "Checkmark")));
  view->_NotUseButtonText = UiParts::WithoutTouches(UiParts::RichLabel(choice->transform(), "NotUseButtonText"));
  // Has the same rectangle as DetailButton in the layout; SetData does not show both together.
  view->_EmptyButton = UiParts::Rect(t, "EmptyButton");
  view->_DetailButton = UiParts::Button(t, "DetailButton");
  view->_DetailButtonText = UiParts::WithoutTouches(UiParts::RichLabel(view->_DetailButton->transform(), "DetailButtonText"));
  view->_OKButton = UiParts::Button(t, "OKButton");
  view->_OKButtonText = UiParts::WithoutTouches(UiParts::RichLabel(view->_OKButton->transform(), "OKButtonText"));
  std::string error;
  // Runs last because the layout finds the objects by name path, so they must exist by then.
  // Renaming an element means changing its line in kLayout too; a failure is logged and the view
  // is still created.
  if (!engine::RectLayout::ApplyAll(*t, kLayout, &error)) engine::Log::Warning("UIPopupNotice", "{}", error);
}

void UIPopupNotice::Awake() {
  if (_NotUseButtonText) _NotUseButtonText->SetText(GameStringData::Find2("comn_no_daily_recheck"));
  if (_DetailButtonText) _DetailButtonText->SetText(GameStringData::Find2("comn_detail_check"));
  if (_OKButtonText) _OKButtonText->SetText(GameStringData::Find2("popUp_btn_confirm"));
  if (_NotUseButton) {
    // Set silently: there is no notice yet, and the handler would otherwise act on `_PopupId`
    // before SetData has filled it.
    _NotUseButton->SetIsOnWithoutNotify(false);
    _NotUseButton->onValueChanged.Add(this, &UIPopupNotice::OnChangedNotUseToggle);
  }
  if (_DetailButton) _DetailButton->onClick.Add(this, &UIPopupNotice::OnClickedDetailButton);
  if (_OKButton) _OKButton->onClick.Add(this, &UIPopupNotice::OnClickedOKButton);
}

std::string UIPopupNotice::MarkKey(std::int64_t popupId) {
  // Notice 7 for player 42 gives "DPN_7_42", so players who share a device keep separate marks.
  return "DPN_" + std::to_string(popupId) + "_" + std::to_string(ClientCoreFace::Get().PlayerInstanceId());
}

bool UIPopupNotice::IsCheckedDonotShowToday(std::int64_t popupId) {
  engine::Prefs& prefs = engine::Prefs::Instance();
  const std::string key = MarkKey(popupId);
  if (!prefs.HasKey(key)) return false;
  const DateTime marked = MirelUtil::UnixTimestampToDateTime(prefs.GetInt(key, 0), DateTime::Kind::Utc);
  const DateTime now = DateTime::UtcNow();
  // First rules out a stamp a whole day or more away in either direction; the fraction is cut off,
  // so 23 hours counts as 0 days.
  if (static_cast<std::int64_t>((now - marked).TotalDays()) != 0) return false;
  // The calendar date must match as well: marked at 23:50 UTC and asked at 00:10, only 20 minutes
  // have passed, but the day differs and the notice shows again.
  return marked.Year() == now.Year() && marked.Month() == now.Month() && marked.Day() == now.Day();
}

void UIPopupNotice::WriteDonotShowToday(std::int64_t popupId) {
  engine::Prefs::Instance().SetInt(MarkKey(popupId), static_cast<int>(MirelUtil::UnixTimeNow()));
}

void UIPopupNotice::DeleteDonotShowToday(std::int64_t popupId) {
  engine::Prefs& prefs = engine::Prefs::Instance();
  const std::string key = MarkKey(popupId);
  if (prefs.HasKey(key)) prefs.DeleteKey(key);
}

bool UIPopupNotice::SetData(const PopupNoticeData& message) {
  // Checked before anything is changed, so a refused notice leaves the popup's contents and
  // visibility as they were. The caller learns of it from the false result.
  if (IsCheckedDonotShowToday(message.Id)) return false;
  // The toggle handler writes and deletes the mark under this id, so it has to be set before the
  // player can use the toggle.
  _PopupId = message.Id;
  // Without notifying: switching the toggle off the normal way would run DeleteDonotShowToday for
  // the new notice.
  if (_NotUseButton) _NotUseButton->SetIsOnWithoutNotify(false);
  const std::string& text = ForLanguage(message.Texts);
  if (message.PopupType == 1) {
    SetShown(_ImageNotice, true);
    SetShown(_TextNoticeScrollView, false);
    // For a picture notice the language's text is the picture's address; without an entry for the
    // language no load is started.
    if (message.Texts.count(MirelLanguageSetting::GetLanguageApp().str())) LoadPicture(text);
  } else if (message.PopupType == 0) {
    SetShown(_ImageNotice, false);
    SetShown(_TextNoticeScrollView, true);
    if (_MainContentsText) _MainContentsText->SetText(text);
  }
  _DetailUrl = ForLanguage(message.DetailUrls);
  if (_TitleText) _TitleText->SetText(ForLanguage(message.Titles));
  if (_OKButton) _OKButton->sceneObject()->SetActive(true);
  if (_DetailButton) _DetailButton->sceneObject()->SetActive(message.ViewDetailButton);
  if (_NotUseButton) _NotUseButton->sceneObject()->SetActive(message.ViewNotShowButton);
  // The spacer takes the middle place only when the do-not-show choice is visible and the detail
  // button is not, which keeps the row's spacing.
  SetShown(_EmptyButton, message.ViewNotShowButton && !message.ViewDetailButton);
  // Activated last, once the contents are in place. A picture may still be loading and appears
  // when it arrives.
  sceneObject()->SetActive(true);
  return true;
}

void UIPopupNotice::LoadPicture(const std::string& address) {
  _ImageNoticeSprite.reset();
  // The callback may come after the view is gone. It holds only a weak reference, so it does not
  // keep the token alive, and it tests that before it touches a member.
  std::weak_ptr<bool> alive = alive_;
  _pictures.GetRemoteAvatarIcon(address, [this, alive](std::shared_ptr<engine::Texture2D> texture) {
    if (alive.expired() || !_ImageNoticeImage || !texture) return;  // no picture: the image stays as it was
    std::shared_ptr<engine::Sprite> sprite = SocialPictureDownloader::MakeSprite(*texture);
    // The bytes arrived but gave no sprite: the image is cleared and disabled, so no blank
    // rectangle is drawn. A later picture that succeeds enables it again.
    if (!sprite) {
      _ImageNoticeImage->SetSprite(nullptr);
      _ImageNoticeImage->SetEnabled(false);
      return;
    }
    // The view keeps the shared pointer because the image is given only a raw one; the sprite must
    // live as long as the image shows it.
    _ImageNoticeSprite = std::move(sprite);
    _ImageNoticeImage->SetSprite(_ImageNoticeSprite.get());
    _ImageNoticeImage->SetEnabled(true);
  });
}

// Reads the popup's own switch, which SetData turns on and OK turns off; a hidden parent does not
// change the answer.
bool UIPopupNotice::IsShow() const { return sceneObject()->activeSelf(); }

// The mark is stored as soon as the box is ticked, not when OK is pressed, and unticking it while
// the notice is open removes it again.
void UIPopupNotice::OnChangedNotUseToggle(bool isOn) {
  if (isOn) {
    WriteDonotShowToday(_PopupId);
  } else {
    DeleteDonotShowToday(_PopupId);
  }
}

void UIPopupNotice::OnClickedDetailButton() {
  // `_DetailUrl` is empty when the notice has no link for the app's language; the click then does
  // nothing.
  if (!_DetailUrl.empty()) EngineWebBrowserCaller().OpenURL(_DetailUrl);
}

// Only hides the view, so the same object can be filled again by the next SetData.
void UIPopupNotice::OnClickedOKButton() { sceneObject()->SetActive(false); }
