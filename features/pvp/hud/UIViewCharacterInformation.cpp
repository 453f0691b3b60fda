#include "features/pvp/hud/UIViewCharacterInformation.h"

#include <string>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/ContestLook.h"

namespace UI::HUD::Pvp {

UIViewCharacterInformation* UIViewCharacterInformation::Build(engine::Transform* parent, const char* name, float x) {
  engine::SceneObject* block = UiParts::Panel(parent, name, {420, 120}, {x, 0}, ContestLook::Panel())->sceneObject();
  auto* view = block->AddComponent<UIViewCharacterInformation>();
  engine::Transform* b = block->transform();
  view->_nameLabel = UiParts::RichLabel(b, "_nameLabel", {300, 36}, {-40, 34}, 26);
  view->_levelLabel = UiParts::RichLabel(b, "_levelLabel", {100, 36}, {150, 34}, 22);
  engine::SceneObject* gauge =
      UiParts::Panel(b, "_hpGauge", {380, 22}, {0, -10}, ContestLook::Panel(1.0f))->sceneObject();
  view->_hpGauge = gauge->AddComponent<engine::Slider>();
  engine::Image* fill = UiParts::Panel(gauge->transform(), "_fill", {380, 22}, {0, 0}, ContestLook::Panel(1.0f));
  fill->SetColor(engine::Color(0.85f, 0.15f, 0.15f, 1.0f));
  engine::RectTransform* fillRect = engine::RectTransform::Of(fill->sceneObject());
  fillRect->SetSizeDelta({0, 0});
  view->_hpGauge->SetFillRect(fillRect);
  view->_hpLabel = UiParts::RichLabel(b, "_hpLabel", {380, 28}, {0, -42}, 20);
  return view;
}

MirelActor* UIViewCharacterInformation::Actor() const {
  MirelActor* actor = _actor.Get();
  return actor && MirelActorManager::GetActor(_actorId) == actor ? actor : nullptr;
}

UIViewCharacterInformation* UIViewCharacterInformation::SetActor(std::int64_t instance_id) {
  return SetActor(MirelActorManager::GetActor(instance_id));
}

UIViewCharacterInformation* UIViewCharacterInformation::SetActor(MirelActor* actor) {
  _actor = engine::Ref<MirelActor>(actor);
  _actorId = actor ? actor->InstanceID() : 0;
  if (!actor) return this;
  const MirelPlayerData& data = actor->PlayerData();
  UiParts::SetText(_nameLabel.Get(), data.displayName.empty() ? data.nickName : data.displayName);
  UiParts::SetText(_levelLabel.Get(), "Lv." + std::to_string(data.Level()));
  ShowHp(data.CurHP(), data.MaxHP());
  return this;
}

void UIViewCharacterInformation::ShowHp(std::int64_t hp, std::int64_t maxHp) {
  _beforeHp = hp;
  _beforeMaxHp = maxHp;
  if (engine::Slider* gauge = _hpGauge.Get()) {
    gauge->SetMaxValue(static_cast<float>(maxHp > 0 ? maxHp : 1));
    gauge->SetValue(static_cast<float>(hp));
  }
  UiParts::SetText(_hpLabel.Get(), std::to_string(hp) + " / " + std::to_string(maxHp));
}

void UIViewCharacterInformation::Update() {
  const MirelActor* actor = Actor();
  if (!actor) return;
  const MirelPlayerData& data = actor->PlayerData();
  if (data.CurHP() != _beforeHp || data.MaxHP() != _beforeMaxHp) ShowHp(data.CurHP(), data.MaxHP());
}

}  // namespace UI::HUD::Pvp
