#include "ui/framework/UISkillThumbnail.h"

#include "assets/MirelAddressables.h"
#include "engine/assets/Sprite.h"
#include "ui/framework/UIFrameworkServices.h"
#include "util/EngineEventExtensions.h"

void UISkillThumbnail::Awake() {
  KVUI::UITemplateBehaviour<UISkillThumbnail>::Awake();
  SetUp();
}

void UISkillThumbnail::SetUp() {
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
  SetUp();
  const UIFrameworkServices& services = UIFrameworkServices::Get();
  auto row = services.skillThumbnail ? services.skillThumbnail(skillKey, _showType == ShowType::Monster) : std::nullopt;
  auto show = [](engine::Component* c, bool on) {
    if (c) c->sceneObject()->SetActive(on);
  };
  show(ImagePortrait.Get(), row.has_value());
  show(ImageAttribute.Get(), row.has_value());
  show(Button.Get(), row.has_value());
  SetSelected(false);
  if (!row) return;
  engine::Ref<UISkillThumbnail> self(this);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(GetInstanceID(), row->iconPath, [self](engine::Sprite* sprite) {
    UISkillThumbnail* thumb = self.Get();
    if (!thumb) return;
    engine::Image* portrait = thumb->ImagePortrait.Get();
    if (!portrait) return;
    if (!sprite) {
      portrait->sceneObject()->SetActive(false);
      return;
    }
    if (engine::Sprite* old = portrait->sprite()) MirelAddressables::ReleaseAsset(old);
    portrait->SetSprite(sprite);
  });
  if (engine::Image* attribute = ImageAttribute.Get()) {
    if (row->attribute.empty() || row->attribute == "null") {
      attribute->sceneObject()->SetActive(false);
    } else if (engine::Sprite* sprite = services.skillAttributeSprite ? services.skillAttributeSprite(row->attribute) : nullptr) {
      attribute->SetSprite(sprite);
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
