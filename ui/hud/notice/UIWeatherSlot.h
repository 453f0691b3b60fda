#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

// One weather icon of the forecast strip: active (the weather now) or
// inactive (dimmed, the "_disable" icon).
class UIWeatherSlot : public engine::Behaviour {
 public:
  static constexpr const char* DEFAULT_PATH = "UI/Mirel/Ingame/{0}.png";
  static constexpr engine::Color kActiveColor{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::Color kInactiveColor{1.0f, 1.0f, 1.0f, 0.23529412f};

  static UIWeatherSlot* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Image> _iconImage;

  void SetIcon(int id, bool isActive);
  void SetSlot(int id, bool isActive) { SetIcon(id, isActive); }
  static std::string GetWeatherIconPath(int id, bool isActive);

  int WeatherId() const { return _id; }
  bool IsActiveIcon() const { return _isActive; }

 private:
  int _id = -1;
  bool _isActive = false;
};
