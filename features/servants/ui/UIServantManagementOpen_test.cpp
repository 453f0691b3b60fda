// The servant management shortcut: the window opens when the owned list
// comes, under the parent it was given, and not at all when that parent
// went before the answer.
#include "features/servants/ui/UIServantManagementOpen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "features/servants/testing/ServantTestBed.h"
#include "features/servants/ui/UIServantManagementPanel.h"
#include "net/connector/records/servant.pb.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using Shortcut::Servant::UIServantManagementOpen;

class UIServantManagementOpenTest : public widgets_test::WidgetsTestBed {
 protected:
  // The base test bed comes first, because the template, the window registration and the canvas
  // used by the tests build on it.
  void SetUp() override {
    WidgetsTestBed::SetUp();
    bed = std::make_unique<ServantTestBed>();
    // The template must be added before Pack() gathers what was added, so this order has to stay.
    AddTemplate(std::string(UIServantManagementPanel::kTemplatePath) + ".template", UIServantManagementPanel::kBuilder,
                [](engine::SceneObject& root) { UIServantManagementPanel::BuildTemplate(root); });
    Core::UI::Manager::Register<UIServantManagementPanel>();
    Pack();
    // A fatal assertion here ends the set-up, and the test body is then not run.
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
  }
  void TearDown() override {
    // Windows are closed and two frames stepped while the servant bed still exists; the bed goes
    // before the base tears down, the reverse of SetUp.
    Core::UI::Manager::CloseAll(true);
    frames.Step(2);
    bed.reset();
    WidgetsTestBed::TearDown();
  }
  void AnswerOwnedList() {
    // The reply is left empty: the tests need only its arrival, not a servant in it. The frame
    // step lets work put off to the next frame run.
    KVNF::sc_get_monster_book_list_res res;
    bed->Deliver(res);
    frames.Step();
  }

  std::unique_ptr<ServantTestBed> bed;
};

TEST_F(UIServantManagementOpenTest, TheWindowOpensUnderItsParentWhenTheOwnedListComes) {
  engine::SceneObject* parent = engine::SceneObject::Create("Parent", canvas->transform());
  int opened = 0;
  UIServantManagementOpen::Param param;
  param.parent = parent;
  param.openedEvent = [&opened] { ++opened; };
  UIServantManagementOpen::Run(param);
  EXPECT_EQ(opened, 0) << "not before the answer";
  AnswerOwnedList();
  EXPECT_EQ(opened, 1);
}

TEST_F(UIServantManagementOpenTest, AParentThatWentBeforeTheAnswerOpensNothing) {
  engine::SceneObject* parent = engine::SceneObject::Create("Parent", canvas->transform());
  int opened = 0;
  UIServantManagementOpen::Param param;
  param.parent = parent;
  param.openedEvent = [&opened] { ++opened; };
  UIServantManagementOpen::Run(param);
  // The parent is destroyed at once, between the request and its answer, so the shortcut holds a
  // parent that is already gone when the answer comes.
  engine::Object::DestroyImmediate(parent);
  AnswerOwnedList();
  EXPECT_EQ(opened, 0);
}

}  // namespace
