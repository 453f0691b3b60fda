// The detail panel of the instant dungeon window: picture, difficulty,
// summon count, the mission, monster and item lists and the mission reward
// track.
#include <algorithm>
#include <cmath>

#include "core/playfx/MirelIconCache.h"
#include "ui/framework/RecyclingRows.h"
#include "data/rows/GameInstantGroupData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameInstantTableData.h"
#include "data/rows/GameStageData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "features/dungeons/instant/UIInstantDungeon.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "net/session/model/KVNFCopyImplement.h"
#include "services/AssetsFace.h"
#include "services/HudFace.h"
#include "services/ServantsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"

namespace {

constexpr engine::Vector2 kDifficultyIconSize{63, 45};
constexpr engine::Vector2 kDailyIconSize{52.8f, 60};

bool IsDaily() {
  const MirelInstantDungeonManager* manager = MirelInstantDungeonManager::Get();
  return manager && manager->ShowType() == DungeonShowType::DAYIL_DUNGEON;
}

void SetIcon(engine::Image* icon, engine::Sprite* sprite, engine::Vector2 size) {
  if (!icon) return;
  icon->SetSprite(sprite);
  if (engine::RectTransform* rect = engine::RectTransform::Of(icon->sceneObject())) rect->SetSizeDelta(size);
}

}  // namespace

template <class Cell>
void UIInstantDungeon::Draw(const std::unique_ptr<UICommonScrollView<Cell>>& list, int count) {
  if (!list) return;
  if (count <= 0) return list->Clear();
  list->MakeList(count);
}
template void UIInstantDungeon::Draw(const std::unique_ptr<UICommonScrollView<UIInstantDungeonMissionItem>>&, int);
template void UIInstantDungeon::Draw(const std::unique_ptr<UICommonScrollView<engine::RectTransform>>&, int);
template void UIInstantDungeon::Draw(const std::unique_ptr<UICommonScrollView<DungeonItemCell>>&, int);

void UIInstantDungeon::MakeDetailLists() {
  if (!_challengeList && challengeListScrollView && challengeItemObj) {
    challengeItemObj->SetActive(false);
    _challengeList = RecyclingRows::Vertical<UIInstantDungeonMissionItem>(
        challengeListScrollView.Get(), challengeItemObj.Get(),
        [this](int index, UIInstantDungeonMissionItem* cell) { OnUpdateDungeonChallengeItem(index, cell); },
        {.clone = UIInstantDungeonMissionItem::Build});
  }
  if (!_monsterList && appearMonsterListScrollView && appearMonsterItemObj) {
    appearMonsterItemObj->SetActive(false);
    _monsterList = RecyclingRows::Horizontal<engine::RectTransform>(
        appearMonsterListScrollView.Get(), appearMonsterItemObj.Get(),
        [this](int index, engine::RectTransform* cell) { OnUpdateAppearMonsterItem(index, cell); },
        {.clone = BuildMonsterCell});
  }
  if (!_itemList && appearItemScrollView && appearItemObj) {
    appearItemObj->SetActive(false);
    _itemList = RecyclingRows::Horizontal<DungeonItemCell>(
        appearItemScrollView.Get(), appearItemObj.Get(),
        [this](int index, DungeonItemCell* cell) { OnUpdatAppearItem(index, cell); },
        {.clone = DungeonItemCell::Build});
  }
}

// ---- picture ----

std::string UIInstantDungeon::PanoramaPath(int dungeonID) {
  const GameInstantTableData::Ptr row = GameInstantTableData::FindSingle(dungeonID);
  const std::string name = row && !row->Dungeon_image_dir.str().empty() ? row->Dungeon_image_dir.str()
                                                                         : std::string(kDefaultPanorama);
  return std::string(kPanoramaFolder) + name + ".png";
}

void UIInstantDungeon::ReleasePanorama() {
  engine::Image* picture = dungeonPanorama.Get();
  if (!picture || !picture->sprite()) return;
  if (FaceSlot<AssetsFace>::IsProvided()) AssetsFace::Get().ReleaseAsset(picture->sprite());
  picture->SetSprite(nullptr);
}

void UIInstantDungeon::UpdateDungeonPanorama(const KVNF::InstanceDungeonInfo& info) {
  ReleasePanorama();
  engine::Ref<UIInstantDungeon> self(this);
  AssetsFace::Get().LoadSpriteAsync(sceneObject()->GetInstanceID(), PanoramaPath(info.dungeon_id()),
                                    [self](engine::Sprite* sprite) {
                                      if (!sprite) return;
                                      UIInstantDungeon* window = self.Get();
                                      if (!window || !window->dungeonPanorama) {
                                        return AssetsFace::Get().ReleaseAsset(sprite);
                                      }
                                      window->ReleasePanorama();
                                      window->dungeonPanorama->SetSprite(sprite);
                                      window->dungeonPanorama->SetColor(engine::Color(1, 1, 1, 0.35f));
                                    });
}

// ---- difficulty and summons ----

int UIInstantDungeon::GetSummonNum(int dungeonID) {
  const GameInstantTableData::Ptr row = GameInstantTableData::FindSingle(dungeonID);
  if (!row) return 0;
  const GameStageData::Ptr stage = GameStageData::GetDataByStageKey(row->MapName);
  return stage ? stage->summonNum : 0;
}

void UIInstantDungeon::UpdateDifficultyInfo(const KVNF::InstanceDungeonInfo& info) {
  if (IsDaily()) {
    if (const GameInstantGroupData::ConstPtr group = GameInstantGroupData::FindByDungeonID(info.dungeon_id())) {
      SetIcon(difficultyIcon.Get(), MirelIconCache::GetDungeonDailyIcon(group->viewlistGroup), kDailyIconSize);
    }
    if (difficultyText) difficultyText->SetText(UiParts::Format(StringsFace::Text(info.dungeon_name()), {}));
    if (summonsCountText) summonsCountText->sceneObject()->SetActive(false);
  } else {
    SetIcon(difficultyIcon.Get(), MirelIconCache::GetDungeonDifficultyIcon(info.level()), kDifficultyIconSize);
    if (difficultyText) difficultyText->SetText(StringsFace::Text(LevelTabName(info.level())));
  }
  const int summons = GetSummonNum(info.dungeon_id());
  if (!summonsCountText) return;
  summonsCountText->SetText(UiParts::Format(StringsFace::Text("instant_dungeon_SummonCount_Info"), {summons}));
  summonsCountText->sceneObject()->SetActive(summons > 0);
}

// ---- items ----

void UIInstantDungeon::UpdateRewradItem(const KVNF::InstanceDungeonInfo& info) {
  if (IsDaily()) {
    lstItemData.clear();
    const GameInstantTableData::Ptr row = GameInstantTableData::FindSingle(info.dungeon_id());
    if (row && row->towerAtkDailyRewardItemKey) {
      for (const std::int32_t key : *row->towerAtkDailyRewardItemKey) {
        const std::shared_ptr<const GameItemData> shared = GameItemData::Find(key);
        if (!shared) continue;
        auto item = std::make_shared<GameItemData>(*shared);
        item->tier = -1;
        lstItemData.push_back(std::move(item));
      }
    }
    Draw(_itemList, static_cast<int>(lstItemData.size()));
    return;
  }
  _lstDropItems.clear();
  for (const KVNF::InvenItem& drop : info.drop_item_list()) {
    auto item = std::make_shared<KVNFCopyClass::InvenItem>();
    item->CopyEx(drop);
    _lstDropItems.push_back(std::move(item));
  }
  Draw(_itemList, static_cast<int>(_lstDropItems.size()));
}

int UIInstantDungeon::ShownItemCount() const {
  return static_cast<int>(IsDaily() ? lstItemData.size() : _lstDropItems.size());
}

void UIInstantDungeon::OnUpdatAppearItem(int index, DungeonItemCell* cell) {
  if (!cell || index < 0) return;
  engine::Ref<UIInstantDungeon> self(this);
  if (IsDaily()) {
    if (index >= static_cast<int>(lstItemData.size())) return;
    cell->ShowRow(*lstItemData[static_cast<std::size_t>(index)], index, [self](DungeonItemCell* shown, bool on) {
      if (UIInstantDungeon* window = self.Get()) window->OnValueChangedRewardItemList(shown, on);
    });
    return;
  }
  if (index >= static_cast<int>(_lstDropItems.size())) return;
  cell->Show(*_lstDropItems[static_cast<std::size_t>(index)], InvenItemIconPreset::InventoryTooltip, index,
             [self](DungeonItemCell* shown, bool on) {
               if (UIInstantDungeon* window = self.Get()) window->OnValueChangedAppearItemList(shown, on);
             });
}

void UIInstantDungeon::SwitchOffItemToggles() { DungeonItemCell::SwitchOffAll(_itemList.get(), ShownItemCount()); }

void UIInstantDungeon::OnValueChangedAppearItemList(DungeonItemCell* cell, bool on) {
  if (!on || !cell || cell->Index < 0 || cell->Index >= static_cast<int>(_lstDropItems.size())) return;
  engine::Ref<UIInstantDungeon> self(this);
  DungeonItemCell::OpenTooltip(_lstDropItems[static_cast<std::size_t>(cell->Index)],
                               dropItemToolTipTransform ? dropItemToolTipTransform->transform() : transform(), [self] {
                                 if (UIInstantDungeon* window = self.Get()) window->SwitchOffItemToggles();
                               });
}

void UIInstantDungeon::OnValueChangedRewardItemList(DungeonItemCell* cell, bool on) {
  if (!on || !cell || cell->Index < 0 || cell->Index >= static_cast<int>(lstItemData.size())) return;
  engine::Ref<UIInstantDungeon> self(this);
  DungeonItemCell::OpenRowTooltip(*lstItemData[static_cast<std::size_t>(cell->Index)],
                                  dropItemToolTipTransform ? dropItemToolTipTransform->transform() : transform(),
                                  [self] {
                                    if (UIInstantDungeon* window = self.Get()) window->SwitchOffItemToggles();
                                  });
}

// ---- missions and monsters ----

void UIInstantDungeon::OnUpdateDungeonChallengeItem(int index, UIInstantDungeonMissionItem* cell) {
  if (!cell || !_curInstanceDungeonInfo || index < 0 || index >= _curInstanceDungeonInfo->challenge_list_size()) return;
  const KVNF::InstanceDungeonChallenge& challenge = _curInstanceDungeonInfo->challenge_list(index);
  // The mission text is a key the server names: a text that does not
  // format shows as it stands.
  cell->SetData(UiParts::Format(StringsFace::Text(challenge.name()), {challenge.factor_value()}),
                std::to_string(challenge.point()), challenge.clear());
}

void UIInstantDungeon::OnUpdateAppearMonsterItem(int index, engine::RectTransform* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(_curAppearMonsterInfo.size())) return;
  ServantsFace::Get().ShowServantSlotOfActor(*cell->sceneObject(),
                                             _curAppearMonsterInfo[static_cast<std::size_t>(index)].key());
}

engine::SceneObject* UIInstantDungeon::BuildMonsterCell(engine::Transform* parent) {
  engine::SceneObject* object = UiParts::Rect(parent, "UIServantItem", {kMonsterCellSize, kMonsterCellSize}, {0, 0});
  ServantsFace::Get().BuildServantSlot(*object);
  return object;
}

// ---- the mission reward track ----

void UIInstantDungeon::SetPositionRewardBoxUI(const KVNF::InstanceDungeonInfo& info) {
  engine::RectTransform* layout = layoutProgressRect ? engine::RectTransform::Of(layoutProgressRect.Get()) : nullptr;
  // Without a maximum there is no place on the gauge: the points stay.
  if (!layout || info.max_challenge_point() <= 0) return;
  const float width = layout->rect().width;
  const int steps = std::min(info.reward_list_size(), kRewardSteps);
  for (int i = 0; i + 1 < steps; ++i) {
    UIInstantDungeonMissionMarker* point = rewardPoint[static_cast<std::size_t>(i)].Get();
    engine::RectTransform* rect = point ? engine::RectTransform::Of(point->sceneObject()) : nullptr;
    if (!rect) continue;
    const float x = width * static_cast<float>(info.reward_list(i).goal_point()) /
                        static_cast<float>(info.max_challenge_point()) -
                    7.0f;
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
  }
}

void UIInstantDungeon::UpdateRewardBoxBtnUI(const KVNF::InstanceDungeonInfo& info) {
  SetPositionRewardBoxUI(info);
  const int steps = std::min(info.reward_list_size(), kRewardSteps);
  // Markers beyond the dungeon's reward steps stay out of sight.
  for (int i = 0; i < kRewardSteps; ++i) {
    for (UIInstantDungeonMissionMarker* marker :
         {clearBoxs[static_cast<std::size_t>(i)].Get(), rewardPoint[static_cast<std::size_t>(i)].Get()}) {
      if (marker) marker->sceneObject()->SetActive(i < steps);
    }
  }
  bool claimable = false;
  for (int i = 0; i < steps; ++i) {
    const KVNF::InstanceDungeonChallengeReward& step = info.reward_list(i);
    const bool reached = info.current_challenge_point() >= step.goal_point();
    claimable = claimable || (reached && step.is_received() != 1);
    for (UIInstantDungeonMissionMarker* marker :
         {clearBoxs[static_cast<std::size_t>(i)].Get(), rewardPoint[static_cast<std::size_t>(i)].Get()}) {
      if (!marker) continue;
      marker->Init();
      if (!reached) {
        marker->SetNonclear();
      } else if (step.is_received() == 1) {
        marker->SetTaken();
      } else {
        marker->SetClear();
      }
    }
  }
  if (!claimable) HudFace::Get().SetInstantDungeonRewardSeen(info.dungeon_id());
}
