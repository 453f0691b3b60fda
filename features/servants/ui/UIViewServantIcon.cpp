#include "features/servants/ui/UIViewServantIcon.h"

#include <algorithm>

#include "data/rows/GameActorData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/ui/ServantUiParts.h"
#include "services/ActorsFace.h"
#include "services/ClientCoreFace.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"

UIViewServantIcon* UIViewServantIcon::BuildTemplate(engine::SceneObject& root) {
  ServantUiParts::Paint(root, ServantUiParts::Face::Card);
  auto* icon = root.AddComponent<UIViewServantIcon>();
  icon->_button = root.AddComponent<engine::Button>();
  icon->_nameText = ServantUiParts::Label(root, "NameText");
  icon->_levelText = ServantUiParts::Label(root, "LevelText");
  icon->_rarityText = ServantUiParts::Label(root, "RarityText");
  engine::SceneObject* frame = ServantUiParts::Panel(root, "SelectFrame", ServantUiParts::Face::Frame);
  icon->_selectFrame = frame;
  engine::SceneObject* dead = ServantUiParts::Part(root, "DeadMark");
  ServantUiParts::SetText(dead->AddComponent<engine::Text>(), StringsFace::Text("smUI_info_DEAD"));
  icon->_deadMark = dead;
  icon->_rankText = ServantUiParts::Label(root, "RankText");
  icon->_imageAttribute = ServantUiParts::Part(root, "AttributeIcon")->AddComponent<engine::Image>();
  const auto mark = [&root](const char* name, ServantUiParts::Face face) {
    engine::SceneObject* object = ServantUiParts::Panel(root, name, face);
    object->SetActive(false);
    return object;
  };
  icon->_equipMark = mark("EquipMark", ServantUiParts::Face::Field);
  ServantUiParts::SetText(ServantUiParts::Label(*icon->_equipMark.Get(), "Text"), "E");
  icon->_redDot = mark("Reddot", ServantUiParts::Face::Frame);
  icon->_checkMark = mark("CheckMark", ServantUiParts::Face::Frame);
  icon->_disableCover = mark("DisableCover", ServantUiParts::Face::Ground);
  engine::Ref<UIViewServantIcon> self(icon);
  icon->_button->onClick.Add([self] {
    if (UIViewServantIcon* cell = self.Get()) cell->Click();
  });
  return icon;
}

void UIViewServantIcon::SetData(const std::shared_ptr<Data::Servant::DataInformation>& servant) {
  _actorKey = servant ? servant->ActorKey : 0;
  sceneObject()->SetActive(servant != nullptr);
  if (!servant) return;
  ServantUiParts::SetPlainText(_nameText.Get(), servant->ViewName());
  Fill(servant->Rarity(), servant->Rank, servant->Level, servant->IsOwned, servant->IsDead(), servant->Attribute(),
       ActorsFace::Get().IsEquippedSummonStoneActor(servant->ActorKey));
}

void UIViewServantIcon::SetData(std::int32_t actorKey) {
  _actorKey = actorKey;
  const auto row = GameActorData::Find(actorKey);
  if (!row) return;
  sceneObject()->SetActive(true);
  ServantUiParts::SetText(_nameText.Get(), StringsFace::Text(row->stringKey.str() + "_name"));
  Fill(row->rarity.str(), 0, 0, false, false, row->Attribute.str(), false);
}

void UIViewServantIcon::Fill(const std::string& rarity, int rank, int level, bool owned, bool dead,
                             const std::string& attribute, bool summoned) {
  ServantUiParts::SetText(_rarityText.Get(), StringsFace::Text(rarity));
  if (engine::SceneObject* mark = _deadMark.Get()) mark->SetActive(dead);
  SetRank(rank);
  if (engine::Text* label = _levelText.Get()) {
    label->sceneObject()->SetActive(level != 0);
    ServantUiParts::SetText(label, owned ? CompositeFormat::Format(StringsFace::Text("smUI_info_level_text02"), {level})
                                         : std::string("-"));
  }
  if (engine::Image* element = _imageAttribute.Get()) {
    engine::Sprite* sprite = ClientCoreFace::Get().GetAttributeSprite(attribute);
    if (sprite) element->SetSprite(sprite);
    element->sceneObject()->SetActive(sprite != nullptr);
  }
  SetEquip(summoned && _isEnableEquipIcon);
}

void UIViewServantIcon::SetRank(int rank) {
  _rank = rank;
  if (engine::Text* label = _rankText.Get()) {
    label->sceneObject()->SetActive(rank != 0);
    ServantUiParts::SetText(label, std::to_string(rank));
  }
}

void UIViewServantIcon::SetRedDot(bool on) {
  if (engine::SceneObject* dot = _redDot.Get()) dot->SetActive(on);
}

void UIViewServantIcon::SetViewCheck(bool on) {
  if (engine::SceneObject* check = _checkMark.Get()) check->SetActive(on);
}

void UIViewServantIcon::SetDisable(bool on) {
  if (engine::SceneObject* cover = _disableCover.Get()) cover->SetActive(on);
}

void UIViewServantIcon::SetEquip(bool on) {
  if (engine::SceneObject* mark = _equipMark.Get()) mark->SetActive(on);
}

void UIViewServantIcon::RefreshRedDot() {
  if (_checkRedDotKey.empty()) return;
  HudFace& hud = HudFace::Get();
  SetRedDot(std::any_of(_checkRedDotKey.begin(), _checkRedDotKey.end(),
                        [&hud](const std::string& key) { return hud.GetNoticeValue(key) > 0; }));
}

bool UIViewServantIcon::IsRedDot() const {
  const engine::SceneObject* dot = _redDot.Get();
  return dot && dot->activeSelf();
}

void UIViewServantIcon::SetSelect(bool selected) {
  if (engine::SceneObject* frame = _selectFrame.Get()) frame->SetActive(selected);
}

void UIViewServantIcon::Click() {
  if (_actorKey != 0 && OnClickIcon) OnClickIcon(_actorKey);
}
