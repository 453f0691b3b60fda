/*
 * Builds and drives one skill icon whose look is set from outside and whose presses are reported
 * through a callback. Build creates the children and fills the references, Awake subscribes to the
 * toggle, and Init then sets state, key, sprite, text, group and callback in one go. A press
 * reaches OnToggle through the toggle's change event, and OnToggle runs the callback and switches
 * the selection frame. Sprites load asynchronously, with iconPath_ telling which load is still
 * wanted. OnDestroy undoes the subscriptions and hands the sprite back.
 */
#include "combat/ui/skillsetting/UISkillSetIcon.h"

#include "combat/skill/MirelControlActorSkillSlot.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiMaterial.h"
#include "services/AssetsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/ExtensionSceneObject.h"

UISkillSetIcon* UISkillSetIcon::Build(engine::Transform* parent, const std::string& name) {
  engine::SceneObject* object = UiParts::Rect(parent, name, {80, 80});
  // Kept inactive until every reference below is filled, because Awake subscribes to toggle and
  // would find nothing to subscribe to if it ran earlier.
  object->SetActive(false);
  engine::SceneObject* rootObject = UiParts::Rect(object->transform(), "root", {80, 80});
  auto* icon = object->AddComponent<UISkillSetIcon>();
  icon->root = rootObject;
  engine::Image* image = UiParts::Image(rootObject->transform(), "icon", {80, 80});
  icon->iconImage = image;
  icon->toggle = rootObject->AddComponent<engine::Image>()->sceneObject()->AddComponent<engine::Toggle>();
  icon->on = UiParts::Rect(rootObject->transform(), "on", {80, 80});
  icon->dimImage = UiParts::Rect(rootObject->transform(), "dim", {80, 80});
  // The frames cover the icon; the marks sit in its corners and the level
  // text under it.
  icon->red_dot = UiParts::Rect(rootObject->transform(), "red_dot", {16, 16}, {32, 32});
  // Offsets follow from the 80 by 80 icon, which reaches 40 from its centre: a 20 wide mark at -30
  // ends at -40, flush with the edge.
  icon->equip_icon = UiParts::Rect(rootObject->transform(), "equip_icon", {20, 20}, {-30, 30});
  icon->toggleOnImage = UiParts::Rect(rootObject->transform(), "toggleOn", {80, 80});
  icon->attributeColorImage = UiParts::Image(rootObject->transform(), "attributeColor", {20, 20}, {30, -30});
  // A text 20 high centred at -50 spans -40 to -60, so it begins where the icon ends.
  icon->descText =
      UiParts::Rect(rootObject->transform(), "desc", {80, 20}, {0, -50})->AddComponent<engine::RichTextLabel>();
  for (engine::SceneObject* o : {icon->on.Get(), icon->dimImage.Get(), icon->red_dot.Get(), icon->equip_icon.Get(),
                                 icon->toggleOnImage.Get()}) {
    o->SetActive(false);
  }
  object->SetActive(true);
  return icon;
}

// toggleButton is optional and Build leaves it empty. Its press goes through SetIsOn, so it ends
// in OnToggle by the same event as a press on the toggle itself.
void UISkillSetIcon::Awake() {
  if (engine::Toggle* t = toggle.Get()) {
    toggleToken_ = EngineEventExtensions::AddListener<bool>(
        t->onValueChanged, [this](bool isOn) { OnToggle(isOn); }, UISoundType::ButtonClick);
  }
  if (engine::Button* b = toggleButton.Get()) {
    buttonToken_ = b->onClick.Add([this] {
      if (engine::Toggle* t = toggle.Get()) t->SetIsOn(!t->isOn());
    });
  }
}

// Both listeners capture a raw this and must go before the component does. The image holds only a
// raw pointer to grayMaterial_, which dies with this component, so it is cleared here too.
void UISkillSetIcon::OnDestroy() {
  if (engine::Toggle* t = toggle.Get()) t->onValueChanged.Remove(toggleToken_);
  if (engine::Button* b = toggleButton.Get()) b->onClick.Remove(buttonToken_);
  if (engine::Image* icon = iconImage.Get()) icon->SetMaterial(nullptr);
  ReleaseSprite();
}

// Clearing sprite_ keeps the release to one per loaded sprite: a second call finds null and does
// nothing.
void UISkillSetIcon::ReleaseSprite() {
  if (engine::Sprite* sprite = sprite_.Get()) AssetsFace::Get().ReleaseAsset(sprite);
  sprite_ = nullptr;
}

// The callback runs only on turning on. Turning off clears the notice, so a red dot stays while
// the icon is selected and goes when it is left.
void UISkillSetIcon::OnToggle(bool isOn) {
  if (isOn) {
    if (OnValueChangedEvent) OnValueChangedEvent();
  } else {
    SetNotice(false);
  }
  SetToggleOnImage(isOn);
}

void UISkillSetIcon::SetToggleOnImage(bool value) { Core::ExtensionSceneObject::SetShown(toggleOnImage.Get(), value); }

// Meant for reuse of an existing icon: it undoes an earlier SetDisableSlot(true) and replaces the
// callback, but leaves the toggle's own value and the red dot as they were.
void UISkillSetIcon::Init(int activeState, int skillKey, const std::string& iconPath, const std::string& desc,
                          engine::ToggleGroup* group, std::function<void()> onPress) {
  SetDisableSlot(false);
  SetToggleOnImage(false);
  SetActiveIcon(activeState);
  SetSkillKey(skillKey);
  SetIcon(iconPath);
  SetDescText(desc);
  SetToggleGroup(group);
  OnValueChangedEvent = std::move(onPress);
}

void UISkillSetIcon::SetActiveIcon(int activeState) {
  activeState_ = activeState;
  Core::ExtensionSceneObject::SetShown(on.Get(), activeState == kOn);
  Core::ExtensionSceneObject::SetShown(dimImage.Get(), activeState == kDimmed);
  if (descText) Core::ExtensionSceneObject::SetShown(descText->sceneObject(), activeState == kOn);
  if (engine::Image* icon = iconImage.Get()) {
    if (activeState != kNotOwned && !grayMaterial_) grayMaterial_ = engine::UiMaterial::Create(kGrayscaleMaterial);
    icon->SetMaterial(activeState == kNotOwned ? nullptr : grayMaterial_.get());
  }
  // Only the alpha is replaced, so the attribute colour keeps its tint: state 2 gives 1.0, states
  // 0 and 1 give 0.5.
  for (engine::Image* image : {iconImage.Get(), attributeColorImage.Get()}) {
    if (!image) continue;
    engine::Color c = image->color();
    c.a = activeState == kOn ? 1.0f : kFadedAlpha;
    image->SetColor(c);
  }
}

void UISkillSetIcon::SetIcon(const std::string& loadPath) {
  engine::Image* image = iconImage.Get();
  if (!image) return;
  // The path already requested is not loaded again; the image only has to be made visible.
  if (!iconPath_.empty() && loadPath == iconPath_) {
    image->SetEnabled(true);
    return;
  }
  // A pooled icon shows nothing of its former skill while the new one loads.
  image->SetEnabled(false);
  if (loadPath.empty()) return;
  // Recorded before the load starts, so that a late answer can be recognised. If A is requested
  // and then B, A arrives while iconPath_ is B and is released instead of shown.
  iconPath_ = loadPath;
  engine::Ref<UISkillSetIcon> self(this);
  AssetsFace::Get().LoadSpriteAsync(GetInstanceID(), loadPath, [self, loadPath](engine::Sprite* sprite) {
    UISkillSetIcon* icon = self.Get();
    // A null sprite brings nothing to release, and the image stays disabled.
    if (!sprite) return;
    // A sprite overtaken by another path, or arriving after the icon went,
    // is handed back at once.
    if (!icon || icon->iconPath_ != loadPath || !icon->iconImage) return AssetsFace::Get().ReleaseAsset(sprite);
    // The former sprite is released only now that its replacement is at hand.
    icon->ReleaseSprite();
    icon->sprite_ = sprite;
    icon->iconImage->SetSprite(sprite);
    icon->iconImage->SetEnabled(true);
  });
}

void UISkillSetIcon::SetDescText(const std::string& text) {
  if (engine::RichTextLabel* label = descText.Get()) label->SetText(text);
}

void UISkillSetIcon::SetSkillKey(int skillKey) {
  skillKey_ = skillKey;
  // The tutorial service may be absent; the key and the equip mark are still updated then.
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    TutorialsFace::Get().RegisterDynamicTarget(*sceneObject(), *this, *this, kTutorialTag);
  }
  RefreshEquipIcon();
}

void UISkillSetIcon::SetToggleGroup(engine::ToggleGroup* group) {
  if (engine::Toggle* t = toggle.Get()) t->SetGroup(group);
}

void UISkillSetIcon::SetToggleOn() {
  // A toggle that is already on has no change to report, so OnToggle is called directly and the
  // callback runs in both cases.
  if (engine::Toggle* t = toggle.Get()) {
    if (t->isOn()) {
      OnToggle(true);
    } else {
      t->SetIsOn(true);
    }
  }
}

void UISkillSetIcon::SetManualToggle(bool isValueChangeEvent) {
  // On without the toggle's event (so without its click sound); the press
  // runs only when asked.
  if (engine::Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(true);
  SetToggleOnImage(true);
  if (isValueChangeEvent) OnToggle(true);
}

void UISkillSetIcon::SetNotice(bool value) { Core::ExtensionSceneObject::SetShown(red_dot.Get(), value); }

// Hides the root child and not the component's own object, which therefore stays active.
void UISkillSetIcon::SetDisableSlot(bool value) { Core::ExtensionSceneObject::SetShown(root.Get(), !value); }

// The check for a positive key keeps the initial -1, and 0, from being looked up among the slots.
void UISkillSetIcon::RefreshEquipIcon() {
  Core::ExtensionSceneObject::SetShown(equip_icon.Get(), skillKey_ > 0 && MirelControlActorSkillSlot::GetSlotByKey(skillKey_) != nullptr);
}

TutorialDynamicValue UISkillSetIcon::GetTutorialDynamicItemValue(int valueType, const std::string& /*tagId*/) {
  return valueType == ITutorialDynamicItem::kKeyInt ? skillKey_ : -1;
}
