/*
 * Builds and drives one grade cell of the reward level view. Build creates the parts on an
 * inactive object, sets the resting look and then activates it, so Awake finds the finished tree.
 * SetState recolours the parts and, once the cell is awake, hands the same flag to PlayTween.
 * Tweens and their rest poses sit in parallel vectors that Awake fills together and PlayTween
 * reads by index.
 */
#include "features/dungeons/ui/tower/UITowerInfoRewardLevelItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/math/Quaternion.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/tween/TweenerScale.h"
#include "ui/framework/tween/TweenerType.h"
#include "ui/widgets/display/UITheme.h"

namespace {

void Paint(engine::Image* image, const engine::Color& color) {
  if (image) image->SetColor(color);
}

// The active grade's chest breathes.
void AddShadowPulse(engine::SceneObject& shadow) {
  // The scale swings between rest and 1.12 in legs of 0.6 seconds; z stays at 1 since the image is
  // flat.
  auto* pulse = shadow.AddComponent<TweenerScale>();
  pulse->to_ = {1.12f, 1.12f, 1.0f};
  pulse->duration_ = 0.6f;
  pulse->loopType_ = TweenerType::pingPong;
}

}  // namespace

UITowerInfoRewardLevelItem* UITowerInfoRewardLevelItem::Build(engine::Transform* parent, const char* name, float x) {
  engine::SceneObject* object = UiParts::Rect(parent, name, {90, 110}, {x, 0});
  // Awake takes the tweens once the parts are in place.
  object->SetActive(false);
  auto* item = object->AddComponent<UITowerInfoRewardLevelItem>();
  engine::Transform* t = object->transform();
  item->imageBackground = UiParts::Panel(t, "imageBackground", {90, 110}, {0, 0}, UITheme::kNavyPanel);
  item->imageOutline = UiParts::Panel(t, "imageOutline", {94, 114}, {0, 0}, UITheme::kNavyPanel);
  item->imageRewardIconShadow = UiParts::Panel(t, "imageRewardIconShadow", {64, 64}, {0, 12}, UITheme::kNavyPanel);
  // The pulse has to be added before the object is activated: Awake collects the tweens once, and
  // a later one would have no recorded rest pose.
  AddShadowPulse(*item->imageRewardIconShadow->sceneObject());
  item->imageRewardIcon = UiParts::Panel(t, "imageRewardIcon", {60, 60}, {0, 14}, UITheme::kNavyPanel);
  item->imageLevel = UiParts::Panel(t, "imageLevel", {80, 22}, {0, -40}, UITheme::kNavyPanel);
  item->richTextLabelLevel = UiParts::RichLabel(t, "richTextLabelLevel", {80, 22}, {0, -40}, 14);
  // Awake has not run yet, so this sets only the colours, the outline and the flag; Awake then
  // starts or rests the tweens from that flag.
  item->SetState(false);
  object->SetActive(true);
  return item;
}

void UITowerInfoRewardLevelItem::Awake() {
  _isAwake = true;
  if (engine::Image* shadow = imageRewardIconShadow.Get()) {
    for (TweenerBase* tween : shadow->sceneObject()->GetComponentsInChildren<TweenerBase>(true)) {
      tweens.emplace_back(tween);
      // The pose is recorded before the tween is disabled and before PlayTween can start it, so it
      // is the built pose and not one caught in mid swing.
      initTweenLocalPositions.push_back(tween->transform()->localPosition());
      initTweenLocalScales.push_back(tween->transform()->localScale());
      tween->SetEnabled(false);
    }
  }
  PlayTween(activeState);
}

void UITowerInfoRewardLevelItem::PlayTween(bool isPlay) {
  for (std::size_t i = 0; i < tweens.size(); ++i) {
    TweenerBase* tween = tweens[i].Get();
    // A tween that has gone is skipped but keeps its index, so the later tweens still match their
    // poses.
    if (!tween) continue;
    tween->SetEnabled(isPlay);
    if (isPlay) continue;
    tween->TweenStop();
    // The pose is written after the stop, so the rest pose has the last word. Rotation returns to
    // identity, as no initial rotation is recorded.
    engine::Transform* t = tween->transform();
    t->SetLocalRotation(engine::Quaternion::Identity());
    t->SetLocalPosition(initTweenLocalPositions[i]);
    t->SetLocalScale(initTweenLocalScales[i]);
  }
}

void UITowerInfoRewardLevelItem::SetState(bool isActive) {
  activeState = isActive;
  // The flag picks the entry of each colour pair: 0 is inactive, 1 active.
  const int i = isActive ? 1 : 0;
  Paint(imageBackground.Get(), colorBackground[i]);
  Paint(imageLevel.Get(), colorLevelBackground[i]);
  Paint(imageRewardIcon.Get(), colorRewardIcon[i]);
  if (engine::RichTextLabel* level = richTextLabelLevel.Get()) level->SetColor(colorLevel[i]);
  if (engine::Image* outline = imageOutline.Get()) outline->sceneObject()->SetActive(isActive);
  if (_isAwake) PlayTween(isActive);
}

void UITowerInfoRewardLevelItem::SetIcon(engine::Sprite* sprite) {
  if (engine::Image* icon = imageRewardIcon.Get()) icon->SetSprite(sprite);
  // The shadow uses the same sprite as the icon, so the pulsing shape matches the chest in front
  // of it.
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
