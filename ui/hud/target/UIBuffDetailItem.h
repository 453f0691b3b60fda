#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Text;
class Toggle;
class Transform;
}  // namespace engine

struct BuffIconAttribute;
class UIBuffIcon;

// One line of the buff detail window: the buff's icon with its counters,
// its name and sub-name, and its remaining time (or the no-limit marks).
class UIBuffDetailItem : public engine::Behaviour {
 public:
  // A line under `parent` with its parts.
  static engine::SceneObject* Build(engine::Transform* parent);
  // The remaining-time text of `seconds` left.
  static std::string RemainText(int seconds);

  void SetData(const BuffIconAttribute& record, int index);
  void ShowSelectImg(bool show);
  int Index() const { return index; }
  bool IsTimerRunning() const;

  std::vector<engine::Ref<engine::SceneObject>> _infinityImgs;
  std::vector<engine::Ref<engine::Text>> _nameTexts;
  std::vector<engine::Ref<engine::Text>> _nameSubTexts;
  engine::Ref<engine::Text> _remainTimeText;
  engine::Ref<UIBuffIcon> _uiBuffIcon;
  engine::Ref<engine::SceneObject> _selectMark;
  engine::Ref<engine::Toggle> _toggle;
  std::function<void(int index)> onToggleClick;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StartTimer(float remaining);
  void StopTimer();
  void SetRemain(const std::string& text);

  int index = -1;
  std::string buffTimeLimitHash;
};
