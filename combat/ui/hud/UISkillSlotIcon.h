#pragma once

#include <memory>
#include <string>

#include "combat/ui/hud/UISkillIcon.h"
#include "engine/math/Vector3.h"

namespace engine {
class BaseEventData;
class RichTextLabel;
class UiMaterial;
}  // namespace engine

class GameSkillData;
class IUISkillIconListener;

// A skill slot of the skill HUD: a lock with its open level, a tap that
// selects the slot's skill, and a long press (past the system's limit)
// that selects it once with the icon's position.
class UISkillSlotIcon : public UISkillIcon {
 public:
  // System value of the long-press limit, in milliseconds.
  static constexpr int kLongPressSystemValue = 76;
  static constexpr const char* kGrayscaleMaterial = "gui/uigrayscale.mat";
  // MirelPlayerOpposition.Max: no element.
  static constexpr int kOppositionMax = 6;

  class Context {
   public:
    bool IsSlotOpend = false;
    bool IsIgnoreDisable = false;
    bool IsOpend = false;
    int SkillKey = -1;
    int SkillSlotIndex = 0;
    float _clickTime = 0.0f;
    float PrevClickTime = 0.0f;
    std::shared_ptr<GameSkillData> SkillData;
    int SKillOpposition = kOppositionMax;
  };

  engine::Ref<engine::SceneObject> onSlot;
  engine::Ref<engine::SceneObject> lockSlot;
  engine::Ref<engine::SceneObject> disableSlot;
  engine::Ref<engine::RichTextLabel> lockLevelText;

  UISkillSlotIcon();
  ~UISkillSlotIcon() override;

  void SetListener(IUISkillIconListener* listener) { _listener = listener; }
  void SetData(int key) override;
  void SetLockLabel(bool viewLockLabel);
  void SetOpenLevel(int level);
  void OpenSlot(bool showEffect);
  void OnClickEvent() override;
  void OnValueChanged(int value) override;
  void Reset() override;
  void OnEnableSlot() override;
  void OnDisableSlot() override;

  Context& context() { return _context; }
  const Context& context() const { return _context; }
  float LongPressSeconds() const { return _longPressLimit; }
  bool IsGrayscale() const { return _grayMaterial != nullptr; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnPointerPress(engine::BaseEventData&);
  void OnPointerRelease(engine::BaseEventData&);
  void OnLongPressTimer();
  void ClearGrayscale();

  IUISkillIconListener* _listener = nullptr;
  Context _context;
  bool _onPushTimerActive = false;
  std::string _onPushTimerHashKey;
  float _longPressLimit = 0.0f;
  std::unique_ptr<engine::UiMaterial> _grayMaterial;
  // The loaded grey material asset, handed back when the grey look goes.
  engine::Ref<engine::Object> _grayAsset;
  int _grayRequest = 0;
};
