/*
 * Maps a content key to the call that opens its panel. OnProcess looks the key up in the table
 * from Openers and runs the function found; a key without an entry is passed on to the UI
 * framework as a view name. Most entries go through a feature's face, while "dungeon" first has to
 * choose between two calls.
 */
#include "ui/hud/menu/ContentOpen.h"

#include <functional>
#include <map>
#include <utility>

#include "combat/ui/skillsetting/UISkillSettingPanel.h"
#include "services/ChatFace.h"
#include "services/CollectionsFace.h"
#include "services/CraftingFace.h"
#include "services/DungeonsFace.h"
#include "services/ExchangeFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/PrivateLandFace.h"
#include "services/PvpFace.h"
#include "services/QuestsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/hud/menu/MirelSleepMode.h"
#include "ui/hud/menu/UIHUDQuickMenu.h"

namespace Shortcut::ContentsUI {

namespace {

constexpr const char* kPvpRaidType = "pvp_raid_ai";

// Inside an instant dungeon the player gets the popup about the existing dungeon and the quick
// menu closes; otherwise the dungeon UI opens. The manager is checked first, so the area is not
// asked about when there is none.
void OpenDungeon() {
  DungeonsFace& dungeons = DungeonsFace::Get();
  if (dungeons.HasInstantDungeonManager() && dungeons.IsAreaInstantDungeon()) {
    dungeons.ShowExistDungeonPopup();
    UI::HUD::Menu::UIHUDQuickMenu::CloseAll(false);
  } else {
    dungeons.ShowDungeonUI(0, false);
  }
}

// The keys of the panels and windows of other features, each opened
// through its feature.
const std::map<std::string, std::function<void()>, std::less<>>& Openers() {
  // Built on the first call and shared by all later ones. The functions fetch their face when they
  // run, not when the table is built, so a face replaced in between is respected.
  static const std::map<std::string, std::function<void()>, std::less<>> openers = {
      {"skill", [] { UISkillSettingPanel::Open(); }},
      {"pictorial", [] { CollectionsFace::Get().OpenPictorialBookPanel(); }},
      {"collection", [] { CollectionsFace::Get().OpenCollectionPanel(); }},
      {"exchange", [] { ExchangeFace::Get().OpenExchangePanel(0); }},
      {"housing", [] { PrivateLandFace::Get().OpenPrivateLandInformation(); }},
      {"constellation", [] { CollectionsFace::Get().OpenConstellationPanel(); }},
      {"stamp", [] { CollectionsFace::Get().OpenStampPanel(); }},
      {"quest", [] { QuestsFace::Get().OpenQuestInfoPanel(-1); }},
      {"mission", [] { QuestsFace::Get().OpenMissionPanel(); }},
      {"dungeon", [] { OpenDungeon(); }},
      {"infinite", [] { DungeonsFace::Get().OpenInstantMazePanel(); }},
      {"pvp", [] { PvpFace::Get().OpenPvPPanel(kPvpRaidType); }},
      {"guild", [] { GuildsPartiesFace::Get().OpenGuildManagementPanel(); }},
      {"union_ranking", [] { PvpFace::Get().OpenRankingPanel(); }},
      {"private_store", [] { ExchangeFace::Get().OpenPrivateShop(); }},
      {"mail", [] { ChatFace::Get().OpenPostBoxPanel(); }},
      {"powersaving", [] { MirelSleepMode::getDefault()->Show(); }},
      {"fusion", [] { CraftingFace::Get().OpenFusion(); }},
      {"friend", [] { ChatFace::Get().OpenFriendListPanel(); }},
      {"photo_mode", [] { UIFrameworkFace::Get().OpenView("UIHudPhotoShoot"); }},
  };
  return openers;
}

}  // namespace

ContentOpen& ContentOpen::SetOpenType(std::string open_type) {
  value().OpenType = std::move(open_type);
  return *this;
}

engine::Routine ContentOpen::OnProcess() {
  const std::string& key = value().OpenType;
  const auto& openers = Openers();
  // The match is exact: "quest" finds the quest panel, while "Quest" finds nothing and is opened
  // as a view of that name.
  if (auto it = openers.find(key); it != openers.end()) {
    it->second();
  } else {
    UIFrameworkFace::Get().OpenView(key);
  }
  // Nothing is awaited, so the opening call has been made by the time this returns.
  return {};
}

}  // namespace Shortcut::ContentsUI
