/*
 * Keeps the latest requested path and a running count in one resettable state, updated by each
 * capture request, which then returns false.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/ResettingState.h"

namespace engine {
namespace {

struct State {
  std::string last;
  int count = 0;
};

State& S() { return ResettingState<State>(); }

}  // namespace

bool ScreenCapture::CaptureScreenshot(std::string_view path) {
  S().last = std::string(path);
  ++S().count;
  return false;
}

const std::string& ScreenCapture::lastPath() { return S().last; }

int ScreenCapture::requestCount() { return S().count; }

}  // namespace engine
