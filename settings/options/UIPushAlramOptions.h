#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Toggle;
class ToggleGroup;
}  // namespace engine

// The account view's two push switches (push allowed, night push allowed),
// kept in the settings store: each change is stored at once and confirmed
// with a dated message; night push needs push, so switching night on turns
// push on and switching push off turns night off. The server hears the
// final values with the device's push token when the window closes, and
// only when a switch changed while it was open.
class UIPushAlramOptions {
 public:
  static constexpr int PUSH_ALRAM_ID = 0, NIGHT_PUSH_ALRAM_ID = 1, GARDEN_FORAGING_PUSH_ALRAM_ID = 2;

  struct PushAlramItem {
    int Id = 0;
    engine::Ref<engine::RichTextLabel> TitleText;
    engine::Ref<engine::ToggleGroup> PushToggleGroup;
    // Toggle 0 is on, toggle 1 is off.
    std::vector<engine::Ref<engine::Toggle>> OnOffToggles;
  };

  // The template of a switch: a toggle group with its two toggles and a
  // label named "SubTitleOptionText".
  static void BuildSource(engine::SceneObject& source);

  // Places a copy of `source` per switch under its parent, then hides it.
  void Build(engine::SceneObject* source, engine::SceneObject* messageBox, engine::RichTextLabel* messageText);
  // Shows the stored flags without messages and without marking a change.
  void Refresh();
  // The window opened: no change so far.
  void ClearMark() { IsSendPushAlramPacket = false; }
  // The push setting request, when a switch changed.
  void SendIfChanged();
  // Hides the box (its button).
  void HideMessageBox();

  void OnValueChangedPushAlram(int item, int toggle, bool value);
  bool IsSendPushAlramPacket = false;
  const std::vector<PushAlramItem>& Items() const { return lstPushAlramItems; }

 private:
  void SwitchOnQuietly(int item, int toggle);
  void KeepOneChosen(int item, int toggle);
  void Confirm(const char* messageKey);

  std::vector<PushAlramItem> lstPushAlramItems;
  engine::Ref<engine::SceneObject> PushMessageBox;
  engine::Ref<engine::RichTextLabel> PushMessageBox_Text;
  bool _EnablePushMessagePopup = false;
};
