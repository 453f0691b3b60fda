#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "services/ItemCoolTimer.h"
#include "services/ItemsFace.h"

namespace engine {
class Button;
class Canvas;
class Image;
class RichTextLabel;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine

// One slot of the potion quick-slot bar: the use item it shows (icon,
// count, equip and automatic-use marks), its cool-time fill and text, a tap
// that the bar handles, a vertical drag that switches automatic use on
// (up) or off (down), a horizontal drag that pages the bar, and the delete
// button shown while the inventory is open. Its data changes only through
// SetData, that is through the server's use-item pushes.
class UIUseItemSlotItem : public engine::Behaviour,
                          public ItemCoolTimer,
                          public engine::IPointerClickHandler,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
 public:
  using ClickEvent = std::function<void(int slotIndex, const UseItemData* data)>;

  static constexpr float kDragStart = 10.0f;
  static constexpr float kAutoMoveSeconds = 0.15f;
  static constexpr float kFadedAlpha = 0.4f;
  static constexpr const char* kPotionUseSound = "event:/se2d/ui/ui_potion_use";
  static constexpr const char* kPotionReadySound = "event:/se2d/ui/ui_potion_ready";

  // ---- template references ----
  engine::Ref<engine::SceneObject> _filledFace;
  engine::Ref<engine::SceneObject> _emptyFace;
  engine::Ref<engine::Image> _itemIcon;
  engine::Ref<engine::RichTextLabel> _countText;
  engine::Ref<engine::RichTextLabel> _coolTimeText;
  engine::Ref<engine::Image> _coolTimeImg;
  engine::Ref<engine::Image> _autoMark;
  engine::Ref<engine::Image> _equipMark;
  engine::Ref<engine::SceneObject> _coolTimeReadyEffect;
  engine::Ref<engine::SceneObject> _itemUseEffect;
  engine::Ref<engine::SceneObject> _potionUseEffect;
  engine::Ref<engine::SceneObject> _equipEffect;
  engine::Ref<engine::Canvas> _effectCanvas;
  engine::Ref<engine::Button> _deleteBtn;
  engine::Ref<engine::Transform> _autoTargetMark;
  engine::Ref<engine::Transform> _autoOriginMark;

  int SlotIndex = 0;
  ClickEvent OnClickEvent;

  UIUseItemSlotItem();
  ~UIUseItemSlotItem() override;

  const UseItemData* Data() const { return _data ? &*_data : nullptr; }
  // Null empties the slot.
  void SetData(const UseItemData* data);
  void ResetUI();
  void SetAutoUseActive(bool on);
  int AutoUseActive() const { return _autoUseActive; }
  void ShowDeleteBtn(bool value);
  void ShowEquipEffect(bool value);
  void OnClick();
  void OnClickDeleteBtn();
  float RemainCoolTime() const { return _remainCoolTime; }
  // The cool-time text of `remaining` seconds: the minute part above a
  // minute, none below a second, else the second part.
  static std::string CoolTimeText(float remaining);

  // ItemCoolTimer
  bool IsCanPlayCoolTime(const MirelItemCoolTimeData& data) override;
  void PlayCoolTime(float currentTime, float maxTime) override;

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void FollowInvenItem();
  void RefreshEquipMark();
  void ShowItem();
  void SetIcon(const std::string& path, bool faded);
  void ReleaseIcon();
  void StartItemCoolTime();
  void RefreshEffectCanvas();
  void OnCoolTimeTick(float current, float target);
  void OnCoolTimeFinish();
  void EndAutoUseDrag();
  void SendAutoUse(bool on);
  void ResetDrag();

  std::optional<UseItemData> _data;
  std::string _iconPath;
  engine::Ref<engine::Sprite> _iconSprite;
  bool _deleteWish = false;
  bool _isHorizontalSwipe = false;
  bool _verticalDragStarted = false;
  engine::Vector2 _dragAccum;
  bool _autoUseAllowed = false;
  int _autoUseActive = 0;
  std::string _coolTimeHash;
  float _remainCoolTime = 0.0f;
  bool _isPotion = false;
  int _changedItemHandle = 0;
};
