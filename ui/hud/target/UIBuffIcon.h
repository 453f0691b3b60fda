#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/MirelPlayerOpposition.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

// One icon of a buff row: the buff's sprite, a stack counter, the server's
// effect counter and the remaining time, which counts down on the shared
// realtime clock and blinks the icon in its last three seconds.
class UIBuffIcon : public engine::Behaviour {
 public:
  using DetailCallback = std::function<void(int tabIndex)>;

  static constexpr float kTwinkleTime = 3.0f;

  // Builds the icon's parts under `root` and puts the icon on it.
  static UIBuffIcon* BuildTemplate(engine::SceneObject& root);

  // ---- parts ----
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> count_text;
  engine::Ref<engine::SceneObject> countObj;
  engine::Ref<engine::Text> countBuffText;
  engine::Ref<engine::Button> acClickViewBuffIconToolTipBtn;

  void Reset();
  void SetIcon(const std::string& iconName);
  void SetCount(int count);
  void SetBuffEffectCount(int count);
  void SetBuffKey(int key);
  virtual void SetTimeOutValue(float time_out);
  void SetOpposition(MirelPlayerOpposition opposition) { _opposition = opposition; }
  void SetOwnerID(std::int64_t id) { _ownerID = id; }
  void SetClickViewBuffIconToolTipBtn(bool enabled);
  void SetDetailCallback(DetailCallback callback) { _OnShowBuffDetailWnd = std::move(callback); }
  // The icon shown inside the tooltip.
  void SetInToolTip() { _inToolTip = true; }

  // The tap: with a detail callback, the tab of the buff's kind; without
  // one, the tooltip under this icon.
  void OnClick();

  int BuffKey() const { return _buffKey; }
  int BuffCount() const { return _buffCount; }
  float ShowTimeout() const { return _show_timeout; }
  const std::string& IconName() const { return _iconName; }
  MirelPlayerOpposition Opposition() const { return _opposition; }
  std::int64_t OwnerID() const { return _ownerID; }

 protected:
  // Lays the icon's parts out under `root` for `item`; answers the icon
  // image's object.
  static engine::SceneObject* BuildParts(UIBuffIcon& item, engine::SceneObject& root);

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OpenToolTip();
  void SetIconAlpha(float alpha);
  void ReleaseSprite();

  int _buffKey = 0;
  int _buffCount = 1;
  float _show_timeout = 0.0f;
  float _show_timeout_realTime = 0.0f;
  MirelPlayerOpposition _opposition = MirelPlayerOpposition::None;
  DetailCallback _OnShowBuffDetailWnd;
  std::int64_t _ownerID = -1;
  std::string _iconName;
  bool _inToolTip = false;
};
