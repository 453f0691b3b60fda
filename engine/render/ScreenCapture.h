#pragma once

#include <string>
#include <string_view>

namespace engine {

// Screen captures as the headless engine takes them: it has no image to
// write, so a request writes nothing and says so; the latest path and the
// number of requests are kept for whoever asks (Engine::Reset clears them).
class ScreenCapture {
 public:
  // False: nothing was written.
  static bool CaptureScreenshot(std::string_view path);
  static const std::string& lastPath();
  static int requestCount();
};

}  // namespace engine
