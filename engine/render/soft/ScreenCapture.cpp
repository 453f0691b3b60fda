/*
 * Renders the screen through SoftRenderer and stores the picture with a JSON layout next to it. A
 * capture first records its path and count, then renders, writes the PNG and last the layout, so a
 * failed picture write leaves the layout untouched. The path, the count and the font share one
 * resetting state.
 */
#include "engine/render/soft/ScreenCapture.h"

#include <memory>

#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/ResettingState.h"
#include "engine/render/soft/GlyphFont.h"
#include "engine/io/Files.h"
#include "engine/render/soft/PngFile.h"
#include "engine/render/soft/ScreenLayout.h"
#include "engine/render/soft/SoftRenderer.h"

namespace engine {
namespace {

constexpr const char* kTag = "ScreenCapture";

struct State {
  std::string last;
  int count = 0;
  // Loaded at the first capture.
  std::unique_ptr<GlyphFont> font;
};

State& S() { return ResettingState<State>(); }

// The state owns the font, so do not hold this reference across a reset.
GlyphFont& Font() {
  if (!S().font) S().font = std::make_unique<GlyphFont>();
  return *S().font;
}

}  // namespace

bool ScreenCapture::CaptureScreenshot(std::string_view path) {
  S().last = std::string(path);
  ++S().count;
  const RgbaImage picture = SoftRenderer(&Font()).Render(Screen::width(), Screen::height());
  std::string error;
  if (!PngFile::Write(S().last, picture, error)) {
    Log::Warning(kTag, "the screen capture {} was not written: {}", S().last, error);
    return false;
  }
  const std::string layout = LayoutPathOf(S().last);
  // Comes after Render, whose canvas update leaves the layouts current for Of to read.
  if (!Files::WriteAtomic(layout, ScreenLayout::ToJson(ScreenLayout::Of(picture.width(), picture.height())), &error)) {
    Log::Warning(kTag, "the layout {} of the screen capture was not written: {}", layout, error);
    return false;
  }
  return true;
}

RgbaImage ScreenCapture::CapturePicture() { return SoftRenderer(&Font()).Render(Screen::width(), Screen::height()); }

std::string ScreenCapture::LayoutPathOf(std::string_view path) {
  constexpr std::string_view kPng = ".png";
  // The length test must come first: for a name shorter than the suffix the subtraction would wrap
  // and substr would throw.
  if (path.size() >= kPng.size() && path.substr(path.size() - kPng.size()) == kPng) path.remove_suffix(kPng.size());
  return std::string(path) + ".layout.json";
}

const std::string& ScreenCapture::lastPath() { return S().last; }

int ScreenCapture::requestCount() { return S().count; }

}  // namespace engine
