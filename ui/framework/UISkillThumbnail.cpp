/*
 * Shows one skill as a portrait, an attribute icon, a selection mark and a click area.
 * BuildTemplate assembles the parts, SetUp hooks up the button once, and Set looks up the skill's
 * row, toggles the parts and fills the pictures. The attribute sprite is set at once, while the
 * portrait arrives through a load callback that may run after the thumbnail is gone. Loads are
 * made under this component's instance id, and OnDestroy passes the same id back.
 */
#include "ui/framework/UISkillThumbnail.h"

#include "assets/MirelAddressables.h"
#include "engine/assets/Sprite.h"
#include "data/rows/GameSkillData.h"
#include "services/ClientCoreFace.h"
#include "util/ResourcePathExtensions.h"
#include "util/EngineEventExtensions.h"
#include "ui/framework/UiParts.h"

void UISkillThumbnail::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Kept inactive while it is built, so that Awake waits until the parts are assigned. SetUp takes
  // effect once; if it ran before Button was set, the click would never be hooked up.
  root.SetActive(false);
  constexpr engine::Vector2 kSize{120, 120};
  engine::RectTransform::Of(&root)->SetSizeDelta(kSize);
  auto* thumbnail = root.AddComponent<UISkillThumbnail>();
  thumbnail->ImagePortrait = UiParts::WithoutTouches(UiParts::Image(root.transform(), "ImagePortrait", {110, 110}, {0, 0}));
  thumbnail->ImageAttribute = UiParts::WithoutTouches(UiParts::Image(root.transform(), "ImageAttribute", {36, 36}, {-40, 40}));
  engine::Image* selected = UiParts::WithoutTouches(
      UiParts::Panel(root.transform(), "ImageSelected", kSize, {0, 0}, engine::Color(1.0f, 0.85f, 0.3f, 0.35f)));
  selected->sceneObject()->SetActive(false);
  thumbnail->ImageSelected = selected;
  // Alpha 0 makes the button invisible, yet it takes the touches, which are turned off on the
  // pictures beneath it.
  thumbnail->Button = UiParts::Button(root.transform(), "Button", kSize, {0, 0}, engine::Color(1, 1, 1, 0));
  root.SetActive(wasActive);
}

void UISkillThumbnail::Awake() {
  KVUI::UITemplateBehaviour<UISkillThumbnail>::Awake();
  SetUp();
}

void UISkillThumbnail::SetUp() {
  // Both Awake and Set come here; without this check a click would run the listener twice.
  if (_isInit) return;
  _isInit = true;
  _rectFrame = engine::RectTransform::Of(this);
  if (engine::Button* button = Button.Get()) {
    EngineEventExtensions::AddListener(button->onClick, [self = engine::Ref<UISkillThumbnail>(this)] {
      if (self) self->OnClickButton();
    }, UISoundType::ButtonClick);
  }
}

void UISkillThumbnail::Set(std::int32_t skillKey) {
  if (!IsAlive()) return;
  // Set may be called on an object that is still inactive and has not had its Awake, so it does
  // the setup itself.
  SetUp();
  GameSkillData::Ptr row = GameSkillData::Find_Single(skillKey);
  auto show = [](engine::Component* c, bool on) {
    if (c) c->sceneObject()->SetActive(on);
  };
  show(ImagePortrait.Get(), row != nullptr);
  show(ImageAttribute.Get(), row != nullptr);
  show(Button.Get(), row != nullptr);
  // Placed before the early return, so that an unknown key clears the mark too.
  SetSelected(false);
  if (!row) return;
  engine::Ref<UISkillThumbnail> self(this);
  const std::string iconPath = _showType == ShowType::Monster ? ResourcePathExtensions::GetMonsterSkillThumbnailPath(*row)
                                                              : ResourcePathExtensions::GetSkillThumbnailPath(*row);
  // A null attribute becomes the text "null", so that one test below hides the icon for both forms
  // and for an empty string.
  const std::string attribute = row->Attribute.IsNull() ? std::string("null") : row->Attribute.str();
  MirelAddressables::LoadAssetAsync<engine::Sprite>(GetInstanceID(), iconPath, [self](engine::Sprite* sprite) {
    UISkillThumbnail* thumb = self.Get();
    if (!thumb) return;
    engine::Image* portrait = thumb->ImagePortrait.Get();
    if (!portrait) return;
    if (!sprite) {
      portrait->sceneObject()->SetActive(false);
      return;
    }
    // The portrait holds one loaded sprite at a time: the replaced one is released here, the last
    // one in OnDestroy.
    if (engine::Sprite* old = portrait->sprite()) MirelAddressables::ReleaseAsset(old);
    portrait->SetSprite(sprite);
  });
  if (engine::Image* image = ImageAttribute.Get()) {
    if (attribute.empty() || attribute == "null") {
      image->sceneObject()->SetActive(false);
    } else if (engine::Sprite* sprite = ClientCoreFace::Get().GetSkillAttributeSprite(attribute)) {
      image->SetSprite(sprite);
    }
  }
}

void UISkillThumbnail::SetSelected(bool selected) {
  if (engine::Image* mark = ImageSelected.Get()) mark->sceneObject()->SetActive(selected);
}

void UISkillThumbnail::OnClickButton() {
  if (_onClickListener) _onClickListener();
}

void UISkillThumbnail::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  if (engine::Image* portrait = ImagePortrait.Get())
    if (engine::Sprite* sprite = portrait->sprite()) MirelAddressables::ReleaseAsset(sprite);
  KVUI::UITemplateBehaviour<UISkillThumbnail>::OnDestroy();
}
