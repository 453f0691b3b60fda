/*
 * Prepares the main menu's tests and gives them short helpers for opening the menu, publishing
 * notices, tapping and reading what is shown. SetUp swaps the process-wide observer registry for
 * one holding the menu's classes and clears the stored preferences; TearDown puts the registry
 * back. OpenMenu has to come after SetUp, since it packs the templates added there. Publish and
 * PublishRecord then feed the notice source that the open menu draws on.
 */
#include "ui/hud/menu/testing/UIHUDMenuTest.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/MirelClock.h"
#include "data/rows/GameContentsMapData.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "net/session/model/DataObserver.h"
#include "net/session/model/DataObserverRegistry.h"
#include "services/testing/RecordingActors.h"
#include "ui/hud/menu/NoticeInfo.h"
#include "ui/hud/menu/SourceNoticeInfo.h"
#include "ui/hud/menu/UIHUDGuideWebViewQuest.h"
#include "ui/hud/menu/UIHUDMenu.h"
#include "ui/hud/menu/UIHUDQuickMenu.h"
#include "ui/hud/menu/UIMessageItem.h"
#include "ui/hud/menu/UITopButtonTemplate.h"

namespace hud_menu_test {

using Core::DataObserver::DataObserver;
using Core::DataObserver::DataObserverRegistry;
using Data::Notice::NoticeGroupType;
using Data::Notice::NoticeInfo;
using Data::Notice::SourceNoticeInfo;
using UI::HUD::Menu::UIHUDMenu;
using UI::HUD::Menu::UIHUDQuickMenu;

UIHUDMenuTest::UIHUDMenuTest() = default;
UIHUDMenuTest::~UIHUDMenuTest() = default;

void UIHUDMenuTest::SetUp() {
  MenuTestBed::SetUp();
  // Kept so that TearDown can put back the registry that was installed before the test.
  previous_ = DataObserverRegistry::Load();
  auto registry = std::make_shared<DataObserverRegistry>();
  MirelHudMenu::AddDataObserverClasses(*registry);
  DataObserverRegistry::Install(registry);
  // The reset follows the install, so the observers start over with the menu's classes in place.
  DataObserver::Reset();
  actors.SetControlActor(7).guid = "hero";
  engine::Prefs::Instance().DeleteAll();
  // The shared realtime clock follows the manual one, as the main scene keeps it.
  clockHook_ = engine::Engine::AddFrameHook(engine::FrameStage::PreUpdate, [] {
    MirelClock::UpdateClock(engine::Time::realtimeSinceStartup(), engine::Time::unscaledDeltaTime());
  });
  Add<UIHUDMenu>("UIHUDMenu");
  Add<UIHUDQuickMenu>("UIHUDQuickMenu");
  Add<UI::HUD::Menu::UIHUDGuideWebViewQuest>("UIHUDGuideWebViewQuest");
}

void UIHUDMenuTest::TearDown() {
  engine::Engine::RemoveFrameHook(clockHook_);
  MirelClock::SetRealtimeSinceStartup(0.0f);
  engine::Prefs::Instance().DeleteAll();
  // An empty registry is in place during the reset, so the reset does not run with this test's
  // classes or with the previous ones. The saved registry returns after that.
  DataObserverRegistry::Install(std::make_shared<DataObserverRegistry>());
  DataObserver::Reset();
  DataObserverRegistry::Install(previous_);
  MenuTestBed::TearDown();
}

UIHUDMenu* UIHUDMenuTest::OpenMenu(const std::string& quickMenuRows) {
  // The tables are opened before the view manager and the menu are made, so the quick menu's rows
  // are ready when the menu first looks for them.
  tables.Add("GameQuickMenuData", quickMenuRows).Open({}, true);
  Ready();
  UIHUDMenu* view = UIHUDMenu::OpenAndGet();
  frames.Step();
  // The first step lets the opened view run a frame; the further second carries it through its
  // slide, so that taps hit the buttons where they come to rest.
  frames.StepSeconds(1.0);
  return view;
}

void UIHUDMenuTest::Publish(std::vector<std::pair<std::string, std::int64_t>> records, NoticeGroupType group,
                           std::int64_t time) {
  SourceNoticeInfo::Records list;
  // One call gives its records the same group and time; the two optional fields stay empty. A test
  // that needs them builds its own record and uses PublishRecord.
  for (auto& [key, value] : records)
    list.push_back(std::make_shared<NoticeInfo>(group, key, value, std::nullopt, std::nullopt, time));
  SourceNoticeInfo::Get().Set(&list, group).Update();
}

void UIHUDMenuTest::PublishRecord(std::shared_ptr<NoticeInfo> record) {
  SourceNoticeInfo::Records list{std::move(record)};
  // The list is set under the group None, whatever group the record itself carries.
  SourceNoticeInfo::Get().Set(&list, NoticeGroupType::None).Update();
}

void UIHUDMenuTest::Tap(engine::Component* target) {
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(target->sceneObject())));
}

// A missing button counts as hidden, and so does one under an inactive parent. Dot has no such
// null check and needs a real button.
bool UIHUDMenuTest::Shown(UITopButtonTemplate* button) { return button && button->sceneObject()->activeInHierarchy(); }

bool UIHUDMenuTest::Dot(UITopButtonTemplate* button) { return button->_noticeImage->activeSelf(); }

std::string UIHUDMenuTest::TopLine() {
  UI::Message::UIMessageItem* line = nullptr;
  // With no open top line the result is an empty string, so a test can compare it without a null
  // check.
  return UI::Message::UIMessageItem::TryGetOpenedUIById("MessageTop#100", line)
             ? line->_richTextLabelMessage->text()
             : std::string();
}

std::shared_ptr<GameContentsMapData> UIHUDMenuTest::LockedRow(int contentsType, const std::string& condition) {
  auto row = std::make_shared<GameContentsMapData>();
  tutorials.firstRows[contentsType] = row;
  // The condition text is keyed by the row's address, so the double answers for this very object
  // and not for an equal copy.
  tutorials.conditionTexts[row.get()] = condition;
  return row;
}

}  // namespace hud_menu_test
