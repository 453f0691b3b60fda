#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/hud/target/UIBuffIcon.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

// The buff icon of a highlight row: a plain buff icon with a gauge over it
// that empties as the buff's time runs out.
class UIBuffHighLightIcon : public UIBuffIcon {
 public:
  UIBuffHighLightIcon();

  // Builds the icon's parts and its gauge under `root` and puts the icon on it.
  static UIBuffHighLightIcon* BuildTemplate(engine::SceneObject& root);

  // ---- parts ----
  engine::Ref<engine::Image> gageImg;

  // The time shown, and the gauge's run from full to empty over `time_out`.
  void SetTimeOutValue(float time_out) override;

  const std::string& CoolTimerHash() const { return _coolTimerHash; }

 protected:
  void OnDestroy() override;

 private:
  void SetGauge(float fill);

  std::string _coolTimerHash;
};
