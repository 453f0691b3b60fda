/*
 * Builds and runs a fight-time display with two layouts, of which ShowOpen keeps exactly one
 * visible. The time labels of both layouts sit in _timeTexts, so WriteTime updates the hidden one
 * too and a switch shows the current time at once. Set starts a timer registered under this
 * widget, whose update callback writes the remaining time; a new Set or OnDisable stops it.
 */
#include "features/pvp/hud/UIPvPBattleTimeLimit.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/MirelTimerEvent.h"

UIPvPBattleTimeLimit* UIPvPBattleTimeLimit::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "_battleTimeLimit", {260, 90}, {0, 460});
  auto* widget = root->AddComponent<UIPvPBattleTimeLimit>();
  engine::SceneObject* open = UiParts::Panel(root->transform(), "_openLayout", {260, 90}, {0, 0}, UITheme::VioletPanel())
                                  ->sceneObject();
  widget->_openLayout = open;
  widget->_title = UiParts::RichLabel(open->transform(), "_title", {200, 30}, {-20, 24}, 20);
  widget->_timeTexts.emplace_back(UiParts::RichLabel(open->transform(), "_openTimeText", {200, 40}, {-20, -16}, 30));
  widget->_closeButton = UiParts::Panel(open->transform(), "_closeButton", {36, 36}, {106, 0}, UITheme::kWineButton)
                             ->sceneObject()
                             ->AddComponent<engine::Button>();
  engine::SceneObject* closed =
      UiParts::Panel(root->transform(), "_closeLayout", {160, 50}, {-50, 20}, UITheme::VioletPanel())->sceneObject();
  widget->_closeLayout = closed;
  widget->_timeTexts.emplace_back(UiParts::RichLabel(closed->transform(), "_closeTimeText", {110, 40}, {-20, 0}, 26));
  widget->_openButton = UiParts::Panel(closed->transform(), "_openButton", {36, 36}, {56, 0}, UITheme::kWineButton)
                            ->sceneObject()
                            ->AddComponent<engine::Button>();
  return widget;
}

void UIPvPBattleTimeLimit::Awake() {
  UiParts::Write(_title.Get(), "pvpUI_battleTime");
  ShowOpen(true);
  // The click handlers hold a Ref and test it, so a click that comes after the widget is gone does
  // nothing.
  engine::Ref<UIPvPBattleTimeLimit> self(this);
  if (engine::Button* open = _openButton.Get()) open->onClick.Add([self] {
    if (self) self->OnClickOpen();
  });
  if (engine::Button* close = _closeButton.Get()) close->onClick.Add([self] {
    if (self) self->OnClickClose();
  });
}

void UIPvPBattleTimeLimit::OnDisable() { MirelTimerEvent::Stop(this, false); }

void UIPvPBattleTimeLimit::OnClickOpen() { ShowOpen(true); }

void UIPvPBattleTimeLimit::OnClickClose() { ShowOpen(false); }

void UIPvPBattleTimeLimit::ShowOpen(bool open) {
  UiParts::Show(_openLayout.Get(), open);
  UiParts::Show(_closeLayout.Get(), !open);
}

void UIPvPBattleTimeLimit::Set(float seconds) {
  // The timer of an earlier Set has to stop first, or two countdowns would write to the same
  // labels.
  MirelTimerEvent::Stop(this, false);
  // Written here as well, so the labels show the full time without waiting for the timer's first
  // update.
  WriteTime(seconds);
  engine::Ref<UIPvPBattleTimeLimit> self(this);
  MirelTimerEvent::PlayOneShot(
      this, 0.0f, seconds,
      MirelTimerEvent::UpdateEvent([self](float current, float target) {
        // The timer runs upwards from 0 to the given seconds, and the difference is what is left:
        // after Set(90), a current value of 30 writes 60.
        if (self) self->WriteTime(static_cast<double>(target - current));
      }),
      nullptr);
}

void UIPvPBattleTimeLimit::WriteTime(double seconds) {
  for (const engine::Ref<engine::RichTextLabel>& label : _timeTexts)
    ExtensionRichTextLabel::SetColonTimeTextBySeconds(label.Get(), seconds);
}
