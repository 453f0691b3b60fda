/*
 * Smooths the frame time in Update and draws it from a GUI callback that is registered only while
 * the component is enabled. The callback captures this, so OnDisable must remove it by the id
 * OnEnable stored.
 */
#include "settings/debug/FPSDisplay.h"

#include <fmt/format.h>

#include "engine/camera/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/GUI.h"

std::string FPSDisplay::Text(float deltaTime) {
  const float fps = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
  return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, fps);
}

// Closes a tenth of the gap each frame: from 0, frames of 0.05 s give 0.005, then 0.0095. Unscaled
// time keeps the time scale out of the reading.
void FPSDisplay::Update() { deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * kSmoothing; }

void FPSDisplay::OnEnable() {
  _guiId = engine::GUI::AddOnGUI(this, [this] { OnGUI(); });
}

void FPSDisplay::OnDisable() {
  engine::GUI::RemoveOnGUI(_guiId);
  _guiId = 0;
}

void FPSDisplay::OnGUI() {
  const int w = engine::Screen::width();
  const int h = engine::Screen::height();
  engine::GUIStyle style;
  style.alignment = engine::TextAnchor::UpperLeft;
  style.fontSize = h * 2 / 100;
  style.textColor = engine::Color(0.0f, 0.0f, 0.5f, 1.0f);
  engine::GUI::Label(engine::Rect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h * 2 / 100)), Text(deltaTime),
                     style);
}
