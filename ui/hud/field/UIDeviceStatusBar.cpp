/*
 * Keeps a line of battery and network state up to date from the fixed step. FixedUpdate gathers
 * time and, once per term, runs both refreshes, each of which writes its widgets only when its
 * reading has changed. The experience texts take no part in this; callers set and show them
 * directly.
 */
#include "ui/hud/field/UIDeviceStatusBar.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/field/DeviceStatusText.h"

UIDeviceStatusBar* UIDeviceStatusBar::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIDeviceStatusBar", {300, 30});
  UIDeviceStatusBar* bar = root->AddComponent<UIDeviceStatusBar>();
  engine::Transform* t = root->transform();
  bar->NetwrokImage = UiParts::Image(t, "NetwrokImage", {30, 30});
  bar->NetworkText = UiParts::Label(t, "NetworkText", {60, 30});
  bar->BatteryImage = UiParts::Image(t, "BatteryImage", {30, 30});
  // SetFillAmount in BatteryUpdate shows as a gauge only on an image of the filled type.
  bar->BatteryImage->SetType(engine::Image::Type::Filled);
  bar->BatteryText = UiParts::Label(t, "BatteryText", {60, 30});
  bar->ExpText = UiParts::Label(t, "ExpText", {80, 30});
  bar->HousingExpText = UiParts::Label(t, "HousingExpText", {80, 30});
  return bar;
}

void UIDeviceStatusBar::FixedUpdate() {
  _UpdateTime += engine::Time::fixedDeltaTime();
  // OnEnable sets the time to a full term, so the first fixed step after enabling refreshes at
  // once instead of five seconds later.
  if (_UpdateTime < _UpdateTerm) return;
  _UpdateTime = 0.0f;
  BatteryUpdate();
  NetworkStatusUpdate();
}

void UIDeviceStatusBar::BatteryUpdate() {
  engine::Text* text = BatteryText.Get();
  if (!text) return;
  const float level = engine::Device::batteryLevel();
  // Rounds down to a whole percent, so 0.149 reads as 14. An unknown level of -1 becomes -100,
  // which no real charge can equal.
  const int percent = static_cast<int>(std::floor(level * 100.0f));
  // The flag lets the first reading through even when it equals the initial 0. Later changes
  // within the same percent leave text, gauge and colour as they are.
  if (_batteryShown && percent == _CurrentBatteryPercent) return;
  _batteryShown = true;
  _CurrentBatteryPercent = percent;
  // A device that cannot tell answers -1: the line says so instead of a full battery.
  text->SetText(DeviceStatusText::BatteryLabel(level));
  engine::Image* image = BatteryImage.Get();
  if (!image) return;
  image->SetFillAmount(level < 0.0f ? 1.0f : level);
  // Both bounds are strict: 0.14 is red, while 0.15 and 0 stay white, as does an unknown level.
  const bool low = level > 0.0f && level < LowBattaryRatio;
  image->SetColor(low ? engine::Color(1, 0, 0, 1) : engine::Color::White());
}

void UIDeviceStatusBar::NetworkStatusUpdate() {
  engine::Text* text = NetworkText.Get();
  if (!text) return;
  const engine::NetworkReachability now = engine::Device::internetReachability();
  if (_networkShown && now == _CurrentNetworkType) return;
  _networkShown = true;
  _CurrentNetworkType = now;
  const char* name = DeviceStatusText::NetworkName(now);
  // A network kind without a name still replaces the old text, so the line does not go on showing
  // the former network.
  text->SetText(name ? name : "???");
}

void UIDeviceStatusBar::ShowExpValue(bool show) {
  if (engine::Text* text = ExpText.Get()) text->sceneObject()->SetActive(show);
}

void UIDeviceStatusBar::ShowHousingExpValue(bool show) {
  if (engine::Text* text = HousingExpText.Get()) text->sceneObject()->SetActive(show);
}

void UIDeviceStatusBar::SetEXPText(const std::string& text) {
  if (engine::Text* label = ExpText.Get()) label->SetText(text);
}

void UIDeviceStatusBar::SetHousingExpText(const std::string& text) {
  if (engine::Text* label = HousingExpText.Get()) label->SetText(text);
}
