#include "ui/hud/menu/ContentOpen.h"

#include <utility>

#include "services/ChatFace.h"
#include "services/DungeonsFace.h"
#include "services/QuestsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/hud/menu/MirelSleepMode.h"
#include "ui/hud/menu/UIHUDQuickMenu.h"

namespace Shortcut::ContentsUI {

namespace {

void OpenDungeon() {
  DungeonsFace& dungeons = DungeonsFace::Get();
  if (dungeons.HasInstantDungeonManager() && dungeons.IsAreaInstantDungeon()) {
    dungeons.ShowExistDungeonPopup();
    UI::HUD::Menu::UIHUDQuickMenu::CloseAll(false);
  }
}

// The keys whose panels belong to features without a face operation for
// them yet: matched, so that no view of that name opens instead.
bool IsUnreachableContent(const std::string& key) {
  static const char* const keys[] = {"skill",  "pictorial", "collection", "exchange",      "housing",
                                     "constellation", "stamp", "infinite", "pvp",       "guild",
                                     "union_ranking", "private_store", "fusion", "friend"};
  for (const char* k : keys)
    if (key == k) return true;
  return false;
}

}  // namespace

ContentOpen& ContentOpen::SetOpenType(std::string open_type) {
  value().OpenType = std::move(open_type);
  return *this;
}

engine::Routine ContentOpen::OnProcess() {
  const std::string& key = value().OpenType;
  if (key == "quest") {
    QuestsFace::Get().OpenQuestInfoPanel(-1);
  } else if (key == "mission") {
    QuestsFace::Get().OpenMissionPanel();
  } else if (key == "dungeon") {
    OpenDungeon();
  } else if (key == "mail") {
    ChatFace::Get().OpenPostBoxPanel();
  } else if (key == "powersaving") {
    MirelSleepMode::getDefault()->Show();
  } else if (key == "photo_mode") {
    UIFrameworkFace::Get().OpenView("UIHudPhotoShoot");
  } else if (!IsUnreachableContent(key)) {
    UIFrameworkFace::Get().OpenView(key);
  }
  return {};
}

}  // namespace Shortcut::ContentsUI
