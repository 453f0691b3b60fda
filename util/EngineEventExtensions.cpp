#include "util/EngineEventExtensions.h"

#include "services/ClientCoreFace.h"

namespace {

constexpr UISoundType kFlags[] = {UISoundType::ButtonClick, UISoundType::ButtonCancel, UISoundType::PopupOpen,
                                  UISoundType::PopupClose,  UISoundType::ItemSelect,   UISoundType::ItemEquip,
                                  UISoundType::SelectTab};

}  // namespace

const char* EngineEventExtensions::PlainSoundPath(UISoundType flag) {
  switch (flag) {
    case UISoundType::ButtonClick: return "event:/es2d/ui/UI_common_click";
    case UISoundType::ButtonCancel: return "event:/es2d/ui/cancel";
    case UISoundType::PopupOpen: return "event:/se2d/ui/ui_popup_open";
    case UISoundType::PopupClose: return "event:/es2d/ui/UI_window_close";
    case UISoundType::ItemSelect: return "event:/se2d/ui/item_inven_select";
    case UISoundType::ItemEquip: return "event:/se2d/ui/item_inven_equip";
    case UISoundType::SelectTab: return "event:/es2d/ui/select_tab";
    default: return nullptr;
  }
}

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

void EngineEventExtensions::Play(UISoundType type) {
  for (UISoundType flag : kFlags)
    if (HasFlag(type, flag)) PlatformFace::PlayIfPresent(PlainSoundPath(flag));
}

void EngineEventExtensions::PlayTyped(UISoundType type) {
  for (UISoundType flag : kFlags) {
    const char* path = TypedSoundPath(flag);
    if (path && HasFlag(type, flag)) PlatformFace::PlayIfPresent(path);
  }
}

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
  return event.Add([call = std::move(call), path = std::string(soundPath)] {
    call();
    if (!path.empty()) PlatformFace::PlayIfPresent(path);
  });
}

engine::EventToken EngineEventExtensions::AddListener(engine::Button* button, std::function<void()> call,
                                                      UISoundType type) {
  return button ? AddListener(button->onClick, std::move(call), type) : engine::EventToken{};
}

engine::EventToken EngineEventExtensions::AddListener(engine::Button* button, std::function<void()> call,
                                                      std::string_view soundPath) {
  return button ? AddListener(button->onClick, std::move(call), soundPath) : engine::EventToken{};
}

engine::EventToken EngineEventExtensions::ReplaceListener(engine::Button* button, std::function<void()> call,
                                                          UISoundType type) {
  if (!button) return {};
  button->onClick.Clear();
  return AddListener(button->onClick, std::move(call), type);
}

engine::EventToken EngineEventExtensions::ReplaceListener(engine::Button* button, std::function<void()> call,
                                                          std::string_view soundPath) {
  if (!button) return {};
  button->onClick.Clear();
  return AddListener(button->onClick, std::move(call), soundPath);
}
