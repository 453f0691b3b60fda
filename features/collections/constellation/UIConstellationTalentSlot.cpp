/*
 * Builds a square talent slot from stacked layers and switches them on and off as its content
 * changes. The stored thumbnail path tells whether the slot is filled: SetThumbnail shows or hides
 * the picture and the remove button by it, and SetActiveRemoveBtn refuses to act while it is
 * empty. The lock and the two effects are switched separately, so a caller has to combine them
 * itself. Touches on the slot and on its remove button go to two listeners, which are read at the
 * moment of the click and may be unset.
 */
#include "features/collections/constellation/UIConstellationTalentSlot.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "features/collections/constellation/ConstellationEffect.h"
#include "services/PlatformFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"

namespace {

// Reads the object's own active flag, not its parents', so a layer still counts as shown while the
// whole slot is hidden. A missing object counts as not shown.
bool Shown(const engine::Ref<engine::SceneObject>& object) {
  const engine::SceneObject* o = object.Get();
  return o && o->activeSelf();
}

constexpr float kEquipEffectSeconds = 1.5f;
}  // namespace

UIConstellationTalentSlot* UIConstellationTalentSlot::Build(engine::Transform* parent, engine::Vector2 position) {
  // Slots stand 90 apart: each keeps inside its own place so that no slot's
  // button covers its neighbour's remove button.
  engine::SceneObject* root = UiParts::Rect(parent, "UIConstellationTalentSlot", {86, 86}, position);
  auto* slot = root->AddComponent<UIConstellationTalentSlot>();
  engine::Transform* t = root->transform();
  slot->acSelectBtn =
      UiParts::CaptionButton(t, "SelectBtn", {86, 86}, {0, 0}, UITheme::BlueGreyPanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontBody);
  // The thumbnail is made a child of this mask, so hiding the mask hides the picture with it.
  slot->ThumbMaskImage = UiParts::Panel(t, "ThumbMask", {80, 80}, {0, 0}, UITheme::BlueGreyPanel(0.35f))->sceneObject();
  slot->ThumbnailImage._image =
      UiParts::Panel(slot->ThumbMaskImage->transform(), "Thumbnail", {72, 72}, {0, 0}, UITheme::BlueGreyPanel(0.6f));
  slot->LockIconImage = UiParts::Panel(t, "Lock", {40, 40}, {0, 0}, UITheme::BlueGreyPanel(0.9f))->sceneObject();
  slot->acRemoveBtn =
      UiParts::CaptionButton(t, "RemoveBtn", {26, 26}, {30, 30}, UITheme::BlueGreyPanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontBody);
  slot->effTalentSlotReady =
      UiParts::Panel(t, "ReadyEffect", {96, 96}, {0, 0}, UITheme::BlueGreyPanel(0.95f))->sceneObject();
  // The equiptable mark rides on the ready effect: hiding the effect hides it.
  slot->SlotEquiptableObj = UiParts::Panel(slot->effTalentSlotReady->transform(), "Equiptable", {20, 20}, {0, -40},
                                           UITheme::BlueGreyPanel(0.95f))
                                ->sceneObject();
  slot->effTalentSlotEquip =
      UiParts::Panel(t, "EquipEffect", {96, 96}, {0, 0}, UITheme::BlueGreyPanel(0.9f))->sceneObject();
  // A new slot shows only its select button. The equiptable mark is switched off by itself as
  // well, so showing its parent effect is not enough to bring it up.
  for (auto* o : {slot->ThumbMaskImage.Get(), slot->LockIconImage.Get(), slot->effTalentSlotReady.Get(),
                  slot->SlotEquiptableObj.Get(), slot->effTalentSlotEquip.Get(), slot->acRemoveBtn->sceneObject()}) {
    o->SetActive(false);
  }
  // The thumbnail, the lock and the effects drawn over the slot's button let
  // touches through: a locked slot still tells its lock and a ready slot
  // still takes the picked talent.
  for (engine::SceneObject* over : {slot->ThumbMaskImage.Get(), slot->LockIconImage.Get(),
                                    slot->effTalentSlotReady.Get(), slot->effTalentSlotEquip.Get()}) {
    // The remove button is left out on purpose of this list, as it has to take its own touches.
    // The equiptable mark is covered by the group on its parent, the ready effect.
    over->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  }
  const engine::Ref<UIConstellationTalentSlot> self(slot);
  EngineEventExtensions::AddListener(slot->acSelectBtn.Get(), [self] {
    if (UIConstellationTalentSlot* s = self.Get(); s && s->_onClickListener) s->_onClickListener();
  }, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(slot->acRemoveBtn.Get(), [self] {
    if (UIConstellationTalentSlot* s = self.Get(); s && s->_onClickRemoveListener) s->_onClickRemoveListener();
  }, UISoundType::ButtonClick);
  return slot;
}

// Fills the slot, or empties it when the path is empty. Filling always brings the remove button
// up, so a caller that wants it hidden has to call SetActiveRemoveBtn(false) afterwards, not
// before.
void UIConstellationTalentSlot::SetThumbnail(const std::string& path) {
  _thumbPath = path;
  const bool has = !path.empty();
  UiParts::Show(ThumbMaskImage.Get(), has);
  if (engine::Image* image = ThumbnailImage._image.Get()) image->sceneObject()->SetActive(has);
  if (engine::Button* remove = acRemoveBtn.Get()) remove->sceneObject()->SetActive(has);
  // An empty path starts no load; the picture is simply hidden above.
  if (has) ThumbnailImage.LoadSpriteAsync(path, nullptr);
}

void UIConstellationTalentSlot::SetActiveLockIcon(bool on) { UiParts::Show(LockIconImage.Get(), on); }
bool UIConstellationTalentSlot::IsActiveLockIcon() const { return Shown(LockIconImage); }

// An empty slot ignores the call, so the remove button cannot appear where there is nothing to
// remove. Turning it off needs no handling there, since SetThumbnail has already hidden it.
void UIConstellationTalentSlot::SetActiveRemoveBtn(bool on) {
  if (_thumbPath.empty()) return;
  if (engine::Button* remove = acRemoveBtn.Get()) remove->sceneObject()->SetActive(on);
}

bool UIConstellationTalentSlot::IsShowRemoveButton() const {
  const engine::Button* remove = acRemoveBtn.Get();
  return remove && remove->sceneObject()->activeSelf();
}

// Only starts the effect: passing false does nothing. Hiding goes through ShowSlotReadyEffect with
// no talent picked.
void UIConstellationTalentSlot::SetReadyEffect(bool ready) {
  if (!ready || !effTalentSlotReady) return;
  MirelUtil::ShowParticlePlay(effTalentSlotReady->transform(), 0.0f, false);
  // The mark needs its own call, because Build switched it off separately from the effect it sits
  // on.
  if (engine::SceneObject* equiptable = SlotEquiptableObj.Get())
    MirelUtil::ShowParticlePlay(equiptable->transform(), 0.0f, false);
}

// Only talentPicked decides: true plays the ready effect, false hides it together with the mark on
// it. The first argument has no influence.
void UIConstellationTalentSlot::ShowSlotReadyEffect(bool /*open*/, bool talentPicked) {
  if (talentPicked) {
    SetReadyEffect(true);
    return;
  }
  UiParts::Show(effTalentSlotReady.Get(), false);
}

bool UIConstellationTalentSlot::IsReadyEffectShown() const { return Shown(effTalentSlotReady); }

// Replays the effect with a length of 1.5 seconds and plays the equip sound with it.
void UIConstellationTalentSlot::SetEquipEffect() {
  ConstellationEffect::Replay(this, effTalentSlotEquip.Get(), kEquipEffectSeconds);
  PlatformFace::PlayIfPresent(kEquipSound);
}
bool UIConstellationTalentSlot::IsEquipEffectShown() const { return Shown(effTalentSlotEquip); }

void UIConstellationTalentSlot::OnEnable() {
  if (engine::SceneObject* mask = ThumbMaskImage.Get()) mask->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void UIConstellationTalentSlot::OnDestroy() {
  // The picture is given back before the base class finishes the teardown.
  ThumbnailImage.Release();
  engine::Behaviour::OnDestroy();
}
