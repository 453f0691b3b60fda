// How MirelInstantDungeonManager opens and fills the instant dungeon
// window.
#include <any>

#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "features/dungeons/instant/UIInstantDungeon.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

void MirelInstantDungeonManager::ShowDungeonUI(int group_index, int level, bool useUpdateDungeoDroupData) {
  if (group_index != 0 && useUpdateDungeoDroupData) UpdateViewListGroupData(group_index);
  // The window is pushed before either request goes out, because both replies look it up through
  // GetDefault and draw nothing when there is none.
  UIContentsTopbar::PushContents<UIInstantDungeon>({std::any(group_index)});
  if (group_index != 0) {
    SendRequestDungeonInfoByGroupKey(group_index, level, true);
  } else {
    ShowDungeonMain();
  }
}

void MirelInstantDungeonManager::ShowDungeonMain() {
  SendDungeonListReq(
      [](const KVNF::sc_instance_dungeon_list_res& res) {
        if (UIInstantDungeon* window = UIInstantDungeon::GetDefault()) window->ShowMainDetailUI(res);
      },
      1, false);
}

void MirelInstantDungeonManager::SendRequestDungeonInfoByGroupKey(int group_index, int level, bool isInit) {
  engine::Ref<UIInstantDungeon> window(UIInstantDungeon::GetDefault());
  // The window and the show type are both read when the reply arrives. A level of 0 passes through
  // and leaves the choice of level to the window.
  SendRequestDungeonInfoByGroupKey(group_index, [this, window, group_index, level, isInit] {
    UIInstantDungeon* shown = window.Get();
    if (!shown) return;
    if (_showType == DungeonShowType::DAYIL_DUNGEON) {
      shown->ShowDailyDetailUI(level);
    } else {
      shown->ShowPartyAlloneDetailUI(level);
    }
    // A click in the list passes false here, since InitSelectItemListData would empty the list and
    // collapse the groups the player has opened.
    if (isInit) shown->InitSelectItemListData(group_index);
  });
}
