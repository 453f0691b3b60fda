/*
 * Prepares and clears the surroundings for tests of a single land view. SetUpView packs the
 * template, registers the view and then makes the bed; TearDown undoes this from the views back to
 * the base fixture.
 */
#include "features/privateland/ui/testing/LandViewTest.h"

#include <gtest/gtest.h>

#include "features/privateland/data/SourcePrivateLandInformation.h"
#include "features/privateland/scene/interaction/CropClasses.h"
#include "features/privateland/ui/UIHUDPrivateLandGatherObjectList.h"
#include "net/connector/records/control.pb.h"
#include "ui/framework/Manager.h"

void LandViewTest::SetUpView(const std::string& path, const std::string& rootName, Build build,
                             const std::function<void()>& registerView, PrivateLandTestBed::MoreClasses more) {
  WidgetsTestBed::SetUp();
  AddTemplate(path + ".template", rootName, std::move(build));
  registerView();
  Pack();
  // A failed assertion returns from this helper only, not from the calling SetUp, and leaves bed
  // null.
  ASSERT_NE(Core::UI::Manager::instance(), nullptr);
  bed = std::make_unique<PrivateLandTestBed>(more);
}

void LandViewTest::SetUpGatherListView() {
  using UI::PrivateLand::UIHUDPrivateLandGatherObjectList;
  SetUpView("GUI/Templates/HUD/PrivateLand/UIHUDPrivateLandGatherObjectList", UIHUDPrivateLandGatherObjectList::kBuilder,
            [](engine::SceneObject& r) { UIHUDPrivateLandGatherObjectList::BuildTemplate(r); },
            [] { Core::UI::Manager::Register<UIHUDPrivateLandGatherObjectList>(); },
            &Data::PC::CropClasses::AddDataObserverClasses);
}

void LandViewTest::TearDown() {
  Core::UI::Manager::CloseAll(true);
  // Lets two frames pass after closing the views, while the bed still exists, before it is
  // released.
  frames.Step(2);
  bed.reset();
  WidgetsTestBed::TearDown();
}

// Writes to the shared information instance, so the owner is not tied to one fixture object.
void LandViewTest::Owner(const std::string& guid) {
  KVNF::PCControlPrivateStage_State state;
  state.mutable_default_info()->set_friend_guid(guid);
  Data::PrivateLand::SourcePrivateLandInformation::Get().Set(&state).Update();
}
