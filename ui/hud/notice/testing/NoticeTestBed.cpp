/*
 * Builds and takes down the surroundings that the notice tests share. The constructor installs the
 * recording doubles, and SetUp then prepares preferences, the observer registry, tables, clock and
 * templates. TearDown releases the notice singletons, restores the former registry and removes the
 * test's clock and files. Derived tests add their own rows and templates through AddTables and
 * AddTemplates, which SetUp calls just before the tables are opened and the templates are packed.
 */
#include "ui/hud/notice/testing/NoticeTestBed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/ScopedLogLevel.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "net/session/model/DataObserver.h"
#include "net/session/model/DataObserverRegistry.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingMiniGames.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/Manager.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/menu/NoticeMain.h"
#include "ui/hud/notice/MirelIntegratedAlarm.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/hud/notice/MirelSkillNotice.h"
#include "ui/hud/notice/UIIntegratedAlarmPanel.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "util/DateTime.h"
#include "util/TimeSpan.h"

namespace notice_test {

// Each double stands before the scoped face that points to it. Members are destroyed in reverse
// order, so a face is gone before its double; keep this order when adding a pair.
struct NoticeTestBed::Doubles {
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingPrivateLand privateLand;
  ScopedFace<PrivateLandFace> privateLandFace{&privateLand};
  RecordingMiniGames miniGames;
  ScopedFace<MiniGamesFace> miniGamesFace{&miniGames};
};

NoticeTestBed::NoticeTestBed()
    : doubles_(std::make_unique<Doubles>()),
      strings(doubles_->strings),
      actors(doubles_->actors),
      items(doubles_->items),
      connector(doubles_->connector),
      tutorials(doubles_->tutorials),
      privateLand(doubles_->privateLand),
      miniGames(doubles_->miniGames) {}

// Defaulted here and not in the header, because unique_ptr needs the complete Doubles type to
// delete it.
NoticeTestBed::~NoticeTestBed() = default;

void NoticeTestBed::SetUp() {
  WidgetsTestBed::SetUp();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  prefsDir_ = engine::Paths::TempDir() / (std::string("notice_") + info->name());
  // Clears what an interrupted earlier run may have left, so the test starts with an empty
  // preference folder.
  std::filesystem::remove_all(prefsDir_);
  std::filesystem::create_directories(prefsDir_);
  ASSERT_TRUE(engine::Prefs::Instance().Load(prefsDir_ / "prefs.json"));
  // Taken before the test's own registry is installed; TearDown needs it to put the former one
  // back.
  previous_ = Core::DataObserver::DataObserverRegistry::Load();
  auto registry = std::make_shared<Core::DataObserver::DataObserverRegistry>();
  MirelHudMenu::AddDataObserverClasses(*registry);
  Core::DataObserver::DataObserverRegistry::Install(registry);
  Core::DataObserver::DataObserver::Reset();
  tables.Add("GameActionCenterData", ActionCenterRows())
      .Add("GameSystemValueData", R"([{"id": 293, "keyString": "actionCenter_reopen", "value": 60000}])");
  // The derived test's rows must be added before Open.
  AddTables(tables);
  tables.Open();
  // Gives each test the same starting time, 1000 seconds after the epoch, until it calls SetNow
  // itself.
  SetNow(1000);
  actors.SetControlActor(kPlayer);
  actors.controlActorDisplayName = kNick;
  AddTemplate(std::string(UIIntegratedAlarmPanel::kTemplatePath) + ".template", "UIIntegratedAlarmPanel",
              [](engine::SceneObject& root) { UIIntegratedAlarmPanel::BuildTemplate(root); });
  // Must run before Pack, so the derived test's templates go into the same bundle as the panel's.
  AddTemplates();
  Pack();
  ASSERT_NE(Core::UI::Manager::instance(), nullptr);
}

void NoticeTestBed::TearDown() {
  MirelNoticeManager::ClearCustumNotice();
  MirelIntegratedAlarm::ReleaseDefault();
  MirelNoticeManager::ReleaseDefault();
  // An empty registry is in place during the reset, so none of this test's observer classes are
  // registered at that moment. The saved registry returns only afterwards.
  Core::DataObserver::DataObserverRegistry::Install(std::make_shared<Core::DataObserver::DataObserverRegistry>());
  Core::DataObserver::DataObserver::Reset();
  Core::DataObserver::DataObserverRegistry::Install(previous_);
  // The clock's lambda holds this fixture's address, so it must be replaced before the fixture is
  // destroyed.
  DateTime::SetClock({});
  engine::Prefs::Instance().DeleteAll();
  WidgetsTestBed::TearDown();
  // Comes last, after the preferences have been emptied and the base class has shut down.
  std::filesystem::remove_all(prefsDir_);
}

// The rows are deliberately not sorted by actionCenter_option_order: the first three have 3, 1 and
// 2, so row order and option order can be told apart. skill_notice_new and mission_notice share
// the value 2.
const char* NoticeTestBed::ActionCenterRows() {
  return R"([
    {"key": "post_item", "icon": "UI/Alarm/post", "actionCenter_HUD_desc": "ac_post", "actionCenter_option_order": 3,
     "actionCenter_option_desc": "ac_opt_post"},
    {"key": "friend_recv", "icon": "", "actionCenter_HUD_desc": "ac_friend", "actionCenter_option_order": 1,
     "actionCenter_option_desc": "ac_opt_friend"},
    {"key": "skill_notice_new", "icon": "", "actionCenter_HUD_desc": "ac_skill", "actionCenter_option_order": 2,
     "actionCenter_option_desc": "ac_opt_skill"},
    {"key": "mission_notice", "icon": "", "actionCenter_HUD_desc": "ac_mission", "actionCenter_option_order": 2,
     "actionCenter_option_desc": "ac_opt_mission"},
    {"key": "inven_notice", "icon": "", "actionCenter_HUD_desc": "ac_inven", "actionCenter_option_order": 5,
     "actionCenter_option_desc": "ac_opt_inven"},
    {"key": "cash_reward", "icon": "", "actionCenter_HUD_desc": "ac_cash", "actionCenter_option_order": 6,
     "actionCenter_option_desc": "ac_opt_cash"},
    {"key": "cashshop_notice", "icon": "", "actionCenter_HUD_desc": "ac_shop", "actionCenter_option_order": 8,
     "actionCenter_option_desc": "ac_opt_shop"},
    {"key": "no_such_kind", "icon": "", "actionCenter_HUD_desc": "x", "actionCenter_option_order": 9,
     "actionCenter_option_desc": "x"}])";
}

void NoticeTestBed::SetNow(std::int64_t seconds) {
  now_ = seconds;
  // The lambda reads now_ at each call and turns seconds into ticks: 1000 gives the epoch plus
  // 1000 times TicksPerSecond.
  DateTime::SetClock([this] { return DateTime::UnixEpoch().Ticks() + now_ * TimeSpan::TicksPerSecond; });
}

// Valid only while a default manager exists; TearDown releases it, so don't keep the reference
// beyond the test.
MirelNoticeManager& NoticeTestBed::Manager() {
  return *MirelNoticeManager::getDefault();
}

// Relies on the observer classes that SetUp registers, so call it after SetUp.
Data::Notice::TargetNoticeInfo& NoticeTestBed::Tree() {
  return *Data::Notice::Main::NoticeInfo();
}

}  // namespace notice_test
