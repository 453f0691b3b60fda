#include "features/servants/ui/skin/UIViewSkinItem.h"

#include <cmath>
#include <string>
#include <utility>

#include "assets/MirelAddressables.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "features/servants/model/DataSkin.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ParticleAsync.h"
#include "ui/framework/UiParts.h"
#include "features/servants/ui/skin/UIViewSkinListContext.h"
#include "ui/widgets/display/UITheme.h"

UIViewSkinItem* UIViewSkinItem::BuildTemplate(engine::SceneObject& root) {
  auto* cell = root.AddComponent<UIViewSkinItem>();
  engine::SceneObject* frame = UiParts::Rect(root.transform(), "Root");
  engine::RectLayout::At({0.5f, 0.5f}, {0, 0}, {120, 150}).Place(frame);
  cell->_root = engine::RectTransform::Of(frame);
  cell->_off = engine::RectLayout::Fill().Place(UiParts::Panel(frame->transform(), "Off", UITheme::kCard)->sceneObject());
  cell->_on = engine::RectLayout::Fill(-4).Place(UiParts::Panel(frame->transform(), "On", UITheme::kFrame)->sceneObject());
  engine::SceneObject* icon = engine::RectLayout::Fill(8).Place(UiParts::Rect(frame->transform(), "Icon"));
  cell->_icons.emplace_back(icon->AddComponent<engine::Image>());
  cell->_locks.emplace_back(engine::RectLayout::At({0.5f, 0.5f}, {0, 0}, {40, 40})
                                .Place(UiParts::Panel(frame->transform(), "Lock", UITheme::kGround)->sceneObject()));
  auto* unlock = UiParts::Rect(frame->transform(), "UnlockEffect")->AddComponent<UI::Util::Particle::ParticleAsync>();
  unlock->_paths = {kUnlockEffectPath};
  cell->_unlockEffect = unlock;
  // The select button lies over the whole cell with a clear face of its own,
  // so that a tap on the picture, the frame or the lock reaches it (a button
  // without a face took no touch, and what lay under it took them all).
  engine::Button* select =
      engine::RectLayout::Fill()
          .Place(UiParts::Panel(frame->transform(), "SelectButton", engine::Color(0, 0, 0, 0)))
          ->sceneObject()
          ->AddComponent<engine::Button>();
  cell->_selectButton = select;
  engine::Ref<UIViewSkinItem> self(cell);
  // No click sound of its own: the carousel's move plays one.
  select->onClick.Add([self] {
    UIViewSkinItem* c = self.Get();
    if (c && c->_context && c->_context->OnClick) c->_context->OnClick(c->_index);
  });
  return cell;
}

void UIViewSkinItem::SetUp(int index, std::shared_ptr<UIViewSkinListContext> context) {
  _index = index;
  _context = std::move(context);
}

void UIViewSkinItem::UpdateContent(const std::shared_ptr<Data::Servant::DataSkin>& skin) {
  _skin = skin;
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    // The step's tap goes to the row's own control.
    engine::SceneObject* tap = _selectButton ? _selectButton->sceneObject() : sceneObject();
    TutorialsFace::Get().RegisterDynamicTarget(*tap, *this, *this, kTutorialTag);
  }
  if (skin) {
    // A skin without an icon item (the default look of a servant whose
    // actor key names no item) shows no picture rather than asking for none,
    // and its icon images stay hidden instead of drawing an empty box.
    const std::string icon = skin->Icon();
    engine::Sprite* sprite = icon.empty() ? nullptr : MirelAddressables::LoadAsset<engine::Sprite>(icon);
    for (const auto& icon : _icons) {
      if (engine::Image* image = icon.Get()) {
        image->SetSprite(sprite);
        UiParts::Show(image, sprite != nullptr);
      }
    }
  }
  const bool player = _context && _context->IsViewUserInformation;
  const bool locked = skin && player && !skin->IsOwned();
  for (const auto& lock : _locks) {
    if (engine::SceneObject* object = lock.Get()) object->SetActive(locked);
  }
  const bool selected = _context && _index == _context->SelectIndex;
  if (engine::SceneObject* on = _on.Get()) on->SetActive(selected);
  if (engine::SceneObject* off = _off.Get()) off->SetActive(!selected);
  if (skin) {
    engine::Ref<UI::Util::Particle::ParticleAsync> effect = _unlockEffect;
    skin->OnSkinUnlock = [effect] {
      if (UI::Util::Particle::ParticleAsync* particle = effect.Get()) particle->Play();
    };
  }
}

void UIViewSkinItem::UpdatePosition(float position) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(sceneObject())) {
    frame->SetAnchorMin({position, 0.5f});
    frame->SetAnchorMax({position, 0.5f});
  }
  if (engine::RectTransform* root = _root.Get()) {
    const float height = 0.5f - 0.5f * std::fabs(position - 0.5f);
    root->SetAnchorMin({0.5f, height});
    root->SetAnchorMax({0.5f, height});
  }
}

TutorialDynamicValue UIViewSkinItem::GetTutorialDynamicItemValue(int compareType, const std::string& /*tag*/) {
  return compareType == KEY_INT && _skin ? _skin->ItemKey : 0;
}
