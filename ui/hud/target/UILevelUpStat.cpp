/*
 * Lists the stats that grew between two levels and reveals them page by page. SetStat compares the
 * two level rows, then takes one pooled line per gained stat and fills it while hidden. Show
 * starts the routine that uncovers those lines and finally closes the view, so SetStat has to come
 * first. Lines go back to the pool on the next SetStat.
 */
#include "ui/hud/target/UILevelUpStat.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "data/rows/GameActorLvStatData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/target/UILevelUpStatInfo.h"

namespace {

// Maps a stat key to its column. Any key not matched above the last return reads as drainChance,
// so a new entry in _showStatList needs its own test here.
std::int32_t Column(const GameActorLvStatData& row, std::string_view key) {
  if (key == "stName_physicalAttack") return row.physicalAttack;
  if (key == "stName_magicalAttack") return row.magicalAttack;
  if (key == "stName_physicalDefense") return row.physicalDefense;
  if (key == "stName_magicalDefense") return row.magicalDefense;
  if (key == "stName_healthPoint") return row.healthPointMax;
  if (key == "stName_blockChance") return row.blockChance;
  if (key == "stName_penetrationChance") return row.penetrationChance;
  return row.drainChance;
}

// A line whose object is gone is skipped, so callers need not check the reference.
void SetShown(const engine::Ref<UILevelUpStatInfo>& line, bool shown) {
  if (UILevelUpStatInfo* info = line.Get()) info->sceneObject()->SetActive(shown);
}

}  // namespace

const std::array<const char*, 8> UILevelUpStat::_showStatList = {
    "stName_physicalAttack", "stName_magicalAttack", "stName_physicalDefense",   "stName_magicalDefense",
    "stName_healthPoint",    "stName_blockChance",   "stName_penetrationChance", "stName_drainChance"};

void UILevelUpStat::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({520.0f, 200.0f});
  auto* view = root.AddComponent<UILevelUpStat>();
  engine::SceneObject* statRoot = UiParts::Rect(root.transform(), "StatRoot");
  engine::RectTransform::Of(statRoot)->SetSizeDelta({480.0f, 160.0f});
  statRoot->AddComponent<engine::VerticalLayoutGroup>();
  view->_transformStatRoot = engine::RectTransform::Of(statRoot);
  view->_uiviewStatInfo = UILevelUpStatInfo::Build(root.transform());
}

// The template line and nine clones of it wait in the pool, hidden.
void UILevelUpStat::SetUpOnce() {
  if (_isInit) return;
  _isInit = true;
  SetShown(_uiviewStatInfo, false);
  engine::Transform* parent = transform();
  // Nine clones and the template make ten lines, enough for the eight stats that can be listed at
  // once. New lines hang under the view itself and move to the stat root when used.
  _statInfoPool = std::make_unique<MirelObjectPool<engine::Ref<UILevelUpStatInfo>>>(kPoolSize, [parent] {
    engine::Ref<UILevelUpStatInfo> clone(UILevelUpStatInfo::Build(parent));
    SetShown(clone, false);
    return clone;
  });
  if (_uiviewStatInfo) _statInfoPool->push(_uiviewStatInfo);
}

// Hands the shown lines back before forgetting them; dropping the list first would lose them to
// the pool. It uses the pool, so SetUpOnce must have run.
void UILevelUpStat::Clear() {
  ShowStatRoot(false);
  for (const engine::Ref<UILevelUpStatInfo>& line : _uiLevelUpStatInfoList) {
    SetShown(line, false);
    _statInfoPool->push(line);
  }
  _uiLevelUpStatInfoList.clear();
  _statInfoList.clear();
}

UILevelUpStat* UILevelUpStat::SetStat(int actorKey, int curLevel, int preLevel) {
  SetUpOnce();
  Clear();
  ListStats(actorKey, curLevel, preLevel);
  engine::RectTransform* statRoot = _transformStatRoot.Get();
  for (const LevelUpStatInfo& info : _statInfoList) {
    engine::Ref<UILevelUpStatInfo> line = _statInfoPool->pop();
    UILevelUpStatInfo* shown = line.Get();
    if (!shown) continue;
    if (statRoot) shown->transform()->SetParent(statRoot, false);
    // Pooled lines may come back in any order, and the layout group places children by sibling
    // order. Moving each to the end keeps the display order of _showStatList.
    shown->transform()->SetAsLastSibling();
    shown->SetData(info);
    // Lines stay hidden until Reveal reaches them.
    SetShown(line, false);
    _uiLevelUpStatInfoList.push_back(line);
  }
  return this;
}

// Compares with the given earlier level when it lies below the new one,
// else with the level just before.
void UILevelUpStat::ListStats(int actorKey, int curLevel, int preLevel) {
  // For a new level of 8, an earlier level of 5 compares 8 with 5, while 0 or 8 falls back to 7.
  const int before = preLevel > 0 && preLevel < curLevel ? preLevel : curLevel - 1;
  GameActorLvStatData::Ptr now;
  GameActorLvStatData::Ptr then;
  // If either row is missing the list stays empty, and the view shows no lines.
  if (!GameActorLvStatData::Find(actorKey, curLevel, now) || !GameActorLvStatData::Find(actorKey, before, then)) return;
  for (const char* key : _showStatList) {
    const int value = Column(*now, key);
    const int increase = value - Column(*then, key);
    // Going from 110 to 120 lists the value 120 with a gain of 10; equal or lower values are left
    // out.
    if (increase > 0) _statInfoList.push_back({StringsFace::Text(key), value, increase});
  }
}

void UILevelUpStat::ShowStatRoot(bool show) {
  if (engine::RectTransform* statRoot = _transformStatRoot.Get()) statRoot->sceneObject()->SetActive(show);
}

// Stopping the running routines first keeps two reveals from switching the same lines on and off.
UILevelUpStat* UILevelUpStat::Show() {
  StopAllRoutines();
  StartRoutine(Reveal());
  return this;
}

// With seven lines and the default settings, the pages hold 3, 3 and 1 lines. The view closes
// after 2.5 + 7 * 0.2 + 3 * 1.0 = 6.9 seconds. With no lines it closes right after the start
// delay.
engine::Routine UILevelUpStat::Reveal() {
  if (_startDelayTime <= 0.0f) _startDelayTime = 2.5f;
  co_await engine::Seconds(_startDelayTime);
  ShowStatRoot(true);
  const int count = static_cast<int>(_uiLevelUpStatInfoList.size());
  // A page size below 1 would keep start from advancing and the loop from ending.
  const int page = std::max(1, _onceShowStatCount);
  for (int start = 0; start < count; start += page) {
    // Hides the previous page, so the layout holds only the current one.
    for (const engine::Ref<UILevelUpStatInfo>& line : _uiLevelUpStatInfoList) SetShown(line, false);
    const int end = std::min(count, start + page);
    for (int i = start; i < end; ++i) {
      SetShown(_uiLevelUpStatInfoList[static_cast<std::size_t>(i)], true);
      co_await engine::Seconds(_statAppearInterval);
    }
    co_await engine::Seconds(_nextStatPageDelayTime);
  }
  Close();
}
