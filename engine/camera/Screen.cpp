/*
 * Keeps the screen's size, orientation, safe area, dpi and rotation settings as plain values in
 * one process-wide record. Setters of size, orientation, safe area and dpi write first and then
 * call the listeners, which therefore read the new values. Rotation flags and the sleep timeout
 * change without a call. Each stored change also makes sure that the reset handler is installed.
 */
#include "engine/camera/Screen.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct ScreenState {
  int width = 1920;
  int height = 1080;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  bool customSafeArea = false;
  Rect safeArea;
  float dpi = 96.0f;
  bool portrait = true;
  bool portraitUpsideDown = true;
  bool landscapeLeft = true;
  bool landscapeRight = true;
  int sleepTimeout = Screen::kSystemSetting;
};

// Built on first use, so it works even when called during static initialisation.
ScreenState& S() {
  static ScreenState state;
  return state;
}

std::vector<std::function<void()>>& Listeners() {
  static std::vector<std::function<void()>> listeners;
  return listeners;
}

// A changed screen goes back to its defaults on the next Engine::Reset.
void EnsureResetHandler() {
  // The static's initialiser runs once, so repeated changes add a single handler.
  static const bool installed = [] {
    Engine::AddResetHandler([] { Screen::ResetDefaults(); });
    return true;
  }();
  (void)installed;
}

void SetFlag(bool ScreenState::*flag, bool value) {
  EnsureResetHandler();
  S().*flag = value;
}

// A listener must not add another one from here: growing the vector would invalidate this loop.
void Changed() {
  EnsureResetHandler();
  for (const auto& listener : Listeners()) listener();
}

}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }

void Screen::SetResolution(int width, int height) {
  // A refused size leaves the old one in place and calls no listener.
  if (width < 1 || height < 1) {
    Log::Error("ui", "Screen::SetResolution({}, {}) refused: sizes must be at least 1", width, height);
    return;
  }
  S().width = width;
  S().height = height;
  Changed();
}

ScreenOrientation Screen::orientation() { return S().orientation; }

void Screen::SetOrientation(ScreenOrientation orientation) {
  S().orientation = orientation;
  Changed();
}

Rect Screen::safeArea() {
  const ScreenState& s = S();
  // A custom area stays as set when the resolution changes; the default one is worked out from the
  // current size.
  if (s.customSafeArea) return s.safeArea;
  return Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
}

void Screen::SetSafeArea(const Rect& area) {
  S().customSafeArea = true;
  S().safeArea = area;
  Changed();
}

void Screen::ClearSafeArea() {
  S().customSafeArea = false;
  Changed();
}

float Screen::dpi() { return S().dpi; }

void Screen::SetDpi(float dpi) {
  S().dpi = dpi;
  Changed();
}

bool Screen::autorotateToPortrait() { return S().portrait; }
bool Screen::autorotateToPortraitUpsideDown() { return S().portraitUpsideDown; }
bool Screen::autorotateToLandscapeLeft() { return S().landscapeLeft; }
bool Screen::autorotateToLandscapeRight() { return S().landscapeRight; }
void Screen::SetAutorotateToPortrait(bool allowed) { SetFlag(&ScreenState::portrait, allowed); }
void Screen::SetAutorotateToPortraitUpsideDown(bool allowed) { SetFlag(&ScreenState::portraitUpsideDown, allowed); }
void Screen::SetAutorotateToLandscapeLeft(bool allowed) { SetFlag(&ScreenState::landscapeLeft, allowed); }
void Screen::SetAutorotateToLandscapeRight(bool allowed) { SetFlag(&ScreenState::landscapeRight, allowed); }

int Screen::sleepTimeout() { return S().sleepTimeout; }

void Screen::SetSleepTimeout(int timeout) {
  EnsureResetHandler();
  S().sleepTimeout = timeout;
}

// Replaces the values without calling listeners, and the listeners stay registered.
void Screen::ResetDefaults() { S() = ScreenState{}; }

// There is no removal, so whatever a listener captures must outlive later changes.
void Screen::AddChangeListener(std::function<void()> listener) { Listeners().push_back(std::move(listener)); }

}  // namespace engine
