#include "features/dungeons/ui/tower/UITowerInfoRewardLevelItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/ui/parts/DungeonLook.h"
#include "ui/framework/UiParts.h"

namespace {

void Paint(engine::Image* image, const engine::Color& color) {
  if (image) image->SetColor(color);
}

}  // namespace

UITowerInfoRewardLevelItem* UITowerInfoRewardLevelItem::Build(engine::Transform* parent, const char* name, float x) {
  engine::SceneObject* object = UiParts::Rect(parent, name, {90, 110}, {x, 0});
  auto* item = object->AddComponent<UITowerInfoRewardLevelItem>();
  engine::Transform* t = object->transform();
  item->imageBackground = UiParts::Panel(t, "imageBackground", {90, 110}, {0, 0}, DungeonLook::kPanel);
  item->imageOutline = UiParts::Panel(t, "imageOutline", {94, 114}, {0, 0}, DungeonLook::kPanel);
  item->imageRewardIconShadow = UiParts::Panel(t, "imageRewardIconShadow", {64, 64}, {0, 12}, DungeonLook::kPanel);
  item->imageRewardIcon = UiParts::Panel(t, "imageRewardIcon", {60, 60}, {0, 14}, DungeonLook::kPanel);
  item->imageLevel = UiParts::Panel(t, "imageLevel", {80, 22}, {0, -40}, DungeonLook::kPanel);
  item->richTextLabelLevel = UiParts::RichLabel(t, "richTextLabelLevel", {80, 22}, {0, -40}, 14);
  item->SetState(false);
  return item;
}

void UITowerInfoRewardLevelItem::SetState(bool isActive) {
  activeState = isActive;
  const int i = isActive ? 1 : 0;
  Paint(imageBackground.Get(), colorBackground[i]);
  Paint(imageLevel.Get(), colorLevelBackground[i]);
  Paint(imageRewardIcon.Get(), colorRewardIcon[i]);
  if (engine::RichTextLabel* level = richTextLabelLevel.Get()) level->SetColor(colorLevel[i]);
  if (engine::Image* outline = imageOutline.Get()) outline->sceneObject()->SetActive(isActive);
}

void UITowerInfoRewardLevelItem::SetIcon(engine::Sprite* sprite) {
  if (engine::Image* icon = imageRewardIcon.Get()) icon->SetSprite(sprite);
  if (engine::Image* shadow = imageRewardIconShadow.Get()) shadow->SetSprite(sprite);
}

void UITowerInfoRewardLevelItem::SetLevel(const std::string& text) {
  if (engine::RichTextLabel* level = richTextLabelLevel.Get()) level->SetText(text);
}

engine::Sprite* UITowerInfoRewardLevelItem::GetIcon() const {
  return imageRewardIcon ? imageRewardIcon->sprite() : nullptr;
}

engine::Transform* UITowerInfoRewardLevelItem::GetIconTransform() const {
  return imageRewardIcon ? imageRewardIcon->transform() : nullptr;
}
