#include "features/dungeons/maze/UIHUDInstantMazeSummonInfoItem.h"

#include <algorithm>
#include <string>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "data/rows/GameActorData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/maze/SourceDungeonInfo.h"
#include "features/dungeons/ui/parts/DungeonLook.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "ui/framework/UiParts.h"

using Data::InstantMaze::DungeonInfo::SourceDungeonInfo;

UIHUDInstantMazeSummonInfoItem* UIHUDInstantMazeSummonInfoItem::Build(engine::Transform* parent, const char* name,
                                                                      float x) {
  engine::Button* button = UiParts::Button(parent, name, {150, 90}, {x, 0}, DungeonLook::kPanel);
  auto* item = button->sceneObject()->AddComponent<UIHUDInstantMazeSummonInfoItem>();
  item->_buttonSelect = button;
  item->_selectFrame =
      UiParts::Panel(button->transform(), "selectFrame", {156, 96}, {0, 0}, DungeonLook::kPanel)->sceneObject();
  item->_content = UiParts::Rect(button->transform(), "content", {150, 90}, {0, 0});
  engine::Transform* content = item->_content->transform();
  item->_nameLabel = UiParts::RichLabel(content, "nameLabel", {146, 30}, {0, 24}, 18);
  item->_levelLabel = UiParts::RichLabel(content, "levelLabel", {146, 26}, {0, 0}, 16);
  item->_imageHpGauge = UiParts::Panel(content, "imageHpGauge", {140, 10}, {0, -26}, DungeonLook::kPanel);
  item->_imageHpGauge->SetType(engine::Image::Type::Filled);
  item->_imageHpGauge->SetColor(engine::Color(0.3f, 0.9f, 0.3f, 1.0f));
  item->_deathMark = UiParts::RichLabel(content, "deathMark", {146, 30}, {0, 0}, 22)->sceneObject();
  return item;
}

void UIHUDInstantMazeSummonInfoItem::Awake() {
  if (!_buttonSelect) return;
  engine::Ref<UIHUDInstantMazeSummonInfoItem> self(this);
  _buttonSelect->onClick.Add([self] {
    PlatformFace::PlayIfPresent("event:/es2d/ui/UI_common_click");
    if (UIHUDInstantMazeSummonInfoItem* item = self.Get()) item->OnClickSelect();
  });
}

void UIHUDInstantMazeSummonInfoItem::OnDisable() {
  ClearData();
  SetEmptySlot();
}

void UIHUDInstantMazeSummonInfoItem::OnDestroy() { Unbind(); }

void UIHUDInstantMazeSummonInfoItem::SetEmptySlot() {
  if (_selectFrame) _selectFrame->SetActive(false);
  if (_deathMark) _deathMark->SetActive(false);
  if (_content) _content->SetActive(false);
}

void UIHUDInstantMazeSummonInfoItem::ClearData() {
  _thumbnailMonster.reset();
  Unbind();
}

void UIHUDInstantMazeSummonInfoItem::Unbind() {
  if (_actorInfo && _hpToken) {
    if (MirelActor* actor = MirelActorManager::GetActor(*_actorInfo)) actor->PlayerData().EventChangeHp2.Remove(*_hpToken);
  }
  _hpToken.reset();
  _actorInfo.reset();
}

void UIHUDInstantMazeSummonInfoItem::SetSlot(const KVNF::ThumbnailMonster* record) {
  SetEmptySlot();
  if (!record) {
    ClearData();
    return;
  }
  if (_thumbnailMonster && _thumbnailMonster->actor_key() != record->actor_key()) Unbind();
  _thumbnailMonster = *record;
  if (_content) _content->SetActive(true);
  if (MirelActor* actor = MirelActorManager::GetActorByKey(record->actor_key())) {
    SetUpdateActor(actor->InstanceID());
  } else {
    SetDefaultInfo();
  }
}

void UIHUDInstantMazeSummonInfoItem::SetUpdateActor(std::int64_t actorId) {
  MirelActor* actor = MirelActorManager::GetActor(actorId);
  if (!actor || !_thumbnailMonster) return;
  if (_actorInfo != actorId) {
    Unbind();
    _actorInfo = actorId;
    _hpToken = actor->PlayerData().EventChangeHp2.Add(
        [this](std::int64_t id, std::int64_t cur, std::int64_t max) { OnChangeHp(id, cur, max); });
  }
  SetHp(actor->PlayerData().CurHP(), actor->PlayerData().MaxHP());
  const std::string& nick = actor->NickName();
  if (_nameLabel) _nameLabel->SetText(nick.empty() ? actor->DisplayName() : nick);
  SetLevel();
  if (_content) _content->SetActive(true);
  if (_deathMark) _deathMark->SetActive(actor->IsDead());
}

void UIHUDInstantMazeSummonInfoItem::SetDefaultInfo() {
  if (!_thumbnailMonster) return;
  const GameActorData::Ptr row = GameActorData::Find(_thumbnailMonster->actor_key());
  const std::string& nick = _thumbnailMonster->nickname();
  if (_nameLabel) _nameLabel->SetText(!nick.empty() ? nick : (row ? row->Name() : std::string()));
  SetLevel();
  SetHp(_thumbnailMonster->hp(), _thumbnailMonster->hp_max());
}

void UIHUDInstantMazeSummonInfoItem::SetLevel() {
  if (!_levelLabel) return;
  const int level = _thumbnailMonster ? _thumbnailMonster->level() : 0;
  _levelLabel->sceneObject()->SetActive(level > 0);
  if (level > 0) _levelLabel->SetText("Lv" + std::to_string(level));
}

void UIHUDInstantMazeSummonInfoItem::SetActiveSelect(bool value) {
  if (_selectFrame) _selectFrame->SetActive(value);
}

// An empty maximum shows an empty gauge.
void UIHUDInstantMazeSummonInfoItem::SetHp(std::int64_t curHp, std::int64_t maxHp) {
  if (!_imageHpGauge) return;
  const float ratio = maxHp > 0 ? static_cast<float>(std::max<std::int64_t>(curHp, 0)) / static_cast<float>(maxHp) : 0.0f;
  _imageHpGauge->SetFillAmount(std::min(ratio, 1.0f));
}

void UIHUDInstantMazeSummonInfoItem::OnChangeHp(std::int64_t instanceId, std::int64_t cur, std::int64_t max) {
  if (!sceneObject()->activeInHierarchy() || _actorInfo != instanceId) return;
  SetHp(cur, max);
  const MirelActor* actor = MirelActorManager::GetActor(instanceId);
  if (actor && actor->IsDead() && _deathMark) _deathMark->SetActive(true);
}

void UIHUDInstantMazeSummonInfoItem::OnClickSelect() {
  if (_thumbnailMonster) {
    if (_actorInfo) HudFace::Get().ShowSelectActorInfo(*_actorInfo);
    SourceDungeonInfo::Get().SetPickActor(_actorInfo).Update();
    InputCameraFace::Get().SetInstantMazeSelectActor(_actorInfo);
    return;
  }
  HudFace::Get().HideSelectActorInfo(false);
  SourceDungeonInfo::Get().SetEmptySummonSlot(_index).Update();
  InputCameraFace::Get().SetInstantMazeSelectActor(std::nullopt);
}
