/*
 * Keeps a push switch and a night push switch in step with two saved flags and reports the flags
 * to the server. Build comes first and wires the toggles; Refresh then sets them from the flags. A
 * tap goes through the toggle's listener to OnValueChangedPushAlram, which acts only if the flag
 * differs, stores it and calls Confirm to mark the packet and perhaps show the message box.
 * Turning push off also turns night off, and turning night on also turns push on. SendIfChanged
 * uses that mark to decide whether to send.
 */
#include "settings/options/UIPushAlramOptions.h"

#include <chrono>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "net/connector/records/player_option.pb.h"
#include "net/session/MirelNetwork.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "settings/options/OptionTemplateParts.h"
#include "settings/store/MirelSetting.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

namespace {

using Parts = OptionTemplateParts;

constexpr const char* kUIPushAlramOptionsTag = "UIGameOptionSettingPanel";


// Without a setting instance the answer is false, so both switches read as off. Any id other than
// the push one is taken as night.
bool Flag(int item) {
  const MirelSetting* s = MirelSetting::IsCheckInstance() ? MirelSetting::Instance() : nullptr;
  if (!s) return false;
  return item == UIPushAlramOptions::PUSH_ALRAM_ID ? s->IsDayPushAlram() : s->IsNightPushAlram();
}

void SetFlag(int item, bool value) {
  MirelSetting* s = MirelSetting::Instance();
  if (!s) return;
  if (item == UIPushAlramOptions::PUSH_ALRAM_ID) {
    s->SetIsDayPushAlram(value);
  } else {
    s->SetIsNightPushAlram(value);
  }
}

// Today's local date, "{year}-{month}-{day}" without leading zeros.
std::string Today() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0, so tm_year 100, tm_mon 0 and tm_mday 5 give
  // "2000-1-5".
  return std::to_string(local.tm_year + 1900) + "-" + std::to_string(local.tm_mon + 1) + "-" + std::to_string(local.tm_mday);
}

}  // namespace

void UIPushAlramOptions::BuildSource(engine::SceneObject& source) {
  auto* group = source.AddComponent<engine::ToggleGroup>();
  group->SetAllowSwitchOff(true);
  // On is created before Off, and that order gives the toggle index its meaning: 0 is on, 1 is
  // off. The boxes sit at x 80 and 240.
  for (int i = 0; i < 2; ++i) {
    engine::SceneObject* box = UiParts::Rect(source.transform(), i == 0 ? "On" : "Off", {140, 70},
                                             {80.0f + 160.0f * static_cast<float>(i), 0});
    box->AddComponent<engine::Image>();
    auto* toggle = box->AddComponent<engine::Toggle>();
    toggle->SetGroup(group);
  }
  UiParts::Rect(source.transform(), "SubTitleOptionText", {240, 70}, {-200, 0})
      ->AddComponent<engine::RichTextLabel>()
      ->SetRaycastTarget(false);
}

void UIPushAlramOptions::Build(engine::SceneObject* source, engine::SceneObject* messageBox,
                               engine::RichTextLabel* messageText) {
  PushMessageBox = engine::Ref<engine::SceneObject>(messageBox);
  PushMessageBox_Text = engine::Ref<engine::RichTextLabel>(messageText);
  // Without a template the item list stays empty; the other methods check its size, so they then
  // do nothing.
  if (!source) return;
  // The order has to follow the ids, because the rest of the class uses an id as a position in the
  // list. The id also places the copy, 90 units lower for each step.
  const std::pair<int, const char*> switches[] = {{PUSH_ALRAM_ID, "setting_push"}, {NIGHT_PUSH_ALRAM_ID, "setting_night_push"}};
  for (const auto& [id, title] : switches) {
    // A copy of the template: the same parts, built beside it.
    engine::SceneObject* copy = engine::SceneObject::CreateWith<engine::RectTransform>(
        "PushAlram" + std::to_string(id), source->transform()->parent());
    engine::RectTransform::Of(copy)->SetSizeDelta(engine::RectTransform::Of(source)->sizeDelta());
    BuildSource(*copy);
    engine::RectTransform::Of(copy)->SetAnchoredPosition(
        engine::RectTransform::Of(source)->anchoredPosition() + engine::Vector2(0, -90.0f * static_cast<float>(id)));
    PushAlramItem item;
    item.Id = id;
    if (engine::Transform* label = copy->transform()->Find("SubTitleOptionText")) {
      item.TitleText = engine::Ref<engine::RichTextLabel>(label->sceneObject()->GetComponent<engine::RichTextLabel>());
      if (item.TitleText) item.TitleText->SetText(StringsFace::Text(title));
    }
    item.PushToggleGroup = engine::Ref<engine::ToggleGroup>(copy->GetComponent<engine::ToggleGroup>());
    // Passing true includes inactive toggles, so the pair is complete even if the panel is hidden
    // while it is built.
    for (engine::Toggle* toggle : copy->GetComponentsInChildren<engine::Toggle>(true))
      item.OnOffToggles.emplace_back(toggle);
    lstPushAlramItems.push_back(std::move(item));
  }
  source->SetActive(false);
  // Listeners are added only once both switches are complete, so nothing fires during building.
  // They capture this and plain indexes, so the object must stay at its address and the list must
  // keep its order.
  for (int i = 0; i < static_cast<int>(lstPushAlramItems.size()); ++i) {
    const auto& toggles = lstPushAlramItems[static_cast<std::size_t>(i)].OnOffToggles;
    for (int j = 0; j < static_cast<int>(toggles.size()); ++j) {
      toggles[static_cast<std::size_t>(j)]->onValueChanged.Add([this, i, j](bool value) {
        OnValueChangedPushAlram(i, j, value);
        if (value) EngineEventExtensions::Play(UISoundType::Select);
        if (!value) KeepOneChosen(i, j);
      });
    }
  }
}

void UIPushAlramOptions::SwitchOnQuietly(int item, int toggle) {
  if (item < 0 || item >= static_cast<int>(lstPushAlramItems.size())) return;
  const auto& toggles = lstPushAlramItems[static_cast<std::size_t>(item)].OnOffToggles;
  if (toggle < 0 || toggle >= static_cast<int>(toggles.size())) return;
  // The old value is restored, not simply set to true, because this can run while popups are
  // already held back.
  const bool was = _EnablePushMessagePopup;
  _EnablePushMessagePopup = false;
  // This one does notify: the listener is what stores the other switch's flag and marks the
  // packet.
  toggles[static_cast<std::size_t>(toggle)]->SetIsOn(true);
  _EnablePushMessagePopup = was;
}

// The group lets both toggles go off (so building it fires nothing); a
// touch that unchooses the chosen toggle takes it back, quietly: the
// switch always shows its state.
void UIPushAlramOptions::KeepOneChosen(int item, int toggle) {
  const auto& toggles = lstPushAlramItems[static_cast<std::size_t>(item)].OnOffToggles;
  // If the partner is on, the off event was just the other half of a normal change and nothing
  // needs restoring.
  for (const auto& t : toggles) {
    if (t && t->isOn()) return;
  }
  // Without notification, so taking the toggle back does not run the listener again or play the
  // select sound.
  if (const auto& touched = toggles[static_cast<std::size_t>(toggle)]) touched->SetIsOnWithoutNotify(true);
}

void UIPushAlramOptions::Refresh() {
  // Popups are held back while the saved state is shown, so opening the tab cannot raise the
  // message box.
  _EnablePushMessagePopup = false;
  for (int item : {PUSH_ALRAM_ID, NIGHT_PUSH_ALRAM_ID}) {
    if (item >= static_cast<int>(lstPushAlramItems.size())) continue;
    const int toggle = Flag(item) ? 0 : 1;
    const auto& toggles = lstPushAlramItems[static_cast<std::size_t>(item)].OnOffToggles;
    if (toggle < static_cast<int>(toggles.size())) toggles[static_cast<std::size_t>(toggle)]->SetIsOnWithoutNotify(true);
    // The toggle was chosen from the flag, so no branch matches: push true gives toggle 0, but
    // that branch needs push to be false. The call only logs.
    OnValueChangedPushAlram(item, toggle, true);
  }
  _EnablePushMessagePopup = true;
}

void UIPushAlramOptions::OnValueChangedPushAlram(int item, int toggle, bool value) {
  engine::Log::Info(kUIPushAlramOptionsTag, "OnValueChangedPushAlram[{}/{}] - {}", item, toggle, value);
  // A change between toggles produces an off and an on event; acting on the on event alone handles
  // it once.
  if (!value) return;
  const bool push = Flag(PUSH_ALRAM_ID), night = Flag(NIGHT_PUSH_ALRAM_ID);
  if (item == PUSH_ALRAM_ID && toggle == 0 && !push) {
    SetFlag(PUSH_ALRAM_ID, true);
    Confirm("system_push_accept");
  } else if (item == PUSH_ALRAM_ID && toggle == 1 && push) {
    SetFlag(PUSH_ALRAM_ID, false);
    Confirm("system_push_reject");
    // Runs after Confirm so that the push message gets the box first. The nested call stores night
    // off and goes no further, as that branch does not touch push.
    if (Flag(NIGHT_PUSH_ALRAM_ID)) SwitchOnQuietly(NIGHT_PUSH_ALRAM_ID, 1);
  } else if (item == NIGHT_PUSH_ALRAM_ID && toggle == 0 && !night) {
    SetFlag(NIGHT_PUSH_ALRAM_ID, true);
    Confirm("system_night_push_accept");
    // Night push needs push itself. The nested push-on branch leaves night alone, so the two
    // switches cannot keep triggering each other.
    if (!Flag(PUSH_ALRAM_ID)) SwitchOnQuietly(PUSH_ALRAM_ID, 0);
  } else if (item == NIGHT_PUSH_ALRAM_ID && toggle == 1 && night) {
    SetFlag(NIGHT_PUSH_ALRAM_ID, false);
    Confirm("system_night_push_reject");
  }
}

void UIPushAlramOptions::Confirm(const char* messageKey) {
  // Set before the early return, so a change still gets reported when no box is shown for it.
  IsSendPushAlramPacket = true;
  engine::SceneObject* box = PushMessageBox.Get();
  // A box already on screen keeps its text, so after several quick changes the first message
  // stays.
  if (!box || box->activeSelf() || !_EnablePushMessagePopup) return;
  if (engine::RichTextLabel* text = PushMessageBox_Text.Get())
    text->SetText(CompositeFormat::Format(StringsFace::Text(messageKey), {Today()}));
  box->SetActive(true);
}

void UIPushAlramOptions::HideMessageBox() {
  if (PushMessageBox) PushMessageBox->SetActive(false);
}

void UIPushAlramOptions::SendIfChanged() {
  if (!IsSendPushAlramPacket) return;
  KVNF::cs_pc_option_set_push_req req;
  // The flags are read at sending time, so several changes end in one set of final values. A
  // missing device token is sent as an empty string.
  req.set_allow_push(Flag(PUSH_ALRAM_ID));
  req.set_allow_night(Flag(NIGHT_PUSH_ALRAM_ID));
  req.set_device_token(PlatformFace::Get().FirebaseToken().value_or(std::string()));
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}
