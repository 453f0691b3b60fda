/*
 * Asks the player to agree to the terms in five sections and remembers the agreement on the device
 * per user id. Build makes the inactive popup, and Show activates it with two callbacks. The
 * toggles of sections 1, 2 and 5 decide whether start is enabled; those of 3 and 4 write the push
 * settings and raise messages. One message box serves these, with PUSH_ALRAM_FLAG holding the
 * single message that waits behind it. IsAgreedTermPopup with the user id has to be called before
 * start is pressed, since it stores the id the agreement is saved under.
 */
#include "platform/notice/UITermPopup.h"

#include "data/rows/GameWebViewUrlData.h"
#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Hash.h"
#include "engine/io/Prefs.h"
#include "engine/io/Uuid.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/web/WebviewOpen.h"
#include "services/SettingsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/DateTime.h"

namespace {

constexpr const char* kSectionCaption[UITermPopup::kSections] = {
    "TermsUI_gameUse", "TermsUI_PersonalInfo", "TermsUI_push", "TermsUI_push_night", "TermsUI_14_over"};
constexpr const char* kSectionLink[UITermPopup::kSections] = {
    "web_terms_of_use", "web_stipulation_play", "web_stipulation_push", nullptr, nullptr};
constexpr int kPush = 2;       // section 3
constexpr int kNightPush = 3;  // section 4

// Gives null for 0 or another unlisted value, which is how the message box learns that no message
// waits.
const char* KeyOfFlag(std::uint32_t flag) {
  switch (flag) {
    case UITermPopup::ENABLE_DAY_PUSH_ALRAM: return "system_push_accept";
    case UITermPopup::DISABLE_DAY_PUSH_ALRAM: return "system_push_reject";
    case UITermPopup::ENABLE_NIGHT_PUSH_ALRAM: return "system_night_push_accept";
    case UITermPopup::DISABLE_NIGHT_PUSH_ALRAM: return "system_night_push_reject";
    default: return nullptr;
  }
}

void SetText(const engine::Ref<engine::RichTextLabel>& label, const char* key) {
  if (label) label->SetText(GameStringData::Find2(key));
}

// A device-local secret that the agreement keys are hashed with.
std::string DeviceSalt() {
  engine::Prefs& prefs = engine::Prefs::Instance();
  std::string salt = prefs.GetString(UITermPopup::kDeviceSaltKey);
  // Made once and then reused: with another salt AgreementKey gives other keys, and agreements
  // stored earlier would no longer be found.
  if (salt.empty()) {
    salt = engine::Uuid::NewV4();
    prefs.SetString(UITermPopup::kDeviceSaltKey, salt);
  }
  return salt;
}

const engine::Vector2 kPopupSize{900, 700};
const engine::Color kTermFrameColour(0.12f, 0.12f, 0.16f, 0.96f);
const engine::Color kEnabledLook(0.25f, 0.6f, 0.3f, 1.0f);
const engine::Color kDisabledLook(0.35f, 0.35f, 0.35f, 1.0f);

}  // namespace

// The popup in the middle of the screen on a frame that takes its touches:
// the title along the top with Close at its right, one row per section
// (its toggle with the caption, its link button at the row's right end),
// select-all and start along the bottom, and the message box over all of
// it while it shows.
UITermPopup* UITermPopup::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UITermPopup", kPopupSize, {0, 0});
  // Awake skips parts that are null, so the popup must not wake before the fields below are set,
  // or those parts would get no text or listener.
  root->SetActive(false);
  root->AddComponent<engine::Image>()->SetColor(kTermFrameColour);
  auto* popup = root->AddComponent<UITermPopup>();
  engine::Transform* t = root->transform();
  popup->TitleText = UiParts::WithoutTouches(UiParts::RichLabel(t, "TitleText", {700, 60}, {0, 300}));
  popup->CloseButton = UiParts::Button(t, "CloseButton", {60, 60}, {410, 300});
  for (int i = 0; i < kSections; ++i) {
    const std::string n = "Section" + std::to_string(i + 1);
    // Rows are 80 apart and 60 high: section 1 is centred at y = 200, section 5 at 200 - 320 =
    // -120, above the buttons at -290. Across, the toggle ends at x = 210 and the link button
    // begins at 240.
    const float y = 200.0f - 80.0f * static_cast<float>(i);
    engine::SceneObject* toggle = UiParts::Rect(t, n + "_Toggle", {640, 60}, {-110, y});
    toggle->AddComponent<engine::Image>();
    popup->SectionToggle[i] = toggle->AddComponent<engine::Toggle>();
    popup->SectionToggle[i]->SetGraphic(
        UiParts::WithoutTouches(UiParts::Image(toggle->transform(), n + "_Check", {40, 40}, {-290, 0})));
    popup->SectionText[i] = UiParts::WithoutTouches(UiParts::RichLabel(toggle->transform(), n + "_Text", {560, 56}, {30, 0}));
    popup->SectionButton[i] = UiParts::Button(t, n + "_Button", {160, 60}, {320, y});
  }
  popup->AgreeButton = UiParts::Button(t, "AgreeButton", {260, 70}, {-200, -290});
  popup->AgreeButton_Text = UiParts::WithoutTouches(UiParts::RichLabel(popup->AgreeButton->transform(), "AgreeButton_Text", {250, 66}, {0, 0}));
  popup->StartButton = UiParts::Button(t, "StartButton", {260, 70}, {200, -290});
  engine::Transform* start = popup->StartButton->transform();
  popup->Enabled_StartButton = UiParts::WithoutTouches(UiParts::Panel(start, "Enabled_StartButton", {260, 70}, {0, 0}, kEnabledLook))->sceneObject();
  popup->StartButton_Text = UiParts::WithoutTouches(UiParts::RichLabel(popup->Enabled_StartButton->transform(), "StartButton_Text", {250, 66}, {0, 0}));
  popup->Disabled_StartButton = UiParts::WithoutTouches(UiParts::Panel(start, "Disabled_StartButton", {260, 70}, {0, 0}, kDisabledLook))->sceneObject();
  popup->Disabled_StartButton_Text = UiParts::WithoutTouches(
      UiParts::RichLabel(popup->Disabled_StartButton->transform(), "Disabled_StartButton_Text", {250, 66}, {0, 0}));
  popup->MessageBox = UiParts::Panel(t, "MessageBox", {620, 320}, {0, 0}, kTermFrameColour)->sceneObject();
  popup->MessageBox_Text =
      UiParts::WithoutTouches(UiParts::RichLabel(popup->MessageBox->transform(), "MessageBox_Text", {580, 200}, {0, 40}));
  popup->MessageBox_OKButton = UiParts::Button(popup->MessageBox->transform(), "MessageBox_OKButton", {200, 60}, {0, -110});
  popup->MessageBox_OKButton_Text = UiParts::WithoutTouches(
      UiParts::RichLabel(popup->MessageBox_OKButton->transform(), "MessageBox_OKButton_Text", {190, 56}, {0, 0}));
  popup->MessageBox->transform()->SetAsLastSibling();
  popup->MessageBox->SetActive(false);
  return popup;
}

// The salt and the id are joined by a line break and hashed; the first 32 hex digits, 128 bits,
// follow the prefix, so the id itself does not appear in the key.
std::string UITermPopup::AgreementKey(const std::string& userId) {
  return kAgreePrefix + engine::Hash::Sha256Hex(DeviceSalt() + "\n" + userId).substr(0, 32);
}

// Keeps the id for StartRoutine_, then moves an agreement found under the old key to the hashed
// one. A stored 0 is not carried over, but the old key is deleted either way, so the move happens
// once.
bool UITermPopup::IsAgreedTermPopup(const std::string& userId) {
  _UserID = userId;
  engine::Prefs& prefs = engine::Prefs::Instance();
  const std::string key = AgreementKey(userId);
  const std::string legacy = kAgreePrefix + userId;
  if (prefs.HasKey(legacy)) {  // stored under the id itself by an earlier version
    if (prefs.GetInt(legacy, 0) > 0) prefs.SetInt(key, prefs.GetInt(legacy, 0));
    prefs.DeleteKey(legacy);
  }
  return prefs.HasKey(key) && prefs.GetInt(key, 0) > 0;
}

bool UITermPopup::IsAgreedTermPopup() {
  engine::Prefs& prefs = engine::Prefs::Instance();
  return prefs.HasKey(kLegacyAgreeKey) && prefs.GetInt(kLegacyAgreeKey, 0) > 0;
}

void UITermPopup::Awake() {
  SetText(TitleText, "comn_terms_of_use");
  for (int i = 0; i < kSections; ++i) {
    SetText(SectionText[i], kSectionCaption[i]);
    if (SectionToggle[i]) SectionToggle[i]->onValueChanged.Add([this, i](bool on) { OnClickedSectionToggle(i + 1, on); });
    if (SectionButton[i]) SectionButton[i]->onClick.Add([this, i] { OnClickedSectionLinkButton(i + 1); });
  }
  SetText(AgreeButton_Text, "comn_all_select");
  SetText(StartButton_Text, "comn_start");
  SetText(Disabled_StartButton_Text, "comn_start");
  SetText(MessageBox_OKButton_Text, "smUI_info_confirm");
  if (AgreeButton) AgreeButton->onClick.Add(this, &UITermPopup::OnClickedAgreeButton);
  if (StartButton) StartButton->onClick.Add(this, &UITermPopup::OnClickedStartButton);
  if (CloseButton) CloseButton->onClick.Add(this, &UITermPopup::OnClickedCloseButton);
  if (MessageBox_OKButton) MessageBox_OKButton->onClick.Add(this, &UITermPopup::OnClickedMessageBoxOKButton);
}

void UITermPopup::OnEnable() {
  for (int i = 0; i < kSections; ++i) SetOn(i, false);
  UpdateStartButtonState();
}

void UITermPopup::OnDisable() {
  _OnCloseButtonCallback = nullptr;
  _OnStartButtonCallback = nullptr;
}

void UITermPopup::Show(std::function<void()> onCloseButton, std::function<void()> onStartButton) {
  SettingsFace& settings = SettingsFace::Get();
  // The toggles all start off, so the stored push settings are set to match before the popup
  // appears.
  settings.SetDayPushAlram(false);
  settings.SetNightPushAlram(false);
  sceneObject()->SetActive(true);
  _OnCloseButtonCallback = std::move(onCloseButton);
  _OnStartButtonCallback = std::move(onStartButton);
}

bool UITermPopup::IsOn(int section) const { return SectionToggle[section] && SectionToggle[section]->isOn(); }

void UITermPopup::SetOn(int section, bool on) {
  if (SectionToggle[section]) SectionToggle[section]->SetIsOn(on);
}

bool UITermPopup::IsMessageBoxShown() const { return MessageBox && MessageBox->activeSelf(); }

void UITermPopup::ShowMessage(const char* key) {
  if (!MessageBox) return;
  const DateTime today = DateTime::Now();
  // No padding is asked for, so 5 January 2027 reads 2027-1-5; the result fills {0} of the message
  // text.
  const std::string date = CompositeFormat::Format("{0}-{1}-{2}", {today.Year(), today.Month(), today.Day()});
  if (MessageBox_Text) MessageBox_Text->SetText(CompositeFormat::Format(GameStringData::Find2(key), {date}));
  MessageBox->SetActive(true);
}

// One message can wait: while the box is up a newer flag replaces the older, and
// OnClickedMessageBoxOKButton shows it next.
void UITermPopup::ShowPushMessage(const char* key, std::uint32_t flag) {
  if (IsMessageBoxShown()) {
    PUSH_ALRAM_FLAG = flag;
  } else {
    ShowMessage(key);
  }
}

void UITermPopup::OnClickedSectionToggle(int section, bool isOn) {
  SettingsFace& settings = SettingsFace::Get();
  switch (section) {
    case 3:
      settings.SetDayPushAlram(isOn);
      if (isOn) {
        ShowPushMessage("system_push_accept", ENABLE_DAY_PUSH_ALRAM);
      } else if (!IsMessageBoxShown()) {
        ShowMessage("system_push_reject");
        // Turning night push off re-enters this method for section 4; the box is already up, so
        // the night-off message waits behind the push-off one.
        if (IsOn(kNightPush)) SetOn(kNightPush, false);
      } else {
        // Night push needs push: it goes off too, and the push-off message
        // is the one that waits.
        if (IsOn(kNightPush)) SetOn(kNightPush, false);
        // Set after SetOn, whose own call has just stored the night flag; the other order would
        // leave the night-off message waiting.
        PUSH_ALRAM_FLAG = DISABLE_DAY_PUSH_ALRAM;
      }
      break;
    case 4:
      settings.SetNightPushAlram(isOn);
      if (isOn) {
        // Night push needs push. With both off, this shows the push message through the nested
        // call, and the night message below then waits for OK.
        if (!IsOn(kPush)) SetOn(kPush, true);
        ShowPushMessage("system_night_push_accept", ENABLE_NIGHT_PUSH_ALRAM);
      } else {
        ShowPushMessage("system_night_push_reject", DISABLE_NIGHT_PUSH_ALRAM);
      }
      break;
    default:
      UpdateStartButtonState();
      break;
  }
}

void UITermPopup::OnClickedSectionLinkButton(int section) {
  // Sections 4 and 5 have no link, so their buttons do nothing.
  if (section < 1 || section > kSections || !kSectionLink[section - 1]) return;
  auto node = Shortcut::Webview::WebviewOpen::Get();
  if (!node) return;
  node->SetUrl(GameWebViewUrlData::Find(kSectionLink[section - 1]).str())
      .SetPaddingDefaultPopup()
      .SetViewCloseButton(true)
      .Execute();
}

void UITermPopup::OnClickedAgreeButton() {
  bool othersOn = true;
  bool othersOff = true;
  for (int i = 1; i < kSections; ++i) {
    othersOn = othersOn && IsOn(i);
    othersOff = othersOff && !IsOn(i);
  }
  // A mixed selection follows the flag, the opposite of what the last press set; a uniform one
  // overrides it. From all off, a press turns all on and leaves the flag false; untick one and the
  // next press clears all.
  bool next = IsAllSelectableFlag;
  if (IsOn(0) && othersOn) next = false;
  if (!IsOn(0) && othersOff) next = true;
  for (int i = 0; i < kSections; ++i) SetOn(i, next);
  IsAllSelectableFlag = !next;
  UpdateStartButtonState();
}

bool UITermPopup::CheckMustAgreeSection() const { return IsOn(0) && IsOn(1) && IsOn(4); }

void UITermPopup::UpdateStartButtonState() {
  const bool ready = CheckMustAgreeSection();
  if (Enabled_StartButton) Enabled_StartButton->SetActive(ready);
  if (Disabled_StartButton) Disabled_StartButton->SetActive(!ready);
}

void UITermPopup::OnClickedStartButton() {
  // The button can still be pressed while its disabled face shows, so the condition is tested
  // again.
  if (!CheckMustAgreeSection()) return;
  StartRoutine(StartRoutine_());
}

engine::Routine UITermPopup::StartRoutine_() {
  // Saved before the messages, so the agreement stands even if the popup goes away while one of
  // them waits.
  engine::Prefs::Instance().SetInt(AgreementKey(_UserID), 1);
  SettingsFace& settings = SettingsFace::Get();
  if (!settings.IsDayPushAlram()) {
    ShowMessage("system_push_reject2");
    // With both pushes off the player sees two messages in turn. The box is closed and reopened
    // within one OK press when a flag waits, so this wait covers that message too.
    const std::function<bool()> waitOver = [this] { return !IsMessageBoxShown(); };
    co_await engine::Until(waitOver);
  }
  if (!settings.IsNightPushAlram()) {
    ShowMessage("system_night_push_reject2");
    const std::function<bool()> waitOver2 = [this] { return !IsMessageBoxShown(); };
    co_await engine::Until(waitOver2);
  }
  // Moved to a local and cleared first: the callback may hide the popup, and OnDisable clearing
  // the member must not destroy the function that is running.
  std::function<void()> start = std::move(_OnStartButtonCallback);
  _OnStartButtonCallback = nullptr;
  if (start) start();
  sceneObject()->SetActive(false);
}

void UITermPopup::OnClickedCloseButton() {
  std::function<void()> close = std::move(_OnCloseButtonCallback);
  _OnCloseButtonCallback = nullptr;
  if (close) close();
  sceneObject()->SetActive(false);
}

void UITermPopup::OnClickedMessageBoxOKButton() {
  if (MessageBox) MessageBox->SetActive(false);
  if (const char* key = KeyOfFlag(PUSH_ALRAM_FLAG)) {
    // Cleared before showing, so the next OK finds nothing waiting and leaves the box closed.
    PUSH_ALRAM_FLAG = 0;
    ShowMessage(key);
  }
}
