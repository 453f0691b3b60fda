#include "features/dungeons/maze/UIDungeonSelect.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/ui/parts/InstantDungeonParts.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"

using P = InstantDungeonParts;

UIDungeonSelect* UIDungeonSelect::Build(engine::Transform* parent) {
  engine::SceneObject* root = P::Rect(parent, "dungeonSelect", {1280, 620}, {0, -40});
  auto* screen = root->AddComponent<UIDungeonSelect>();
  for (int i = 0; i < kCardCount; ++i) {
    const std::string name = "card" + std::to_string(i);
    Card card;
    card.root = P::Panel(root->transform(), name.c_str(), {280, 460}, {-450.0f + 300.0f * static_cast<float>(i), 0})
                    ->sceneObject();
    engine::Transform* top = card.root->transform();
    card.activeObject = P::Rect(top, "active", {280, 460}, {0, 0});
    card.inactiveObject = P::Rect(top, "inactive", {280, 460}, {0, 0});
    card.titleLabel = P::Label(top, "titleLabel", {260, 50}, {0, 180}, 26);
    card.lockStatusLabel = P::Label(card.inactiveObject->transform(), "lockStatus", {260, 60}, {0, 0}, 18);
    card.entranceButton = P::Button(top, "entranceButton", {200, 60}, {0, -180});
    card.entranceLabel = P::Label(card.entranceButton->sceneObject()->transform(), "label", {200, 60}, {0, 0});
    screen->_cards.push_back(std::move(card));
  }
  return screen;
}

void UIDungeonSelect::Init() {
  if (_isInit) return;
  _isInit = true;
  engine::Ref<UIDungeonSelect> self(this);
  for (std::size_t i = 0; i < _cards.size(); ++i) {
    P::Write(_cards[i].entranceLabel.Get(), "instant_dungeon_btn_join");
    if (!_cards[i].entranceButton) continue;
    _cards[i].entranceButton->onClick.Add([self, i] {
      PlatformFace::PlayIfPresent("event:/es2d/ui/UI_common_click");
      if (UIDungeonSelect* screen = self.Get()) screen->OnClickDungeon(i);
    });
  }
}

void UIDungeonSelect::Show(int groupPage) {
  Init();
  _curGroupPage = groupPage;
  sceneObject()->SetActive(true);
  _dungeonInfoList.clear();
  GameInstantPageGroupData::ConstList rows;
  GameInstantPageGroupData::FindAllByGroupPage(groupPage, &rows);
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->pageOrder < b->pageOrder; });
  for (const GameInstantPageGroupData::ConstPtr& row : rows) {
    if (row) _dungeonInfoList.push_back({row});
  }
  for (std::size_t i = 0; i < _cards.size(); ++i) {
    const bool shown = i < _dungeonInfoList.size();
    _cards[i].root->SetActive(shown);
    if (shown) DrawCard(_cards[i], _dungeonInfoList[i]);
  }
}

void UIDungeonSelect::DrawCard(Card& card, const DungeonGroupPageInfo& entry) {
  const GameInstantPageGroupData& row = *entry.row;
  card.titleLabel->SetText(StringsFace::Text(row.name.str()));
  card.activeObject->SetActive(row.lockOn == 0);
  card.inactiveObject->SetActive(row.lockOn == 1);
  const std::string lockKey = row.lockOn_desc.str();
  card.lockStatusLabel->SetText(lockKey.empty() ? std::string() : StringsFace::Text(lockKey));
  card.lockStatusLabel->sceneObject()->SetActive(!lockKey.empty());
}

void UIDungeonSelect::OnClickDungeon(std::size_t index) {
  if (index >= _dungeonInfoList.size()) return;
  const DungeonGroupPageInfo& entry = _dungeonInfoList[index];
  if (!IsOpen(*entry.row)) {
    const std::string lockKey = entry.row->lockOn_desc.str();
    if (!lockKey.empty()) HudFace::Get().OpenTopMessageByKey(lockKey);
    return;
  }
  if (_onSelectEvent) _onSelectEvent(entry);
}

void UIDungeonSelect::Hide() {
  _dungeonInfoList.clear();
  if (sceneObject()) sceneObject()->SetActive(false);
}
