/*
 * Builds the potion quick-slot bar in code, from its root down to the parts of a slot, and returns
 * the bar component. Build creates the root switched off, adds viewport, pager and content, then
 * has BuildSlot fill the pages through BuildFaces and BuildEffects. The created parts are stored
 * straight in fields of the slot, pager and bar, so these must be set before the root is switched
 * on as the last step.
 */
#include "combat/ui/potion/MirelUseItemSlotTemplate.h"

#include <string>

#include "combat/ui/potion/MirelUseItemSlot.h"
#include "combat/ui/potion/UIUseItemSlotItem.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UIScrollSnapPager.h"
#include "ui/framework/tween/TweenerMoveUI.h"

namespace {

using engine::Vector2;
constexpr float kSize = MirelUseItemSlotTemplate::kSlotSize;
constexpr float kLabelFontSize = 20.0f;  // within the labels' 24 units
constexpr engine::Color kCoolShade{0.0f, 0.0f, 0.0f, 0.6f};

// Returns its argument, so a part can be created and switched off in one expression.
engine::SceneObject* Hidden(engine::SceneObject* o) {
  o->SetActive(false);
  return o;
}

// The particle system sits on a child; the slot holds the outer object and shows the effect by
// switching that one on.
engine::SceneObject* Effect(const std::string& name, engine::Transform* parent) {
  engine::SceneObject* o = UiParts::Rect(parent, name, {kSize, kSize}, {0, 0});
  engine::SceneObject::CreateWith<engine::RectTransform>("fx", o->transform())->AddComponent<engine::ParticleSystem>();
  return Hidden(o);
}

// Only the empty face starts visible. Icon and count hang below the filled face and vanish with
// it; the cool time, its text and the marks are children of the slot and are hidden one by one.
void BuildFaces(UIUseItemSlotItem& slot, engine::Transform* t) {
  slot._emptyFace = UiParts::Rect(t, "Empty", {kSize, kSize}, {0, 0});
  engine::SceneObject* filled = Hidden(UiParts::Rect(t, "Filled", {kSize, kSize}, {0, 0}));
  slot._filledFace = filled;
  slot._itemIcon = UiParts::WithoutTouches(UiParts::Image(filled->transform(), "Icon", {kSize - 8, kSize - 8}, {0, 0}));
  slot._countText =
      UiParts::WithoutTouches(UiParts::RichLabel(filled->transform(), "Count", {kSize, 24}, {0, -28}, kLabelFontSize));
  engine::Image* cool = UiParts::WithoutTouches(UiParts::Image(t, "CoolTime", {kSize, kSize}, {0, 0}));
  // With this type the fill amount cuts the shade: 0.6 leaves 60 % of it, 0 nothing.
  cool->SetType(engine::Image::Type::Filled);
  cool->SetColor(kCoolShade);  // darkens the icon under the time that is left
  cool->SetFillAmount(0.0f);
  Hidden(cool->sceneObject());
  slot._coolTimeImg = cool;
  slot._coolTimeText =
      UiParts::WithoutTouches(UiParts::RichLabel(t, "CoolTimeText", {kSize, 24}, {0, 0}, kLabelFontSize));
  Hidden(slot._coolTimeText->sceneObject());
  slot._autoMark = UiParts::WithoutTouches(UiParts::Image(t, "Auto", {20, 20}, {-28, 28}));
  Hidden(slot._autoMark->sceneObject());
  slot._equipMark = UiParts::WithoutTouches(UiParts::Image(t, "Equip", {20, 20}, {28, 28}));
  Hidden(slot._equipMark->sceneObject());
}

void BuildEffects(UIUseItemSlotItem& slot, engine::Transform* t) {
  engine::SceneObject* layer = UiParts::Rect(t, "Effects", {kSize, kSize}, {0, 0});
  auto* canvas = layer->AddComponent<engine::Canvas>();
  // One canvas with its own sorting carries the four effects, so their draw order is set in one
  // place.
  canvas->SetOverrideSorting(true);
  slot._effectCanvas = canvas;
  slot._coolTimeReadyEffect = Effect("CoolTimeReady", layer->transform());
  slot._itemUseEffect = Effect("ItemUse", layer->transform());
  slot._potionUseEffect = Effect("PotionUse", layer->transform());
  slot._equipEffect = Effect("EquipEffect", layer->transform());
}

UIUseItemSlotItem* BuildSlot(engine::Transform* content, int index, engine::Transform* origin,
                             engine::Transform* target) {
  const float step = kSize + MirelUseItemSlotTemplate::kSlotGap;
  engine::RectTransform* frame = engine::RectTransform::Of(
      UiParts::Rect(content, "UseItemSlot" + std::to_string(index + 1), {kSize, kSize}, {0, 0}));
  // Placed from the content's left edge, page after page.
  frame->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  // With a step of 85, slot 0 is centred at 42.5 and slot 4 at 382.5, which is 42.5 into the
  // second page of width 340.
  frame->SetAnchoredPosition({step * (static_cast<float>(index) + 0.5f), 0.0f});
  // The images and labels of the faces let touches through, so this one catches the taps and drags
  // of the slot.
  UiParts::Image(frame, "Hit", {kSize, kSize}, {0, 0});
  auto* slot = frame->sceneObject()->AddComponent<UIUseItemSlotItem>();
  BuildFaces(*slot, frame);
  BuildEffects(*slot, frame);
  // Reaches 42 units from the slot's centre, 2 past its edge but 3 short of the next slot.
  engine::Image* del = UiParts::Image(frame, "DeleteButton", {24, 24}, {30, -30});
  slot->_deleteBtn = del->sceneObject()->AddComponent<engine::Button>();
  Hidden(del->sceneObject());
  slot->_autoOriginMark = origin;
  slot->_autoTargetMark = target;
  return slot;
}

}  // namespace

MirelUseItemSlot* MirelUseItemSlotTemplate::Build(engine::Transform* parent, float x, float y) {
  const float width = PageWidth();
  engine::RectTransform* root = engine::RectTransform::Of(UiParts::Rect(parent, "UseItemSlot", {width, kSize}, {x, y}));
  engine::SceneObject* o = root->sceneObject();
  // Built inactive: the components wake with their references set.
  o->SetActive(false);
  o->AddComponent<engine::CanvasGroup>();
  auto* tween = o->AddComponent<TweenerMoveUI>();
  tween->isAutoPlay_ = false;
  tween->from_ = {x, y, 0.0f};
  tween->to_ = {x, y, 0.0f};
  tween->SetEnabled(false);
  // At 110 high the mask leaves 15 units above and below the slots, enough for the delete button's
  // overhang.
  engine::RectTransform* viewport =
      engine::RectTransform::Of(UiParts::Rect(root, "Viewport", {width, kSize + 30}, {0, 0}));
  viewport->sceneObject()->AddComponent<engine::RectMask2D>();
  auto* pager = viewport->sceneObject()->AddComponent<UIScrollSnapPager>();
  engine::RectTransform* content =
      engine::RectTransform::Of(UiParts::Rect(viewport, "Content", {width * kPages, kSize}, {-width / 2, 0}));
  // Makes the content's position that of its left edge, from which the slots are placed.
  content->SetPivot({0.0f, 0.5f});
  pager->_content = content;
  pager->_pageWidth = width;
  pager->_pageCount = kPages;
  auto* bar = o->AddComponent<MirelUseItemSlot>();
  bar->_pager = pager;
  bar->_positionTween = tween;
  bar->_canvasGroup = o->GetComponent<engine::CanvasGroup>();
  bar->_slotContainer = content;
  // Both marks are shared by all slots and hang on the root, so they stay put while the content
  // scrolls.
  engine::Transform* origin = engine::RectTransform::Of(UiParts::Rect(root, "AutoOriginMark", {1, 1}, {0, 0}));
  engine::Transform* target = engine::RectTransform::Of(UiParts::Rect(root, "AutoTargetMark", {1, 1}, {0, 12}));
  // Creation order becomes child order and so the slot number: i = 0 is slot 1001, i = 7 is slot
  // 1008.
  for (int i = 0; i < kPages * kSlotsPerPage; ++i) BuildSlot(content, i, origin, target);
  o->SetActive(true);
  return bar;
}
