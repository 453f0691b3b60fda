#pragma once

#include <string>
#include <string_view>

#include "engine/render/soft/RgbaImage.h"

namespace engine {

// Screen captures: a picture of what the engine holds (SoftRenderer) at
// the screen's size, written as a PNG file, with the layout of its UI
// (ScreenLayout) beside it as JSON. The latest path and the number of
// requests are kept for whoever asks (Engine::Reset clears them).
class ScreenCapture {
 public:
  // False (and a log line) when a file could not be written.
  static bool CaptureScreenshot(std::string_view path);
  // The picture of the screen as CaptureScreenshot draws it, at the
  // screen's size (rows from the top), without writing anything.
  static RgbaImage CapturePicture();
  // "shot.png" -> "shot.layout.json"; another name gets the suffix added.
  static std::string LayoutPathOf(std::string_view path);
  static const std::string& lastPath();
  static int requestCount();
};

}  // namespace engine
