/*
 * Fills a skill slot from a skill key and turns presses on it into calls to the listener. SetData
 * loads the row, the thumbnail and the level label and opens the slot; SetLockLabel lays the lock
 * and a grey material over it. A pointer press starts a timer: if it runs out, the long press
 * selects the skill and the click that follows does not select it again; if the pointer is
 * released first, the click selects it in play mode. _context holds the slot's state until Reset
 * replaces it whole.
 */
#include "combat/ui/hud/UISkillSlotIcon.h"

#include "core/MirelClock.h"
#include "services/AssetsFace.h"
#include "combat/ui/hud/IUISkillIconListener.h"
#include "combat/ui/hud/UISkillSlotEffect.h"
#include "core/MirelHelper.h"
#include "data/rows/GameSkillData.h"
#include "data/rows/GameSkillSPControlData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/UiMaterial.h"
#include "services/ClientCoreFace.h"
#include "services/ContentRowsFace.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"
#include "util/ResourcePathExtensions.h"

namespace {

void UISkillSlotIconSetShown(engine::SceneObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

bool IsShown(const engine::SceneObject* o) { return o && o->activeSelf(); }

float ClientClock() { return MirelClock::RealtimeSinceStartup(); }

}  // namespace

UISkillSlotIcon::UISkillSlotIcon() : _onPushTimerHashKey(MirelUtil::GetGuidHashString()) {}
// Defined here because the header only declares UiMaterial, and unique_ptr needs the complete type
// to delete it.
UISkillSlotIcon::~UISkillSlotIcon() = default;

void UISkillSlotIcon::Awake() {
  UISkillIcon::Awake();
  // Milliseconds to seconds: a value of 500 becomes 0.5.
  _longPressLimit = static_cast<float>(ContentRowsFace::Get().GetValueById(kLongPressSystemValue)) * 0.001f;
  engine::Button* button = skillButton.Get();
  if (!button) return;
  engine::SceneObject* object = button->sceneObject();
  engine::EventTrigger* trigger = object->GetComponent<engine::EventTrigger>();
  if (!trigger) trigger = object->AddComponent<engine::EventTrigger>();
  trigger->Add(engine::EventTriggerType::PointerDown).Add(this, &UISkillSlotIcon::OnPointerPress);
  trigger->Add(engine::EventTriggerType::PointerUp).Add(this, &UISkillSlotIcon::OnPointerRelease);
}

void UISkillSlotIcon::OnDestroy() {
  UISkillIcon::OnDestroy();
  MirelTimerEvent::Stop(_onPushTimerHashKey, false);
  ClearGrayscale();
}

void UISkillSlotIcon::SetData(int key) {
  if (key == _context.SkillKey) return;
  _context.SkillKey = key;
  _context.SkillData = GameSkillData::Find(key);
  const GameSkillData* row = _context.SkillData.get();
  _context.SKillOpposition = row ? MirelHelper::GetOpposition(row->Attribute.IsNull() ? nullptr : &row->Attribute.str())
                                 : kOppositionMax;
  if (engine::RichTextLabel* label = lockLevelText.Get()) {
    if (GameSkillSPControlData::Ptr sp = GameSkillSPControlData::Find(key, 1)) {
      label->SetText("Lv." + std::to_string(sp->skillRequireLv));
      label->sceneObject()->SetActive(true);
      // The row goes back by move, so sp must not be read after this.
      GameSkillSPControlData::RELEASE(std::move(sp));
    } else {
      label->SetText("");
      label->sceneObject()->SetActive(false);
    }
  }
  if (row) SetThumbnailSprite(ResourcePathExtensions::GetSkillThumbnailPath(*row));
  // A new key starts unlocked, so a caller that wants the lock sets it after SetData.
  SetLockLabel(false);
  _context.IsSlotOpend = true;
  _context.IsIgnoreDisable = row && row->skBlock_ignoreCheck == 1;
}

void UISkillSlotIcon::SetLockLabel(bool viewLockLabel) {
  UISkillSlotIconSetShown(lockSlot.Get(), viewLockLabel);
  _context.IsOpend = !viewLockLabel;
  // Runs on locking too, so a second lock gives back the first asset before it asks for another.
  ClearGrayscale();
  if (!viewLockLabel) return;
  const int request = ++_grayRequest;
  engine::Ref<UISkillSlotIcon> self(this);
  AssetsFace::Get().LoadAssetAsync(
      GetInstanceID(), kGrayscaleMaterial, [self, request](engine::Object* asset) {
        if (!asset) return;
        UISkillSlotIcon* icon = self.Get();
        engine::Image* thumb = icon ? icon->skilThumnailImg.Get() : nullptr;
        // An answer nobody waits for any more goes straight back.
        if (!thumb || request != icon->_grayRequest || icon->_context.IsOpend) {
          AssetsFace::Get().ReleaseAsset(asset);
          return;
        }
        icon->_grayAsset = asset;
        // The icon owns the material and the image gets a bare pointer, which is why
        // ClearGrayscale detaches it before the reset.
        icon->_grayMaterial = engine::UiMaterial::Create(kGrayscaleMaterial);
        thumb->SetMaterial(icon->_grayMaterial.get());
      });
}

void UISkillSlotIcon::ClearGrayscale() {
  ++_grayRequest;
  if (engine::Image* thumb = skilThumnailImg.Get()) thumb->SetMaterial(nullptr);
  _grayMaterial.reset();
  if (engine::Object* asset = _grayAsset.Get()) AssetsFace::Get().ReleaseAsset(asset);
  _grayAsset = nullptr;
}

void UISkillSlotIcon::SetOpenLevel(int level) {
  if (engine::RichTextLabel* label = lockLevelText.Get()) label->SetText("lv." + std::to_string(level));
}

void UISkillSlotIcon::OpenSlot(bool showEffect) {
  if (_context.IsSlotOpend) return;
  SetLockLabel(false);
  if (showEffect) {
    if (UISkillSlotEffect* effect = SlotEffect()) effect->PlayUnLockSkillSlotEffect();
  }
  // Opening the lock does not lift a disabled state: the button stays off while disableSlot is
  // shown.
  if (engine::Button* button = skillButton.Get()) button->SetInteractable(!IsShown(disableSlot.Get()));
  _context.IsSlotOpend = true;
}

void UISkillSlotIcon::OnPointerPress(engine::BaseEventData&) {
  MirelTimerEvent::Stop(_onPushTimerHashKey, false);
  _onPushTimerActive = false;
  engine::Ref<UISkillSlotIcon> self(this);
  // The small addition lets the timer end just past the limit: 0.5 becomes 0.51 seconds.
  MirelTimerEvent::Play(this, _onPushTimerHashKey, 0.0f, _longPressLimit + 0.01f, nullptr,
                        MirelTimerEvent::FinishEvent([self] {
                          if (UISkillSlotIcon* icon = self.Get()) icon->OnLongPressTimer();
                        }));
  _context.PrevClickTime = ClientClock();
}

// Letting go early stops the timer without its finish step, so no long press is reported.
void UISkillSlotIcon::OnPointerRelease(engine::BaseEventData&) { MirelTimerEvent::Stop(_onPushTimerHashKey, false); }

void UISkillSlotIcon::OnLongPressTimer() {
  // Tells OnValueChanged that this press has already selected the skill.
  _onPushTimerActive = true;
  _context._clickTime = 1.0f;
  if (_listener) _listener->OnSkillSelected(true, _context.SkillKey, transform()->position());
}

void UISkillSlotIcon::OnClickEvent() {
  if (_context.SkillKey == -1 && !IsShown(lockSlot.Get())) {
    // An empty, open slot leads to the skill setting screen.
    if (_listener) _listener->OnEmptySlotClicked(_context.SkillSlotIndex);
    return;
  }
  _context.PrevClickTime = ClientClock();
  _context._clickTime = 0.0f;
  OnValueChanged(1);
}

void UISkillSlotIcon::OnValueChanged(int value) {
  if (ClientCoreFace::Get().CurGameMode() != MirelGameMode::Play) return;
  MirelTimerEvent::Stop(_onPushTimerHashKey, false);
  // A click after a long press selects nothing and just clears the flag, so the next tap counts
  // again.
  if (!_onPushTimerActive) {
    _context._clickTime = _context.PrevClickTime == 0.0f ? 0.0f : ClientClock() - _context.PrevClickTime;
    if (_listener) _listener->OnSkillSelected(value != 0, _context.SkillKey, engine::Vector3());
  }
  _onPushTimerActive = false;
}

void UISkillSlotIcon::Reset() {
  // SkillKey falls back to -1, so SetData with the same skill afterwards runs in full instead of
  // returning early.
  _context = Context();
  UISkillIcon::Reset();
}

void UISkillSlotIcon::OnEnableSlot() {
  UISkillIcon::OnEnableSlot();
  UISkillSlotIconSetShown(disableSlot.Get(), false);
}

void UISkillSlotIcon::OnDisableSlot() {
  // Neither the button nor the overlay changes for a skill whose row sets skBlock_ignoreCheck to
  // 1.
  if (_context.IsIgnoreDisable) return;
  UISkillIcon::OnDisableSlot();
  UISkillSlotIconSetShown(disableSlot.Get(), true);
}
