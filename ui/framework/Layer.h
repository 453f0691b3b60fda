#pragma once

#include <cstdint>

namespace Core::UI {

// The thirteen fixed layers of the view manager, bottom to top.
enum class Layer : std::int32_t {
  None = 0,
  Ingame = 1,
  Hud = 2,
  PhotoShoot = 3,
  Contents = 4,
  Popup = 5,
  Message = 6,
  Directing = 7,
  Webview = 8,
  NoticeMessage = 9,
  Lodding = 10,
  Tutorial = 11,
  System = 12,
};

constexpr int kLayerCount = 13;

}  // namespace Core::UI
