#pragma once

// The base of the HUD main menu's tests: the menu bed with the main menu,
// the quick menu and the guide views' templates, the menu's data observers
// installed, the shared realtime clock following the manual one, and the
// doubles of the faces the menu's buttons run. Its set-up and helpers are
// built in UIHUDMenuTest.cpp, once for every test file.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/FaceSlot.h"
#include "services/testing/RecordingCashShop.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWidgets.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/menu/NoticeKey.h"
#include "ui/hud/menu/testing/MenuTestBed.h"

class GameContentsMapData;
class UITopButtonTemplate;
namespace engine {
class Component;
}  // namespace engine
namespace Core::DataObserver {
class DataObserverRegistry;
}  // namespace Core::DataObserver
namespace Data::Notice {
class NoticeInfo;
}  // namespace Data::Notice
namespace UI::HUD::Menu {
class UIHUDMenu;
}  // namespace UI::HUD::Menu

namespace hud_menu_test {

class UIHUDMenuTest : public MenuTestBed {
 protected:
  UIHUDMenuTest();
  ~UIHUDMenuTest() override;
  void SetUp() override;
  void TearDown() override;
  // Tables (the quick menu's rows), the view manager and the open menu,
  // once it has slid in from the top edge.
  UI::HUD::Menu::UIHUDMenu* OpenMenu(const std::string& quickMenuRows = "[]");
  // Publishes records {key, value} of one group.
  static void Publish(std::vector<std::pair<std::string, std::int64_t>> records,
                      Data::Notice::NoticeGroupType group = Data::Notice::NoticeGroupType::None,
                      std::int64_t time = 0);
  static void PublishRecord(std::shared_ptr<Data::Notice::NoticeInfo> record);
  void Tap(engine::Component* target);
  static bool Shown(UITopButtonTemplate* button);
  static bool Dot(UITopButtonTemplate* button);
  static std::string TopLine();
  // A locked first-level row for a content type.
  std::shared_ptr<GameContentsMapData> LockedRow(int contentsType, const std::string& condition);

  std::shared_ptr<const Core::DataObserver::DataObserverRegistry> previous_;
  int clockHook_ = 0;
  tablebuilder::FixtureTables tables;
  MirelHudMenu menu;
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingCashShop cashShop;
  ScopedFace<CashShopFace> cashShopFace{&cashShop};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};};

}  // namespace hud_menu_test
