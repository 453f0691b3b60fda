/*
 * Builds the object tree of an item icon in code and points the fields of a new UIInvenItem at its
 * parts. The root carries the toggle and back image, while the layers hang under a "_root" child
 * laid out for a 100 by 100 cell. Most parts start hidden and are shown later as an item needs
 * them. Rebinding comes last, because the widget is added before its parts exist. A separate
 * function turns an object into a small close button.
 */
#include "ui/widgets/itemicon/UIInvenItemTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/UIItemAttributeFX.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/itemicon/UIItemCoolTime.h"

namespace {

constexpr engine::Color kCellBack{0.16f, 0.19f, 0.26f, 1.0f};
constexpr engine::Color kLockMark{0.45f, 0.47f, 0.52f, 1.0f};

// The whole object is hidden, not just the image, so showing the part means activating its object;
// children stay out of sight with it.
engine::Image* HiddenImage(engine::Transform* parent, const char* name, engine::Vector2 size = {100, 100},
                         engine::Vector2 position = {0, 0}) {
  return UiParts::Hidden(UiParts::Rect(parent, name, size, position))->AddComponent<engine::Image>();
}

engine::RichTextLabel* HiddenLabel(engine::Transform* parent, const char* name, engine::Vector2 size,
                                 engine::Vector2 position, float fontSize) {
  auto* label = UiParts::Hidden(UiParts::Rect(parent, name, size, position))->AddComponent<engine::RichTextLabel>();
  label->SetFontSize(fontSize);
  return label;
}

}  // namespace

// Call it once per object: an existing toggle and back image are reused, but "_root" and the
// widget are added on every call.
UIInvenItem* UIInvenItemTemplate::BuildTemplate(engine::SceneObject& root) {
  // Only the width is tested. A frame with width 0 becomes 100 by 100; one that is 80 wide keeps
  // its size, and the parts below are still laid out for 100.
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root))
    if (frame->sizeDelta().x <= 0.0f) frame->SetSizeDelta({100, 100});
  auto* toggle = root.GetComponent<engine::Toggle>();
  if (!toggle) toggle = root.AddComponent<engine::Toggle>();
  auto* background = root.GetComponent<engine::Image>();
  // A back image that is already there keeps its own colour; the dark slot colour is only for a
  // new one.
  if (!background) {
    // The cell's own back: an empty cell reads as a dark slot.
    background = root.AddComponent<engine::Image>();
    background->SetColor(kCellBack);
  }
  toggle->SetTargetGraphic(background);
  engine::Transform* top = UiParts::Rect(root.transform(), "_root", {100, 100}, {0, 0})->transform();

  auto* widget = root.AddComponent<UIInvenItem>();
  widget->_root = top->sceneObject();
  widget->rarityGradeImg = HiddenImage(top, "rarityGradeImg");
  widget->itemIconImg._image = HiddenImage(top, "itemIconImg", {88, 88});
  widget->itemIconCoverImg = HiddenImage(top, "itemIconCoverImg");
  widget->itemEquipEmptyIconImg._image = HiddenImage(top, "itemEquipEmptyIconImg", {64, 64});
  // Left active because it is just an empty holder with no image of its own.
  widget->enchantEffectParent = UiParts::Rect(top, "enchantEffectParent", {100, 100}, {0, 0})->transform();
  widget->inactiveLayerImg = HiddenImage(top, "inactiveLayerImg");
  widget->overFlowItemLayerBackImg = HiddenImage(top, "overFlowItemLayerBackImg");
  widget->overFlowItemLayerImg = HiddenImage(widget->overFlowItemLayerBackImg->transform(), "overFlowItemLayerImg", {40, 40});
  // Undoes the hiding done by the helper, so that activating the back layer alone shows both
  // images.
  widget->overFlowItemLayerImg->sceneObject()->SetActive(true);
  widget->lockedSlotIcon = UiParts::Hidden(UiParts::Rect(top, "lockedSlotIcon", {40, 40}, {0, 0}));
  widget->lockedSlotIcon->AddComponent<engine::Image>()->SetColor(kLockMark);
  widget->newBadgeImg = HiddenImage(top, "newBadgeImg", {30, 30}, {-35, 35});
  // Shares its corner with the arrow icon below, so the two overlap when both are active.
  widget->itemStatusImg = HiddenImage(top, "itemStatusImg", {30, 30}, {35, 35});
  widget->arrowIconImg = HiddenImage(top, "arrowIconImg", {24, 24}, {35, 35});
  widget->partsDivisionBackImg = HiddenImage(top, "partsDivisionBackImg", {28, 28}, {-36, 36});
  widget->partsDivisionIconImg._image = HiddenImage(top, "partsDivisionIconImg", {28, 28}, {-36, 36});
  widget->attributeIconImg = HiddenImage(top, "attributeIconImg", {26, 26}, {36, -12});
  widget->genderLockMImg._image = HiddenImage(top, "genderLockMImg", {22, 22}, {-38, 0});
  widget->genderLockWImg._image = HiddenImage(top, "genderLockWImg", {22, 22}, {-38, 0});
  // Both lock marks have the same place and size, so one covers the other if both are shown.
  widget->disAsembleLockedIcon = UiParts::Hidden(UiParts::Rect(top, "disAsembleLockedIcon", {24, 24}, {36, 12}));
  widget->disAsembleLockedIcon->AddComponent<engine::Image>();
  widget->disAsembleQuestLockedIcon = UiParts::Hidden(UiParts::Rect(top, "disAsembleQuestLockedIcon", {24, 24}, {36, 12}));
  widget->disAsembleQuestLockedIcon->AddComponent<engine::Image>();
  // The tick image and the selection count are children of this back and are hidden themselves
  // too, so each needs activating besides the back.
  widget->checkIconBackImg = HiddenImage(top, "checkIconBackImg");
  widget->checkIconImg = HiddenImage(widget->checkIconBackImg->transform(), "checkIconImg", {48, 48});
  widget->_richTextLabelSelectCount = HiddenLabel(widget->checkIconBackImg->transform(), "_richTextLabelSelectCount",
                                                {90, 24}, {0, -30}, 20);
  // Stars, levels and counts all sit under this hidden strip. A text inside it is seen only when
  // the strip is active as well, which the enchant preset step decides from level and tier.
  engine::SceneObject* bottom = UiParts::Hidden(UiParts::Rect(top, "bottomInfo", {100, 26}, {0, -37}));
  widget->bottomInfo = bottom;
  widget->starIconImg = HiddenImage(bottom->transform(), "starIconImg", {20, 20}, {-40, 0});
  widget->starLevelText = HiddenLabel(bottom->transform(), "starLevelText", {20, 24}, {-24, 0}, 18);
  widget->elvText = HiddenLabel(bottom->transform(), "elvText", {36, 24}, {2, 0}, 18);
  widget->countText = HiddenLabel(bottom->transform(), "countText", {60, 24}, {20, 0}, 18);
  // Occupies exactly the place of countText, so only one of the two can be read at a time.
  widget->stockCountText = HiddenLabel(bottom->transform(), "stockCountText", {60, 24}, {20, 0}, 18);
  engine::SceneObject* fxRoot = UiParts::Rect(top, "_uiItemAttributeFX", {100, 100}, {0, 0});
  // Each of the four groups gets six hidden images, one for each index from 0 to 5, 24 in all. The
  // images share the name "fx", so only their order under the group tells them apart and must be
  // kept.
  for (const char* name : {"acGlowBackFX", "acBorderFX", "acGlowFX", "acLoopFX"}) {
    engine::SceneObject* effectRoot = UiParts::Rect(fxRoot->transform(), name, {100, 100}, {0, 0});
    for (int attribute = 0; attribute <= 5; ++attribute)
      UiParts::Hidden(UiParts::Rect(effectRoot->transform(), "fx", {100, 100}, {0, 0}))->AddComponent<engine::Image>();
  }
  // Added after the groups and their images, since no field is set on it here and anything it
  // looks up among its children has to exist already.
  widget->_uiItemAttributeFX = fxRoot->AddComponent<UIItemAttributeFX>();
  engine::SceneObject* coolRoot = UiParts::Hidden(UiParts::Rect(top, "_uiItemCoolTime", {100, 100}, {0, 0}));
  auto* coolTime = coolRoot->AddComponent<UIItemCoolTime>();
  engine::Image* fill = coolRoot->AddComponent<engine::Image>();
  // A filled image can be drawn in part, which lets the cover shrink or grow with the cooldown.
  fill->SetType(engine::Image::Type::Filled);
  coolTime->acCoolTimeImg = fill;
  coolTime->acCoolTimeText = HiddenLabel(coolRoot->transform(), "acCoolTimeText", {90, 30}, {0, 0}, 22);
  widget->_uiItemCoolTime = coolTime;
  engine::SceneObject* doubleClick = UiParts::Hidden(UiParts::Rect(top, "doubleClickButton", {90, 30}, {0, -60}));
  doubleClick->AddComponent<engine::Image>();
  widget->doubleClickButton = doubleClick->AddComponent<engine::Button>();
  widget->doubleClickText = HiddenLabel(doubleClick->transform(), "doubleClickText", {90, 30}, {0, 0}, 18);
  // The label is activated inside its hidden button, so the button's object alone decides whether
  // both are seen.
  widget->doubleClickText->sceneObject()->SetActive(true);
  widget->_sceneObjectRedDot = UiParts::Hidden(UiParts::Rect(top, "_sceneObjectRedDot", {16, 16}, {42, 42}));
  widget->_sceneObjectRedDot->AddComponent<engine::Image>();
  // This holder stays active and is the single entry that the template puts in the list.
  widget->_appendUITransforms.push_back(UiParts::Rect(top, "_appendUITransform0", {100, 100}, {0, 0})->transform());

  // The component woke before its parts were set: set up again with them.
  widget->RebindParts();
  return widget;
}

// Sets the object up as a 32 by 32 button. Image and button are added without looking for existing
// ones, so it is meant for an object that has neither. Without a rect transform, size and position
// are skipped but both components are still added.
void UIInvenItemTemplate::BuildCloseButton(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) {
    frame->SetSizeDelta({32, 32});
    frame->SetAnchoredPosition({40, 40});
  }
  root.AddComponent<engine::Image>();
  root.AddComponent<engine::Button>();
}
