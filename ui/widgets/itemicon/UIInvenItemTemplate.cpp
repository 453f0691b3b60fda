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
#include "ui/widgets/itemicon/UIItemAttributeFX.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/itemicon/UIItemCoolTime.h"

namespace {

constexpr engine::Color kCellBack{0.16f, 0.19f, 0.26f, 1.0f};
constexpr engine::Color kLockMark{0.45f, 0.47f, 0.52f, 1.0f};

engine::SceneObject* Part(engine::Transform* parent, const char* name, engine::Vector2 size, engine::Vector2 position,
                          bool active) {
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  engine::RectTransform* rect = engine::RectTransform::Of(object);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  object->SetActive(active);
  return object;
}

engine::Image* ImagePart(engine::Transform* parent, const char* name, engine::Vector2 size = {100, 100},
                         engine::Vector2 position = {0, 0}) {
  return Part(parent, name, size, position, false)->AddComponent<engine::Image>();
}

engine::RichTextLabel* LabelPart(engine::Transform* parent, const char* name, engine::Vector2 size,
                                 engine::Vector2 position, float fontSize) {
  auto* label = Part(parent, name, size, position, false)->AddComponent<engine::RichTextLabel>();
  label->SetFontSize(fontSize);
  return label;
}

}  // namespace

UIInvenItem* UIInvenItemTemplate::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root))
    if (frame->sizeDelta().x <= 0.0f) frame->SetSizeDelta({100, 100});
  auto* toggle = root.GetComponent<engine::Toggle>();
  if (!toggle) toggle = root.AddComponent<engine::Toggle>();
  auto* background = root.GetComponent<engine::Image>();
  if (!background) {
    // The cell's own back: an empty cell reads as a dark slot.
    background = root.AddComponent<engine::Image>();
    background->SetColor(kCellBack);
  }
  toggle->SetTargetGraphic(background);
  engine::Transform* top = Part(root.transform(), "_root", {100, 100}, {0, 0}, true)->transform();

  auto* widget = root.AddComponent<UIInvenItem>();
  widget->_root = top->sceneObject();
  widget->rarityGradeImg = ImagePart(top, "rarityGradeImg");
  widget->itemIconImg._image = ImagePart(top, "itemIconImg", {88, 88});
  widget->itemIconCoverImg = ImagePart(top, "itemIconCoverImg");
  widget->itemEquipEmptyIconImg._image = ImagePart(top, "itemEquipEmptyIconImg", {64, 64});
  widget->enchantEffectParent = Part(top, "enchantEffectParent", {100, 100}, {0, 0}, true)->transform();
  widget->inactiveLayerImg = ImagePart(top, "inactiveLayerImg");
  widget->overFlowItemLayerBackImg = ImagePart(top, "overFlowItemLayerBackImg");
  widget->overFlowItemLayerImg = ImagePart(widget->overFlowItemLayerBackImg->transform(), "overFlowItemLayerImg", {40, 40});
  widget->overFlowItemLayerImg->sceneObject()->SetActive(true);
  widget->lockedSlotIcon = Part(top, "lockedSlotIcon", {40, 40}, {0, 0}, false);
  widget->lockedSlotIcon->AddComponent<engine::Image>()->SetColor(kLockMark);
  widget->newBadgeImg = ImagePart(top, "newBadgeImg", {30, 30}, {-35, 35});
  widget->itemStatusImg = ImagePart(top, "itemStatusImg", {30, 30}, {35, 35});
  widget->arrowIconImg = ImagePart(top, "arrowIconImg", {24, 24}, {35, 35});
  widget->partsDivisionBackImg = ImagePart(top, "partsDivisionBackImg", {28, 28}, {-36, 36});
  widget->partsDivisionIconImg._image = ImagePart(top, "partsDivisionIconImg", {28, 28}, {-36, 36});
  widget->attributeIconImg = ImagePart(top, "attributeIconImg", {26, 26}, {36, -12});
  widget->genderLockMImg._image = ImagePart(top, "genderLockMImg", {22, 22}, {-38, 0});
  widget->genderLockWImg._image = ImagePart(top, "genderLockWImg", {22, 22}, {-38, 0});
  widget->disAsembleLockedIcon = Part(top, "disAsembleLockedIcon", {24, 24}, {36, 12}, false);
  widget->disAsembleLockedIcon->AddComponent<engine::Image>();
  widget->disAsembleQuestLockedIcon = Part(top, "disAsembleQuestLockedIcon", {24, 24}, {36, 12}, false);
  widget->disAsembleQuestLockedIcon->AddComponent<engine::Image>();
  widget->checkIconBackImg = ImagePart(top, "checkIconBackImg");
  widget->checkIconImg = ImagePart(widget->checkIconBackImg->transform(), "checkIconImg", {48, 48});
  widget->_richTextLabelSelectCount = LabelPart(widget->checkIconBackImg->transform(), "_richTextLabelSelectCount",
                                                {90, 24}, {0, -30}, 20);
  engine::SceneObject* bottom = Part(top, "bottomInfo", {100, 26}, {0, -37}, false);
  widget->bottomInfo = bottom;
  widget->starIconImg = ImagePart(bottom->transform(), "starIconImg", {20, 20}, {-40, 0});
  widget->starLevelText = LabelPart(bottom->transform(), "starLevelText", {20, 24}, {-24, 0}, 18);
  widget->elvText = LabelPart(bottom->transform(), "elvText", {36, 24}, {2, 0}, 18);
  widget->countText = LabelPart(bottom->transform(), "countText", {60, 24}, {20, 0}, 18);
  widget->stockCountText = LabelPart(bottom->transform(), "stockCountText", {60, 24}, {20, 0}, 18);
  engine::SceneObject* fxRoot = Part(top, "_uiItemAttributeFX", {100, 100}, {0, 0}, true);
  for (const char* name : {"acGlowBackFX", "acBorderFX", "acGlowFX", "acLoopFX"}) {
    engine::SceneObject* effectRoot = Part(fxRoot->transform(), name, {100, 100}, {0, 0}, true);
    for (int attribute = 0; attribute <= 5; ++attribute)
      Part(effectRoot->transform(), "fx", {100, 100}, {0, 0}, false)->AddComponent<engine::Image>();
  }
  widget->_uiItemAttributeFX = fxRoot->AddComponent<UIItemAttributeFX>();
  engine::SceneObject* coolRoot = Part(top, "_uiItemCoolTime", {100, 100}, {0, 0}, false);
  auto* coolTime = coolRoot->AddComponent<UIItemCoolTime>();
  engine::Image* fill = coolRoot->AddComponent<engine::Image>();
  fill->SetType(engine::Image::Type::Filled);
  coolTime->acCoolTimeImg = fill;
  coolTime->acCoolTimeText = LabelPart(coolRoot->transform(), "acCoolTimeText", {90, 30}, {0, 0}, 22);
  widget->_uiItemCoolTime = coolTime;
  engine::SceneObject* doubleClick = Part(top, "doubleClickButton", {90, 30}, {0, -60}, false);
  doubleClick->AddComponent<engine::Image>();
  widget->doubleClickButton = doubleClick->AddComponent<engine::Button>();
  widget->doubleClickText = LabelPart(doubleClick->transform(), "doubleClickText", {90, 30}, {0, 0}, 18);
  widget->doubleClickText->sceneObject()->SetActive(true);
  widget->_sceneObjectRedDot = Part(top, "_sceneObjectRedDot", {16, 16}, {42, 42}, false);
  widget->_sceneObjectRedDot->AddComponent<engine::Image>();
  widget->_appendUITransforms.push_back(Part(top, "_appendUITransform0", {100, 100}, {0, 0}, true)->transform());

  // The component woke before its parts were set: set up again with them.
  widget->RebindParts();
  return widget;
}

void UIInvenItemTemplate::BuildCloseButton(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) {
    frame->SetSizeDelta({32, 32});
    frame->SetAnchoredPosition({40, 40});
  }
  root.AddComponent<engine::Image>();
  root.AddComponent<engine::Button>();
}
