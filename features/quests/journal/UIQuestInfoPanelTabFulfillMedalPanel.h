#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The quest medal stock of the private quest board: the medals held
// against their maximum as a text and a gauge, the medal icon and the time
// left until the next medal. Main thread only.
class UIQuestInfoPanelTabFulfillMedalPanel : public engine::Behaviour {
 public:
  static constexpr int kQuestMedalItemKey = 109;

  // A new panel's parts under `parent`.
  static UIQuestInfoPanelTabFulfillMedalPanel* Build(engine::Transform* parent);

  void Refresh();
  // Shows maxTime - time seconds as hours (of the day), minutes and seconds.
  void SetMedalWaitTime(float time, float maxTime);
  // "hh:mm:ss" of whole seconds; whole days are not shown, less than none reads 00:00:00.
  static std::string FormatWaitTime(double seconds);

  engine::Ref<engine::Text> _TextMedalState;
  engine::Ref<engine::Image> _ImageGaugeMask;
  engine::Ref<engine::Image> _ImageGauge;
  engine::Ref<engine::Text> _TextGaugeAmount;
  engine::Ref<engine::Image> _ImageMedalIcon;
  engine::Ref<engine::SceneObject> _PanelWait;
  engine::Ref<engine::Text> _TextWaitTime;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
