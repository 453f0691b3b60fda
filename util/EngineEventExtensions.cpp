/*
 * Ties UI listeners to sounds. A listener is wrapped together with its sound flags or path into
 * one closure, which is added to the event; when the event fires, the call runs and then the
 * sounds are played. Flags are turned into sounds by walking one fixed table and looking up each
 * set flag's path in one of two families. The button forms only check for null and pass on to the
 * event forms.
 */
#include "util/EngineEventExtensions.h"

#include "services/ClientCoreFace.h"

namespace {

// The order here is the order in which the sounds of a combined value play, and both families walk
// this table. A flag missing from it is never played, even if it has a path below.
constexpr UISoundType kFlags[] = {UISoundType::ButtonClick, UISoundType::ButtonCancel, UISoundType::PopupOpen,
                                  UISoundType::PopupClose,  UISoundType::ItemSelect,   UISoundType::ItemEquip,
                                  UISoundType::SelectTab,   UISoundType::WindowOpen,   UISoundType::Select,
                                  UISoundType::MenuSpread,  UISoundType::CantClick,    UISoundType::ClosePopup,
                                  UISoundType::ButtonTap,   UISoundType::Enter,        UISoundType::Skip,
                                  UISoundType::StepUp,      UISoundType::StepDown,     UISoundType::Coin,
                                  UISoundType::Focus,       UISoundType::ItemReward,   UISoundType::RotateMenu,
                                  UISoundType::SelectCancel, UISoundType::MatchingMade, UISoundType::PetSkillUp,
                                  UISoundType::SkillLevelUp, UISoundType::UpgradeSuccess, UISoundType::CollectRegister,
                                  UISoundType::AutoToggle,   UISoundType::StampLevelUp, UISoundType::StampStep,
                                  UISoundType::StampComplete, UISoundType::MessageTopSub, UISoundType::QuestComplete};

// `All` means the seven listener kinds, not the other one-shots.
UISoundType Expanded(UISoundType type) {
  // Only the exact value `All` is replaced; every other combination passes unchanged.
  if (type != UISoundType::All) return type;
  return UISoundType::ButtonClick | UISoundType::ButtonCancel | UISoundType::PopupOpen | UISoundType::PopupClose |
         UISoundType::ItemSelect | UISoundType::ItemEquip | UISoundType::SelectTab;
}

}  // namespace

// Expects a single flag, as the switch compares whole values: a combination that is not itself a
// listed flag gets null. Each flag in `kFlags` has a case here, and Play relies on that because it
// passes the result on without a null check. A flag added to the table needs a case here too.
const char* EngineEventExtensions::PlainSoundPath(UISoundType flag) {
  switch (flag) {
    case UISoundType::ButtonClick: return "event:/es2d/ui/UI_common_click";
    case UISoundType::ButtonCancel: return "event:/es2d/ui/cancel";
    case UISoundType::PopupOpen: return "event:/se2d/ui/ui_popup_open";
    case UISoundType::PopupClose: return "event:/es2d/ui/UI_window_close";
    case UISoundType::ItemSelect: return "event:/se2d/ui/item_inven_select";
    case UISoundType::ItemEquip: return "event:/se2d/ui/item_inven_equip";
    case UISoundType::SelectTab: return "event:/es2d/ui/select_tab";
    case UISoundType::WindowOpen: return "event:/es2d/ui/UI_window_open";
    case UISoundType::Select: return "event:/se2d/ui/ui_select";
    case UISoundType::MenuSpread: return "event:/es2d/ui/ui_menu_spread";
    case UISoundType::CantClick: return "event:/es2d/ui/cant_click";
    case UISoundType::ClosePopup: return "event:/es2d/ui/close_popup";
    case UISoundType::ButtonTap: return "event:/se2d/ui/button_click";
    case UISoundType::Enter: return "event:/es2d/ui/ui_enter";
    case UISoundType::Skip: return "event:/se2d/ui/ui_skip";
    case UISoundType::StepUp: return "event:/se2d/ui/ui_vol_up";
    case UISoundType::StepDown: return "event:/se2d/ui/ui_vol_down";
    case UISoundType::Coin: return "event:/se2d/ui/ui_coin";
    case UISoundType::Focus: return "event:/se2d/ui/ui_focus";
    case UISoundType::ItemReward: return "event:/se2d/ui/ui_item_reward";
    case UISoundType::RotateMenu: return "event:/es2d/ui/rorate_menu";
    case UISoundType::SelectCancel: return "event:/es2d/ui/select_cancel";
    case UISoundType::MatchingMade: return "event:/se2d/ui/ui_matching_made";
    case UISoundType::PetSkillUp: return "event:/se2d/ui/ui_popup_pet_skillup";
    case UISoundType::SkillLevelUp: return "event:/se2d/ui/skill_levelup";
    case UISoundType::UpgradeSuccess: return "event:/se2d/ui/ui_popup_item_upgrade_success";
    case UISoundType::CollectRegister: return "event:/se2d/ui/ui_collect_register";
    case UISoundType::AutoToggle: return "event:/se2d/ui/ui_auto";
    case UISoundType::StampLevelUp: return "event:/se2d/ui/ui_stamp_levelup";
    case UISoundType::StampStep: return "event:/se2d/ui/ui_stamp_reinforce_step";
    case UISoundType::StampComplete: return "event:/se2d/ui/ui_stamp_reinforce_complete";
    case UISoundType::MessageTopSub: return "event:/se2d/ui/ui_message_top_sub";
    case UISoundType::QuestComplete: return "event:/se2d/quest/quest_complete";
    default: return nullptr;
  }
}

// Covers six flags only. Click and cancel share their paths with the plain family, while the popup
// and item sounds differ. Null is a normal result here, for example for SelectTab, and PlayTyped
// skips it.
const char* EngineEventExtensions::TypedSoundPath(UISoundType flag) {
  switch (flag) {
    case UISoundType::ButtonClick: return "event:/es2d/ui/UI_common_click";
    case UISoundType::ButtonCancel: return "event:/es2d/ui/cancel";
    case UISoundType::PopupOpen: return "event:/es2d/ui/popup_open";
    case UISoundType::PopupClose: return "event:/es2d/ui/popup_close";
    case UISoundType::ItemSelect: return "event:/es2d/ui/inven_select";
    case UISoundType::ItemEquip: return "event:/es2d/ui/inven_equip";
    default: return nullptr;
  }
}

// Can play several sounds in one call: `Coin | ButtonClick` plays the click first and then the
// coin, whatever order the caller wrote them in.
void EngineEventExtensions::Play(UISoundType type) {
  type = Expanded(type);
  for (UISoundType flag : kFlags)
    if (HasFlag(type, flag)) PlatformFace::PlayIfPresent(PlainSoundPath(flag));
}

// `All` expands to seven flags but gives six sounds at most, since SelectTab has no path in this
// family.
void EngineEventExtensions::PlayTyped(UISoundType type) {
  type = Expanded(type);
  for (UISoundType flag : kFlags) {
    const char* path = TypedSoundPath(flag);
    if (path && HasFlag(type, flag)) PlatformFace::PlayIfPresent(path);
  }
}

// The closing check is made once, when the listener is added, not each time the event fires. An
// empty token is returned when nothing was added. The closure owns the call and a copy of the
// flags, so the caller's own objects may go. If the call throws, its sound is not played.
engine::EventToken EngineEventExtensions::AddListener(engine::Event<>& event, std::function<void()> call,
                                                      UISoundType type) {
  if (!call || ClientCoreFace::Get().isClosingApp()) return {};
  return event.Add([call = std::move(call), type] {
    call();
    Play(type);
  });
}

engine::EventToken EngineEventExtensions::AddListener(engine::Event<>& event, std::function<void()> call,
                                                      std::string_view soundPath) {
  if (!call || ClientCoreFace::Get().isClosingApp()) return {};
  // The path is copied into a string because the closure outlives this call, and the characters
  // behind the caller's view may be gone by the time of a click.
  return event.Add([call = std::move(call), path = std::string(soundPath)] {
    call();
    if (!path.empty()) PlatformFace::PlayIfPresent(path);
  });
}

engine::EventToken EngineEventExtensions::AddListener(engine::Button* button, std::function<void()> call,
                                                      UISoundType type) {
  // Passing the button's event selects the event form above, which makes the remaining checks, so
  // a valid button can still yield an empty token.
  return button ? AddListener(button->onClick, std::move(call), type) : engine::EventToken{};
}

engine::EventToken EngineEventExtensions::AddListener(engine::Button* button, std::function<void()> call,
                                                      std::string_view soundPath) {
  return button ? AddListener(button->onClick, std::move(call), soundPath) : engine::EventToken{};
}

engine::EventToken EngineEventExtensions::ReplaceListener(engine::Button* button, std::function<void()> call,
                                                          UISoundType type) {
  if (!button) return {};
  // Clearing comes before the checks in AddListener. With an empty call, or while the app is
  // closing, the button therefore ends up with no click listener at all. Listeners added elsewhere
  // to the same button go as well, not just the one from the last refresh.
  button->onClick.Clear();
  return AddListener(button->onClick, std::move(call), type);
}

engine::EventToken EngineEventExtensions::ReplaceListener(engine::Button* button, std::function<void()> call,
                                                          std::string_view soundPath) {
  if (!button) return {};
  // As in the flag form, the old listeners are gone even when no new one is added. An empty path
  // still wires the call, only without a sound.
  button->onClick.Clear();
  return AddListener(button->onClick, std::move(call), soundPath);
}
