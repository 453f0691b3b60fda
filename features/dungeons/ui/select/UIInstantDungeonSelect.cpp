/*
 * Lays out the four menu entries, gives them titles and dungeon group keys from the tables, and
 * applies each list reply to them. Build creates the parts, Start fills what does not depend on
 * the server, and SetData then wires the entrances, stores the open flags and shows the menu. An
 * entrance press travels from the entry's callback through the menu to the DungeonChosen event.
 * Entries, titles, unlock rows and notices are all matched by index, so their order must stay the
 * same everywhere.
 */
#include "features/dungeons/ui/select/UIInstantDungeonSelect.h"

#include <algorithm>
#include <string>

#include "data/rows/GameContentsMapData.h"
#include "data/rows/GameInstantGroupData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/ui/select/UIInstantDungeonDailyModeGuidPopup.h"
#include "features/dungeons/ui/select/UIInstantDungeonSelectTogleItem.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

// Indexed by DungeonType; a new order here would put titles on the wrong entries.
constexpr const char* kTitles[UIInstantDungeonSelect::kEntries] = {
    "dungeon_daily_entrance_title", "DungeonListUI_one", "DungeonListUI_three", "DungeonListUI_guild"};
// Content types of the unlock rows for the daily, solo and party entries. The guild entry has no
// row and gets a fixed text instead.
constexpr const char* kContents[UIInstantDungeonSelect::kKeyedEntries] = {"instant_day", "instant_one",
                                                                           "instant_three"};

}  // namespace

UIInstantDungeonSelect* UIInstantDungeonSelect::Build(engine::Transform* parent) {
  engine::SceneObject* background =
      UiParts::Panel(parent, "_backgroundSelect", {1280, 720}, {0, 0}, UITheme::kNavyPanel)->sceneObject();
  background->GetComponent<engine::Image>()->SetColor(engine::Color(0.05f, 0.07f, 0.1f, 1.0f));
  engine::SceneObject* root = UiParts::Rect(parent, "_uiInstantDungeonSelect", {1200, 620}, {0, -20});
  auto* select = root->AddComponent<UIInstantDungeonSelect>();
  select->_backgroundSelect = background;
  for (int i = 0; i < kEntries; ++i) {
    const std::string name = "dungeonToggleItem" + std::to_string(i);
    // The entries are 290 apart and centred on the root: x is -435, -145, 145 and 435.
    select->_dungeonToggleItem[static_cast<std::size_t>(i)] = UIInstantDungeonSelectTogleItem::Build(
        root->transform(), name.c_str(), {-435.0f + 290.0f * static_cast<float>(i), 30});
  }
  select->_infoText = UiParts::RichLabel(root->transform(), "_infoText", {1100, 40}, {0, -260}, 20);
  // The guide is built once and kept hidden; the daily entry's info button only activates it.
  UIInstantDungeonDailyModeGuidPopup* guide = UIInstantDungeonDailyModeGuidPopup::Build(root->transform());
  guide->sceneObject()->SetActive(false);
  select->_dailyModeGuidPopup = guide->sceneObject();
  return select;
}

// Returns null for an index outside the array and also when the entry's ref is empty, so callers
// test the result. Max has the same value as Guild and therefore yields the guild entry.
UIInstantDungeonSelectTogleItem* UIInstantDungeonSelect::Entry(DungeonType type) const {
  const int index = static_cast<int>(type);
  if (index < 0 || index >= kEntries) return nullptr;
  return _dungeonToggleItem[static_cast<std::size_t>(index)].Get();
}

void UIInstantDungeonSelect::Start() {
  for (int i = 0; i < kEntries; ++i) {
    if (UIInstantDungeonSelectTogleItem* entry = _dungeonToggleItem[static_cast<std::size_t>(i)].Get()) {
      entry->SetTitleText(StringsFace::Text(kTitles[i]));
    }
  }
  GameInstantGroupData::ConstList groups;
  GameInstantGroupData::FindAllByViewList(1, groups);
  std::vector<int> keys;
  for (const GameInstantGroupData::ConstPtr& group : groups) {
    // Several rows can share one group Index, so each is taken once: rows 101, 101 and 11 give the
    // keys 101 and 11.
    if (group && std::find(keys.begin(), keys.end(), group->Index) == keys.end()) keys.push_back(group->Index);
  }
  // The sorted position decides the entry: 11 goes to the daily entry and 101 to the solo entry.
  // Group numbers must therefore ascend in menu order.
  std::sort(keys.begin(), keys.end());
  // Entries without a key keep the one they had.
  for (std::size_t i = 0; i < keys.size() && i < static_cast<std::size_t>(kKeyedEntries); ++i) {
    if (UIInstantDungeonSelectTogleItem* entry = _dungeonToggleItem[i].Get()) entry->SetDungeonGroupKey(keys[i]);
  }
  UiParts::Write(_infoText.Get(), "instant_dungeon_noneticket");
}

// A reply with a nonzero result changes no flags, callbacks or notices and does not show the menu;
// it only applies the locks again from the flags already held.
void UIInstantDungeonSelect::SetData(const KVNF::sc_instance_dungeon_list_res& result) {
  if (result.result() == 0) {
    engine::Ref<UIInstantDungeonSelect> self(this);
    for (std::size_t i = 0; i < static_cast<std::size_t>(kKeyedEntries); ++i) {
      if (UIInstantDungeonSelectTogleItem* entry = _dungeonToggleItem[i].Get()) {
        // Entrances get their callback here, so a press before the first successful reply reports
        // nothing. The guild entry lies beyond kKeyedEntries and gets none.
        entry->_onChangedValue = [self](int groupKey) {
          if (UIInstantDungeonSelect* select = self.Get()) select->OnDungeonSelectToggleValueChanged(groupKey);
        };
      }
    }
    auto open = [&result](int type) {
      return std::any_of(result.opened_groups().begin(), result.opened_groups().end(),
                         [type](const KVNF::InstanceDungeonSelectMenuInfo& group) {
                           return group.opend_group_type() == type;
                         });
    };
    // The reply numbers the kinds differently from the entries: daily is 3 in the reply but entry
    // 0, so the named constants must be used rather than the index.
    _isOpendDailyDungeon = open(kOpenDaily);
    _isOpendAloneDungeon = open(kOpenSolo);
    _isOpendPartyDungeon = open(kOpenParty);
    if (UIInstantDungeonSelectTogleItem* daily = Entry(DungeonType::Attribute)) {
      daily->SetInfoBtnEvent([self] {
        UIInstantDungeonSelect* select = self.Get();
        if (select && select->_dailyModeGuidPopup) select->_dailyModeGuidPopup->SetActive(true);
      });
    }
    // The daily, solo and party entries carry the notices of their kinds.
    HudFace& hud = HudFace::Get();
    for (std::size_t i = 0; i < static_cast<std::size_t>(kKeyedEntries); ++i) {
      if (UIInstantDungeonSelectTogleItem* entry = _dungeonToggleItem[i].Get()) {
        // Notices, unlike the open flags, are asked for by entry index: 0 daily, 1 solo, 2 party.
        entry->SetNoti(hud.IsInstantDungeonGroupTypeNotice(static_cast<int>(i)));
      }
    }
    Show();
  }
  UpdateDungeonLock();
}

void UIInstantDungeonSelect::Show() {
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->ShowResourceBar_new(kWindowType, "");
  if (_backgroundSelect) _backgroundSelect->SetActive(true);
  sceneObject()->SetActive(true);
}

void UIInstantDungeonSelect::Hide() {
  if (_backgroundSelect) _backgroundSelect->SetActive(false);
  sceneObject()->SetActive(false);
}

void UIInstantDungeonSelect::OnDungeonSelectToggleValueChanged(int groupKey) {
  // Stored before the event fires, so an observer that reads SelectedDungeonGroupKey already sees
  // the new key.
  _selectedDungeonGroupKey = groupKey;
  DungeonChosen.Invoke(groupKey);
}

void UIInstantDungeonSelect::UpdateDungeonLock() {
  // The flags are listed in entry order, to match kContents and _dungeonToggleItem.
  const bool open[kKeyedEntries] = {_isOpendDailyDungeon, _isOpendAloneDungeon, _isOpendPartyDungeon};
  for (int i = 0; i < kKeyedEntries; ++i) {
    UIInstantDungeonSelectTogleItem* entry = _dungeonToggleItem[static_cast<std::size_t>(i)].Get();
    if (!entry) continue;
    entry->SetLock(!open[i]);
    const GameContentsMapData::Ptr row = GameContentsMapData::FindByContenttype(kContents[i]);
    // The lock is already set at this point; without an unlock row only the condition text stays
    // as it was.
    if (!row) continue;
    entry->SetNeedOptionText(
        UiParts::Format(StringsFace::Text("instant_dungeon_condition_floor"),
                        {StringsFace::Text(row->conditionValue02_s.str()), row->conditionValue02_i}),
        true);
  }
  // The guild entry is covered on each update, whatever the reply says.
  if (UIInstantDungeonSelectTogleItem* guild = Entry(DungeonType::Guild)) {
    guild->SetLock(true);
    guild->SetNeedOptionText(StringsFace::Text("instant_dungeon_update_string"), true);
  }
}
