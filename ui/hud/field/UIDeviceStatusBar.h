#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/device/Device.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// A status line of the phone's battery and network, refreshed every five
// seconds of fixed steps, with an experience and a housing experience text.
class UIDeviceStatusBar : public engine::Behaviour {
 public:
  static constexpr float _UpdateTerm = 5.0f;

  // The line under `parent`, with the widgets it looks up.
  static UIDeviceStatusBar* Build(engine::Transform* parent);

  void BatteryUpdate();
  void NetworkStatusUpdate();
  void ShowExpValue(bool show);
  void ShowHousingExpValue(bool show);
  void SetEXPText(const std::string& text);
  void SetHousingExpText(const std::string& text);

  engine::Ref<engine::Image> NetwrokImage;
  engine::Ref<engine::Text> NetworkText;
  engine::Ref<engine::Image> BatteryImage;
  engine::Ref<engine::Text> BatteryText;
  engine::Ref<engine::Text> ExpText;
  engine::Ref<engine::Text> HousingExpText;
  float LowBattaryRatio = 0.15f;

 protected:
  void OnEnable() override { _UpdateTime = _UpdateTerm; }
  void FixedUpdate() override;

 private:
  float _UpdateTime = 0.0f;
  // None shown yet: the first refresh always shows.
  bool _batteryShown = false;
  int _CurrentBatteryPercent = 0;
  bool _networkShown = false;
  engine::NetworkReachability _CurrentNetworkType = engine::NetworkReachability::NotReachable;
};
