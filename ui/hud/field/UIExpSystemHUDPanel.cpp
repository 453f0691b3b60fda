/*
 * Shows experience, network, battery and battle power in a strip of the HUD, polling them from the
 * fixed step. BuildTemplate makes and links the widgets, Awake gives them their starting state,
 * and OnEnable decides whether battle power is shown. After that FixedUpdate calls Refresh once
 * per term; the experience, network and battery parts remember what they last showed and skip
 * unchanged readings, while battle power is written anew each time.
 */
#include "ui/hud/field/UIExpSystemHUDPanel.h"

#include <cmath>
#include <optional>

#include "actor/MirelControlActor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/PrivateLandFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ElementSaveColor.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/field/DeviceStatusText.h"
#include "util/CompositeFormat.h"

void UIExpSystemHUDPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 40});
  UIExpSystemHUDPanel* panel = root.AddComponent<UIExpSystemHUDPanel>();
  engine::Transform* t = root.transform();
  engine::SceneObject* bar = UiParts::Rect(t, "sliderExpBar", {1280, 8});
  panel->_sliderExpBar = bar->AddComponent<engine::Slider>();
  engine::SceneObject* fill = UiParts::Rect(bar->transform(), "expBarGauge", {1280, 8});
  fill->AddComponent<engine::Image>();
  auto* colours = fill->AddComponent<Core::UI::View::Element::ElementSaveColor>();
  // The order matters: RefreshExperience picks an entry by kColorCharacter or kColorPrivateLand,
  // the character's yellow first and the land's green second.
  colours->colors = {engine::Color(0.98f, 0.84f, 0.25f, 1.0f), engine::Color(0.45f, 0.85f, 0.35f, 1.0f)};
  panel->_elementSaveColorExpBarGauge = colours;
  panel->_richTextLabelExperience = UiParts::Label(t, "experience", {200, 30});
  panel->_imageNetwork = UiParts::Image(t, "network", {30, 30});
  panel->_richTextLabelNetwork = UiParts::Label(t, "networkText", {80, 30});
  panel->_imageBattery = UiParts::Image(t, "battery", {30, 30});
  panel->_richTextLabelBattery = UiParts::Label(t, "batteryText", {80, 30});
  engine::SceneObject* power = UiParts::Rect(t, "battlePower", {400, 30});
  panel->_sceneObjectBattlePower = power;
  panel->_richTextLabelBattlePowerTitle = UiParts::Label(power->transform(), "battlePowerTitle", {100, 30});
  panel->_richTextLabelBattlePowerValue = UiParts::Label(power->transform(), "battlePowerValue", {100, 30});
  panel->_richTextLabelServantBattlePowerTitle =
      UiParts::Label(power->transform(), "servantBattlePowerTitle", {100, 30});
  panel->_richTextLabelServantBattlePowerValue =
      UiParts::Label(power->transform(), "servantBattlePowerValue", {100, 30});
}

void UIExpSystemHUDPanel::Awake() {
  if (engine::Slider* bar = _sliderExpBar.Get()) {
    bar->SetMinValue(0.0f);
    // Experience is counted in whole points, so the bar keeps to whole values from 0 up.
    bar->SetWholeNumbers(true);
  }
  // Done in Awake so that the colour set is ready before the first refresh calls Set on it.
  if (auto* colours = _elementSaveColorExpBarGauge.Get()) colours->InitializeGraphics();
  for (engine::Image* image : {_imageNetwork.Get(), _imageBattery.Get()})
    if (image) image->sceneObject()->SetActive(true);
  for (engine::Text* text : {_richTextLabelNetwork.Get(), _richTextLabelBattery.Get()})
    if (text) text->sceneObject()->SetActive(true);
  // Battle power starts hidden; OnEnable shows it once there is a player actor to read from.
  if (engine::SceneObject* power = _sceneObjectBattlePower.Get()) power->SetActive(false);
}

void UIExpSystemHUDPanel::OnEnable() {
  engine::SceneObject* power = _sceneObjectBattlePower.Get();
  if (!power) return;
  // This is decided only on enabling. A panel enabled before the player actor exists keeps battle
  // power hidden until it is enabled again.
  const bool shown = MirelControlActor::Get() != nullptr;
  power->SetActive(shown);
  if (!shown) return;
  // The titles are read again on each enable, while the values wait for the next refresh.
  if (engine::Text* title = _richTextLabelBattlePowerTitle.Get()) title->SetText(StringsFace::Text("combat_Power"));
  if (engine::Text* title = _richTextLabelServantBattlePowerTitle.Get())
    title->SetText(StringsFace::Text("pmon_combat_Power"));
}

void UIExpSystemHUDPanel::FixedUpdate() {
  _updateTime += static_cast<float>(engine::Time::fixedDeltaTime());
  // The time must exceed the term, not just reach it, and the surplus is dropped on the reset, so
  // refreshes come slightly further apart than kUpdateTerm.
  if (_updateTime <= kUpdateTerm) return;
  _updateTime = 0.0f;
  Refresh();
}

void UIExpSystemHUDPanel::Refresh() {
  RefreshExperience();
  RefreshNetwork();
  RefreshBattery();
  RefreshBattlePower();
}

void UIExpSystemHUDPanel::RefreshExperience() {
  MirelControlActor* self = MirelControlActor::Get();
  engine::Slider* bar = _sliderExpBar.Get();
  // Leaves before the remembered values are touched, so the first refresh that has both an actor
  // and a bar still sees a change and draws.
  if (!self || !bar) return;
  // In a private land the bar shows the land's experience in its second
  // colour; elsewhere the character's.
  const std::optional<PrivateLandExperience> land = PrivateLandFace::Get().LandExperience();
  // An empty optional means the player is not in a private land, and both numbers then come from
  // the character. The two are always taken from the same source.
  const bool privateLand = land.has_value();
  const std::int64_t current = privateLand ? land->Value : self->PlayerData().CurEXP();
  const std::int64_t max = privateLand ? land->Max : self->PlayerData().MaxEXP();
  // Entering or leaving the land with the same two numbers still switches
  // the colour and the text.
  if (current == _beforeCurrentExperience && max == _beforeMaxExperience && privateLand == _beforePrivateLand) return;
  _beforeCurrentExperience = current;
  _beforeMaxExperience = max;
  _beforePrivateLand = privateLand;
  if (auto* colours = _elementSaveColorExpBarGauge.Get()) colours->Set(privateLand ? kColorPrivateLand : kColorCharacter);
  // The maximum goes in before the value so that the new value is set against the new range. Going
  // from a bar of 100 to 400 of 1000, the value 400 would lie outside the old range.
  bar->SetMaxValue(static_cast<float>(max));
  bar->SetValue(static_cast<float>(current));
  // The percentage is read back from the bar, so it has to follow both setters: 250 of 1000 gives
  // 0.25 * 100 = 25.
  if (engine::Text* label = _richTextLabelExperience.Get())
    label->SetText(CompositeFormat::Format(StringsFace::Text(privateLand ? "HUD_exp_garden" : "HUD_exp_char"),
                                           {bar->normalizedValue() * 100.0f}));
}

void UIExpSystemHUDPanel::RefreshNetwork() {
  const engine::NetworkReachability now = engine::Device::internetReachability();
  if (_networkShown && now == _beforeNetworkType) return;
  const char* text = DeviceStatusText::NetworkName(now);
  // A network kind without a name leaves the old text standing. Nothing is remembered in that
  // case, so the next refresh tries again.
  if (!text) return;
  _beforeNetworkType = now;
  _networkShown = true;
  if (engine::Text* label = _richTextLabelNetwork.Get()) label->SetText(text);
}

void UIExpSystemHUDPanel::RefreshBattery() {
  const float raw = engine::Device::batteryLevel();
  // A device that cannot tell answers -1: the label says so instead of
  // showing a full battery.
  const float level = raw < 0.0f ? -1.0f : std::fabs(raw);
  // Compares the level itself and not a whole percent, so a step from 0.501 to 0.502 also redraws.
  // Exact comparison works for the unknown state because negative readings were all folded into -1
  // above.
  if (_batteryShown && level == _beforeBattery) return;
  _beforeBattery = level;
  _batteryShown = true;
  if (engine::Text* label = _richTextLabelBattery.Get()) label->SetText(DeviceStatusText::BatteryLabel(level));
  // Green and blue share this factor, so 0 gives pure red and 1 gives white. An empty battery at
  // level 0 counts as low; the unknown -1 does not and stays white.
  const float g = level >= 0.0f && level < kLowBattery ? 0.0f : 1.0f;
  if (engine::Image* icon = _imageBattery.Get()) icon->SetColor(engine::Color(1.0f, g, g, 1.0f));
}

void UIExpSystemHUDPanel::RefreshBattlePower() {
  engine::SceneObject* power = _sceneObjectBattlePower.Get();
  MirelControlActor* self = MirelControlActor::Get();
  // Formatting is skipped while the block or one of its parents is hidden, and without a player
  // actor there is nothing to read.
  if (!power || !power->activeInHierarchy() || !self) return;
  const MirelActorBattlePowerData& data = self->BattlePower();
  // N0 prints a whole number with group separators, such as 12,345.
  if (engine::Text* value = _richTextLabelBattlePowerValue.Get())
    value->SetText(CompositeFormat::Format("{0:N0}", {data.BattlePowerValue()}));
  if (engine::Text* value = _richTextLabelServantBattlePowerValue.Get())
    value->SetText(CompositeFormat::Format("{0:N0}", {data.ServantBattlePowerValue()}));
}
