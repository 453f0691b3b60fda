#include "combat/ui/potion/MirelUseItemSlotTemplate.h"

#include <string>

#include "combat/ui/potion/MirelUseItemSlot.h"
#include "ui/widgets/controls/UIScrollSnapPager.h"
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
#include "ui/widgets/tween/TweenerMoveUI.h"

namespace {

using engine::Vector2;
constexpr float kSize = MirelUseItemSlotTemplate::kSlotSize;
constexpr float kLabelFontSize = 20.0f;
constexpr engine::Color kCoolShade{0.0f, 0.0f, 0.0f, 0.6f};

engine::RectTransform* Frame(const std::string& name, engine::Transform* parent, Vector2 centre, Vector2 size) {
  engine::SceneObject* o = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  engine::RectTransform* rt = engine::RectTransform::Of(o);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(centre);
  return rt;
}

engine::Image* Picture(const std::string& name, engine::Transform* parent, Vector2 centre, Vector2 size,
                       bool hits = false) {
  engine::Image* image = Frame(name, parent, centre, size)->sceneObject()->AddComponent<engine::Image>();
  image->SetRaycastTarget(hits);
  return image;
}

engine::RichTextLabel* Label(const std::string& name, engine::Transform* parent, Vector2 centre) {
  auto* label = Frame(name, parent, centre, {kSize, 24})->sceneObject()->AddComponent<engine::RichTextLabel>();
  label->SetFontSize(kLabelFontSize);  // within the label's 24 units
  label->SetRaycastTarget(false);
  return label;
}

engine::SceneObject* Hidden(engine::SceneObject* o) {
  o->SetActive(false);
  return o;
}

engine::SceneObject* Effect(const std::string& name, engine::Transform* parent) {
  engine::SceneObject* o = Frame(name, parent, {}, {kSize, kSize})->sceneObject();
  engine::SceneObject::CreateWith<engine::RectTransform>("fx", o->transform())->AddComponent<engine::ParticleSystem>();
  return Hidden(o);
}

void BuildFaces(UIUseItemSlotItem& slot, engine::Transform* t) {
  slot._emptyFace = Frame("Empty", t, {}, {kSize, kSize})->sceneObject();
  engine::SceneObject* filled = Hidden(Frame("Filled", t, {}, {kSize, kSize})->sceneObject());
  slot._filledFace = filled;
  slot._itemIcon = Picture("Icon", filled->transform(), {}, {kSize - 8, kSize - 8});
  slot._countText = Label("Count", filled->transform(), {0, -28});
  engine::Image* cool = Picture("CoolTime", t, {}, {kSize, kSize});
  cool->SetType(engine::Image::Type::Filled);
  cool->SetColor(kCoolShade);  // darkens the icon under the time that is left
  cool->SetFillAmount(0.0f);
  Hidden(cool->sceneObject());
  slot._coolTimeImg = cool;
  slot._coolTimeText = Label("CoolTimeText", t, {});
  Hidden(slot._coolTimeText->sceneObject());
  slot._autoMark = Picture("Auto", t, {-28, 28}, {20, 20});
  Hidden(slot._autoMark->sceneObject());
  slot._equipMark = Picture("Equip", t, {28, 28}, {20, 20});
  Hidden(slot._equipMark->sceneObject());
}

void BuildEffects(UIUseItemSlotItem& slot, engine::Transform* t) {
  engine::SceneObject* layer = Frame("Effects", t, {}, {kSize, kSize})->sceneObject();
  auto* canvas = layer->AddComponent<engine::Canvas>();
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
  engine::RectTransform* frame = Frame("UseItemSlot" + std::to_string(index + 1), content, {}, {kSize, kSize});
  // Placed from the content's left edge, page after page.
  frame->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  frame->SetAnchoredPosition({step * (static_cast<float>(index) + 0.5f), 0.0f});
  Picture("Hit", frame, {}, {kSize, kSize}, true);
  auto* slot = frame->sceneObject()->AddComponent<UIUseItemSlotItem>();
  BuildFaces(*slot, frame);
  BuildEffects(*slot, frame);
  engine::Image* del = Picture("DeleteButton", frame, {30, -30}, {24, 24}, true);
  slot->_deleteBtn = del->sceneObject()->AddComponent<engine::Button>();
  Hidden(del->sceneObject());
  slot->_autoOriginMark = origin;
  slot->_autoTargetMark = target;
  return slot;
}

}  // namespace

MirelUseItemSlot* MirelUseItemSlotTemplate::Build(engine::Transform* parent, float x, float y) {
  const float width = PageWidth();
  engine::RectTransform* root = Frame("UseItemSlot", parent, {x, y}, {width, kSize});
  engine::SceneObject* o = root->sceneObject();
  // Built inactive: the components wake with their references set.
  o->SetActive(false);
  o->AddComponent<engine::CanvasGroup>();
  auto* tween = o->AddComponent<TweenerMoveUI>();
  tween->isAutoPlay_ = false;
  tween->from_ = {x, y, 0.0f};
  tween->to_ = {x, y, 0.0f};
  tween->SetEnabled(false);
  engine::RectTransform* viewport = Frame("Viewport", root, {}, {width, kSize + 30});
  viewport->sceneObject()->AddComponent<engine::RectMask2D>();
  auto* pager = viewport->sceneObject()->AddComponent<UIScrollSnapPager>();
  engine::RectTransform* content = Frame("Content", viewport, {-width / 2, 0}, {width * kPages, kSize});
  content->SetPivot({0.0f, 0.5f});
  pager->_content = content;
  pager->_pageWidth = width;
  pager->_pageCount = kPages;
  auto* bar = o->AddComponent<MirelUseItemSlot>();
  bar->_pager = pager;
  bar->_positionTween = tween;
  bar->_canvasGroup = o->GetComponent<engine::CanvasGroup>();
  bar->_slotContainer = content;
  engine::Transform* origin = Frame("AutoOriginMark", root, {0, 0}, {1, 1});
  engine::Transform* target = Frame("AutoTargetMark", root, {0, 12}, {1, 1});
  for (int i = 0; i < kPages * kSlotsPerPage; ++i) BuildSlot(content, i, origin, target);
  o->SetActive(true);
  return bar;
}
