#pragma once

// The buttons of the HUD main menu, the quick menu and the content menu.
enum class ContentsButtonType : int {
  Inventory = 0, Constellation = 1, Stamp = 2, Skill = 3, Quest = 4, QuestFulfill = 5, DailyQuest = 6, Friend = 7,
  Making = 8, Ranking = 9, Post = 10, Guild = 11, ServantManagement = 12, SubMenuBtn = 13, InstanceDungeon = 14,
  InstanceMaze = 15, Housing = 16, PrivateStore = 17, PictorialBook = 18, Collection = 19, PvPStage = 20,
  Exchange = 21, Fusion = 22, SleepMode = 23, PhotoMode = 24, Exit = 25, CashShop = 26, WorldMap = 27, Event = 28,
  IntegratedAlaram = 29, alert_tutorial = 30, ShopSeasonPass = 31, Empty = 32, Max = 33,
};
