#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One tab of the mission window's tab strip: its active and inactive looks,
// its label, its red dot and, on the guild tab, the lock over it whose
// press tells why the tab is closed (no guild yet, or the guild's missions
// come back after a countdown).
class UIMissionTabItem : public engine::Behaviour {
 public:
  // The guild content (ContentsType.guild).
  static constexpr int kGuildContentsType = 67;
  static constexpr float kTopSeconds = 3.0f;
  static constexpr int kTopLayer = 100;

  // A tab named `name` under `parent`; the guild tab gets its lock.
  static UIMissionTabItem* Build(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                 bool withLock);

  void SetData(const std::string& label);
  void SetSelected(bool selected);
  // The dot shows only on an open tab; a locked tab keeps the dot it had.
  void SetNoti(bool bCompletable);
  void SetLock(bool isActive);
  void SetOnClickListener(std::function<void()> listener) { _onClick = std::move(listener); }
  void OnClickButton();
  void OnClickItemLock();
  bool IsLocked() const { return isLocked; }
  // The countdown text of the guild missions' return, R seconds away:
  // hours and minutes from an hour on, else the minutes (at least 1).
  static std::string GuildMissionNextDayText(float remainSeconds);

  engine::Ref<engine::SceneObject> _activeObj;
  engine::Ref<engine::SceneObject> _inactiveObj;
  engine::Ref<engine::Text> _label;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::SceneObject> _noti;
  engine::Ref<engine::Button> itemTabLock;

 protected:
  void Awake() override;

 private:
  std::function<void()> _onClick;
  bool isLocked = false;
};
