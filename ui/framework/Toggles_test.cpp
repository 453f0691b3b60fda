/*
 * Checks toggle groups, an edge-sliding panel and two kinds of button by tapping or calling them,
 * then reading what they reported and how they look. The toggle fixture builds a group on an
 * inactive object and keeps two logs, one list per toggle and one for the group; click tests clear
 * both after their setup selection so that only the tested step is left. The slide fixture records
 * each finished play, and its tests step frames because starting and moving take time. The button
 * tests borrow the toggle fixture for its canvas.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/ElementProductionEdgeClose.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/ElementToggleGroup.h"
#include "services/testing/RecordingPlatform.h"
#include "ui/framework/ButtonCustom.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIButton.h"

namespace toggles_test {

using Core::UI::View::Element::CloseDirection;
using Core::UI::View::Element::ElementProductionEdgeClose;
using Core::UI::View::Element::ElementToggle;
using Core::UI::View::Element::ElementToggleGroup;
using Core::UI::View::Element::PlayType;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using engine::testing::UiTestInput;
using engine::testing::UiTestScene;

// ---------------------------------------------------------------------------
// Toggle group element

class ToggleGroup : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The simulated taps go through the event system, so it has to exist before a test clicks.
    UiTestScene::MakeEventSystem();
    canvas = UiTestScene::MakeCanvas("Canvas");
  }

  // Builds the toggles side by side, 200 units apart from x = -200, so three sit at -200, 0 and
  // 200. The root stays inactive until the group's options and listeners are set, so nothing
  // raised on activation is missed. Call it once per test: the listeners write to heard[i] with i
  // counted from zero, and a second call would mix its toggles into the first lists.
  ElementToggleGroup* Make(int count, bool single, bool selectDisable = true) {
    RectTransform* root = UiTestScene::MakeRect("Group", canvas->transform(), {0, 0}, {600, 100});
    root->sceneObject()->SetActive(false);
    for (int i = 0; i < count; ++i) {
      engine::Image* image = UiTestScene::MakeImage("Toggle" + std::to_string(i), root, {-200.0f + 200.0f * i, 0},
                                                    {100, 100});
      ElementToggle* toggle = image->sceneObject()->AddComponent<ElementToggle>();
      toggles.push_back(toggle);
      heard.emplace_back();
      // The index is captured by value because the loop variable is gone when the listener runs.
      // The list is looked up in the vector on each call, so later growth of the vector does no
      // harm.
      toggle->OnToggleChange.Add([this, i](bool on) { heard[i].push_back(on); });
    }
    ElementToggleGroup* group = root->sceneObject()->AddComponent<ElementToggleGroup>();
    group->SetIsSingleSelect(single);
    group->isSelectToggleButtonDisable = selectDisable;
    group->OnToggleChange.Add([this](int i, bool on) { reports.push_back("change " + std::to_string(i) + (on ? " on" : " off")); });
    group->OnToggleChangeToTrue.Add([this](int i) { reports.push_back("true " + std::to_string(i)); });
    group->OnToggleChangeToFalse.Add([this](int i) { reports.push_back("false " + std::to_string(i)); });
    root->sceneObject()->SetActive(true);
    return group;
  }

  // Taps the centre of the toggle's rectangle instead of calling the toggle, so whether it is
  // interactable counts as it would for a player.
  void Click(int i) {
    UiTestInput input(frames);
    input.Tap(UiTestScene::CentreOf(RectTransform::Of(toggles[i])));
  }

  // Empties the inner lists but keeps their number, since the listeners index into them.
  void ClearHeard() {
    for (auto& h : heard) h.clear();
    reports.clear();
  }

  // Not owned: the canvas belongs to the scene, as do the toggles below.
  engine::Canvas* canvas = nullptr;
  std::vector<ElementToggle*> toggles;
  std::vector<std::vector<bool>> heard;
  std::vector<std::string> reports;
};

TEST_F(ToggleGroup, ClickingAnotherToggleMovesTheSingleSelection) {
  ElementToggleGroup* group = Make(3, true);
  // Gives the test a known starting selection; what it raises is thrown away by the clear that
  // follows.
  group->Select(1, false);
  ClearHeard();
  Click(2);
  EXPECT_EQ(heard[1], (std::vector<bool>{false}));
  // The clicked toggle hears on, off and on again within one click, while the group reports a
  // single change. Listeners on a toggle must therefore cope with a passing off state; listeners
  // on the group don't see it.
  EXPECT_EQ(heard[2], (std::vector<bool>{true, false, true}));
  EXPECT_EQ(reports, (std::vector<std::string>{"change 2 on", "true 2"}));
  // The selected toggle can't be clicked again, because Make leaves the disabling option on by
  // default. The one that lost the selection must become clickable once more.
  EXPECT_FALSE(toggles[2]->Interactable);
  EXPECT_TRUE(toggles[1]->Interactable);
  EXPECT_EQ(group->SelectIndex(), 2);
}

TEST_F(ToggleGroup, ClickingTheSelectedToggleFallsBackToTheFirst) {
  // The disabling option is off here; otherwise the selected toggle would not take the second
  // click.
  ElementToggleGroup* group = Make(3, true, false);
  group->Select(1, false);
  ClearHeard();
  Click(1);
  EXPECT_TRUE(toggles[0]->IsToggle());
  EXPECT_FALSE(toggles[1]->IsToggle());
  // Toggle 0 hears that it was turned on, but the group reports only the off of toggle 1. A
  // listener on the group alone does not learn of the fallback from these events.
  EXPECT_EQ(heard[0], (std::vector<bool>{true}));
  EXPECT_EQ(reports, (std::vector<std::string>{"change 1 off", "false 1"}));
}

// The group starts in single mode, which allows one selected toggle, so selecting all three has to
// switch that mode off.
TEST_F(ToggleGroup, SelectAllLeavesMultipleSelection) {
  ElementToggleGroup* group = Make(3, true);
  group->SelectAll(false);
  EXPECT_FALSE(group->IsSingleSelect());
  for (ElementToggle* t : toggles) EXPECT_TRUE(t->IsToggle());
  EXPECT_EQ(group->SelectIndexs(), (std::vector<int>{0, 1, 2}));
}

// The same 0 is returned for no selection and for the first toggle, so this value alone can't tell
// the two apart.
TEST_F(ToggleGroup, NothingSelectedReadsAsIndexZero) {
  ElementToggleGroup* group = Make(3, false);
  group->SetToggleAll(false, false);
  EXPECT_EQ(group->SelectIndex(), 0);
  group->Select(0, false);
  EXPECT_EQ(group->SelectIndex(), 0);
}

// The toggle stands outside a group. With a limit of 2, four taps raise two change events, but
// each tap still raises its click event.
TEST_F(ToggleGroup, AChangeLimitStopsRaisedChangesButNotClicks) {
  RectTransform* root = UiTestScene::MakeRect("Lone", canvas->transform(), {0, 0}, {100, 100});
  engine::Image* image = UiTestScene::MakeImage("Toggle", root, {0, 0}, {100, 100});
  ElementToggle* toggle = image->sceneObject()->AddComponent<ElementToggle>();
  toggle->maxChangeCount = 2;
  int changes = 0, clicks = 0;
  toggle->OnToggleChange.Add([&](bool) { ++changes; });
  toggle->OnToggleClick.Add([&](bool) { ++clicks; });
  UiTestInput input(frames);
  for (int i = 0; i < 4; ++i) input.Tap(UiTestScene::CentreOf(RectTransform::Of(image)));
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(clicks, 4);
}

// Asking for three more toggles without a template must leave the count at 2, not 5, and must not
// fail.
TEST_F(ToggleGroup, CreatingWithoutATemplateMakesNothingButRebuilds) {
  ElementToggleGroup* group = Make(2, false);
  group->CreateAndAddToggle(3);
  EXPECT_EQ(group->TogglesData().size(), 2u);
}

TEST_F(ToggleGroup, TogglesMadeFromATemplateJoinTheGroupAndShowTheirState) {
  ElementToggleGroup* group = Make(1, true);
  // The template brings its own "on" object; "off" is made for it.
  engine::TemplateRegistry::Register("toggles_test_tab", [](SceneObject& root, const engine::TemplateParams&) {
    // Builds only the "on" child, which leaves the toggle to supply the "off" one.
    SceneObject::CreateWith<RectTransform>("on", root.transform());
  });
  const engine::Template tab("tab", "toggles_test_tab", "Tab", false, engine::TemplateParams{});
  group->SetItemResources(&tab)->CreateAndAddToggle(2);
  // The registry is static, so the entry is removed as soon as the toggles have been made, before
  // a failed assertion can leave the test early.
  engine::TemplateRegistry::Unregister("toggles_test_tab");

  const std::vector<ElementToggle*> all = group->Toggles();
  // One toggle from Make and two from the template. The later checks index this list, so a wrong
  // count must stop the test here.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], toggles[0]);
  // Starts at 1 because entry 0 is the toggle that Make placed, which has no template objects.
  for (int i = 1; i < 3; ++i) {
    SCOPED_TRACE(i);
    ElementToggle* made = all[static_cast<std::size_t>(i)];
    SceneObject* object = made->sceneObject();
    EXPECT_EQ(group->TogglesData()[static_cast<std::size_t>(i)]->Index, i);
    EXPECT_EQ(object->name(), "Tab");
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(object->layer(), engine::Layers::NameToLayer("UI"));
    EXPECT_EQ(object->transform()->parent(), group->transform());
    ASSERT_TRUE(made->on && made->off);
    // Exactly two children: the template's own "on" object was used and not made a second time,
    // and "off" was added beside it. A new toggle starts in the off look.
    EXPECT_EQ(object->transform()->childCount(), 2);
    EXPECT_EQ(made->on->name(), "on");
    EXPECT_EQ(made->off->name(), "off");
    EXPECT_FALSE(made->on->activeSelf());
    EXPECT_TRUE(made->off->activeSelf());
  }
  // Selecting swaps the two looks and, with the disabling option on, makes the toggle unclickable.
  group->Select(2, true);
  EXPECT_TRUE(all[2]->on->activeSelf());
  EXPECT_FALSE(all[2]->off->activeSelf());
  EXPECT_FALSE(all[2]->Interactable);
  EXPECT_EQ(group->SelectIndexs(), (std::vector<int>{2}));
}

TEST_F(ToggleGroup, TheFindTypeAndIncludeInactiveDecideWhichTogglesAreMembers) {
  // Group object (with a toggle of its own) > Direct (toggle) > Nested (toggle),
  // and an inactive direct child with a toggle.
  RectTransform* root = UiTestScene::MakeRect("Tree", canvas->transform(), {0, 0}, {600, 100});
  root->sceneObject()->SetActive(false);
  ElementToggle* own = root->sceneObject()->AddComponent<ElementToggle>();
  RectTransform* direct = UiTestScene::MakeRect("Direct", root, {0, 0}, {100, 100});
  ElementToggle* directToggle = direct->sceneObject()->AddComponent<ElementToggle>();
  RectTransform* nested = UiTestScene::MakeRect("Nested", direct, {0, 0}, {50, 50});
  ElementToggle* nestedToggle = nested->sceneObject()->AddComponent<ElementToggle>();
  RectTransform* hidden = UiTestScene::MakeRect("Hidden", root, {200, 0}, {100, 100});
  ElementToggle* hiddenToggle = hidden->sceneObject()->AddComponent<ElementToggle>();
  hidden->sceneObject()->SetActive(false);
  ElementToggleGroup* group = root->sceneObject()->AddComponent<ElementToggleGroup>();
  group->selectFirstOnWake = false;
  root->sceneObject()->SetActive(true);

  struct Case {
    Core::UI::View::Element::ChildFindType find;
    bool includeInactive;
    std::vector<ElementToggle*> members;
  };
  using Core::UI::View::Element::ChildFindType;
  // One depth takes toggles on direct children only, so both the group object's own toggle and the
  // nested one are left out. All depths takes both. The inactive child joins only when asked for,
  // and the order follows the hierarchy, parents before children.
  const std::vector<Case> cases = {
      {ChildFindType::OneDepth, false, {directToggle}},
      {ChildFindType::OneDepth, true, {directToggle, hiddenToggle}},
      {ChildFindType::AllDepth, false, {own, directToggle, nestedToggle}},
      {ChildFindType::AllDepth, true, {own, directToggle, nestedToggle, hiddenToggle}},
  };
  for (const Case& c : cases) {
    // Names the failing case in the output: a find type of value 1 with inactive toggles included
    // shows as 11.
    SCOPED_TRACE(static_cast<int>(c.find) * 10 + (c.includeInactive ? 1 : 0));
    group->childFindType = c.find;
    group->includeInactive = c.includeInactive;
    group->Refresh();
    EXPECT_EQ(group->Toggles(), c.members);
    // Indices are given out afresh from zero on each refresh, so they match positions in the list
    // even after members have come or gone.
    for (std::size_t i = 0; i < group->TogglesData().size(); ++i) EXPECT_EQ(group->TogglesData()[i]->Index, static_cast<int>(i));
  }
  // A refresh lets go of the toggles it no longer lists: they no longer reach the group.
  group->SetIsSingleSelect(true);
  // The last case above had the nested toggle as a member, so this narrower refresh is the one
  // that has to drop it.
  group->childFindType = ChildFindType::OneDepth;
  group->includeInactive = false;
  group->Refresh();
  int groupChanges = 0;
  group->OnToggleChange.Add([&](int, bool) { ++groupChanges; });
  nestedToggle->SetToggle(true, true);
  EXPECT_EQ(groupChanges, 0);
  // A count of exactly 1 also shows that the five refreshes did not stack up listeners on a toggle
  // that stayed a member.
  directToggle->SetToggle(true, true);
  EXPECT_EQ(groupChanges, 1);
}

// ---------------------------------------------------------------------------
// Edge slide element

class EdgeSlide : public engine::testing::EngineTest {
 protected:
  // The slide component is only added here. Its start needs frames, so a test either steps them
  // first or checks what happens before that.
  void SetUp() override {
    EngineTest::SetUp();
    canvas = UiTestScene::MakeCanvas("Canvas");
    panel = UiTestScene::MakeRect("Panel", canvas->transform(), {0, 0}, {400, 200});
    slide = panel->sceneObject()->AddComponent<ElementProductionEdgeClose>();
    slide->SetOnEnd([this](PlayType t) { ends.push_back(t); });
  }
  engine::Canvas* canvas = nullptr;
  RectTransform* panel = nullptr;
  ElementProductionEdgeClose* slide = nullptr;
  std::vector<PlayType> ends;
  RecordingPlatform platform;
  // Set up together with the other members, before SetUp runs, so the platform is already in place
  // when the slide component is added. It must stay below the platform member whose address it
  // holds.
  ScopedFace<PlatformFace> platformFace{&platform};
};

// A play asked for before the start has finished is kept and runs once the second frame completes
// the start; it is neither lost nor run from unmeasured positions.
TEST_F(EdgeSlide, AnEarlyPlayWaitsForTheStartStep) {
  slide->Play(PlayType::Close);
  EXPECT_FALSE(slide->IsStarted());
  frames.Step();  // Start: measures, waits a frame
  EXPECT_FALSE(slide->IsStarted());
  frames.Step();
  EXPECT_TRUE(slide->IsStarted());
  EXPECT_EQ(slide->LastPlayType(), PlayType::Close);
  // Bottom, offset 10, no cut-out: the panel's height plus 10 below.
  EXPECT_FLOAT_EQ(slide->OpenPosition().y - slide->ClosePosition().y, 210.0f);
  // 0.6 seconds is longer than the default slide, so the end callback has run and the panel is at
  // rest.
  frames.StepSeconds(0.6);
  EXPECT_EQ(ends, (std::vector<PlayType>{PlayType::Close}));
  EXPECT_FLOAT_EQ(panel->localPosition().y, slide->ClosePosition().y);
}

// Three plays give two ends: the second Open is dropped even though the first is still moving.
TEST_F(EdgeSlide, SecondPlaysOfTheSameKindDoNothing) {
  // Two frames complete the start, so the plays below act at once instead of being held.
  frames.Step(2);
  slide->Play(PlayType::Close);
  frames.StepSeconds(0.6);
  slide->Play(PlayType::Open);
  slide->Play(PlayType::Open);
  frames.StepSeconds(0.6);
  EXPECT_EQ(ends, (std::vector<PlayType>{PlayType::Close, PlayType::Open}));
  EXPECT_FLOAT_EQ(panel->localPosition().y, slide->OpenPosition().y);
}

// An inactive panel can't slide. If the refused Close were recorded as the last play, the Close
// after reactivation would count as a repeat and be dropped, leaving the panel open.
TEST_F(EdgeSlide, ACloseWhileInactiveIsNotRecordedSoItCanBeAskedAgain) {
  frames.Step(2);
  slide->Play(PlayType::Close);
  frames.StepSeconds(0.6);
  slide->Play(PlayType::Open);
  frames.StepSeconds(0.6);
  // Drops the ends of the setup plays, so the final check sees only the Close made after
  // reactivation.
  ends.clear();
  panel->sceneObject()->SetActive(false);
  slide->Play(PlayType::Close);
  EXPECT_EQ(slide->LastPlayType(), PlayType::Open);  // nothing moved: not recorded
  panel->sceneObject()->SetActive(true);
  slide->Play(PlayType::Close);
  frames.StepSeconds(0.6);
  EXPECT_EQ(ends, (std::vector<PlayType>{PlayType::Close}));
  EXPECT_FLOAT_EQ(panel->localPosition().y, slide->ClosePosition().y);
}

// With no duration the move and its callbacks finish inside Play itself, which is why no frame is
// stepped between the call and the checks.
TEST_F(EdgeSlide, ZeroDurationLandsAtOnce) {
  frames.Step(2);
  slide->SetDuration(0.0f);
  int extra = 0;
  // Filled in by AddOnEnd and needed to remove that one listener. The callback from the fixture is
  // separate and goes on recording, so the ends reach 2 while extra stays at 1.
  engine::EventToken token;
  slide->AddOnEnd([&](PlayType) { ++extra; }, token);
  slide->Play(PlayType::Close);
  EXPECT_EQ(ends, (std::vector<PlayType>{PlayType::Close}));
  EXPECT_EQ(extra, 1);
  slide->RemoveOnEnd(token);
  slide->Play(PlayType::Open);
  EXPECT_EQ(extra, 1);
  EXPECT_EQ(ends.size(), 2u);
  slide->Play(PlayType::Close);
  EXPECT_FLOAT_EQ(panel->localPosition().y, slide->ClosePosition().y);
}

// ---------------------------------------------------------------------------
// Button with normal and disabled sprites

TEST_F(ToggleGroup, AButtonShowsItsDisabledSpriteWhileNotInteractable) {
  engine::Image* image = UiTestScene::MakeImage("Button", canvas->transform(), {0, 0}, {100, 100});
  image->sceneObject()->SetActive(false);
  auto* button = image->sceneObject()->AddComponent<UIButton>();
  // The test owns the sprites and the button is given plain pointers, so they have to live until
  // the last check. The checks compare addresses, which tells apart two sprites of the same size.
  auto normal = std::make_unique<engine::Sprite>("s", 8, 8);
  auto disabled = std::make_unique<engine::Sprite>("d", 8, 8);
  button->_normalBtnSprite = normal.get();
  button->_disableBtnSprite = disabled.get();
  // Set while the object is still inactive: the disabled sprite must show on activation, without a
  // later change of state to trigger it.
  button->SetInteractable(false);
  image->sceneObject()->SetActive(true);
  EXPECT_EQ(image->sprite(), disabled.get());
  button->SetInteractable(true);
  EXPECT_EQ(image->sprite(), normal.get());
  button->SetInteractable(false);
  EXPECT_EQ(image->sprite(), disabled.get());
}

// ---------------------------------------------------------------------------
// Button with an active and an inactive look

TEST_F(ToggleGroup, ACustomButtonFollowsItsStateAndRecoloursTheTargetsOfItsColourType) {
  using Type = ButtonCustom::COLOR_TYPE;
  // The flags say which kinds of target a colour type reaches: plain texts, rich texts or images.
  // Outlines and shadows follow the kind they are listed with.
  struct Case {
    Type type;
    bool texts, richTexts, images;
  };
  const std::vector<Case> cases = {
      {Type::Text, true, false, false},          {Type::RichText, false, true, false},
      {Type::Image, false, false, true},         {Type::TextAndImage, true, false, true},
      {Type::RichTextAndImage, false, true, true},
  };
  const engine::Color on(0.0f, 1.0f, 0.0f, 1.0f);
  const engine::Color off(1.0f, 0.0f, 0.0f, 1.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    engine::Image* image = UiTestScene::MakeImage("Button", canvas->transform(), {0, 0}, {100, 100});
    RectTransform* rect = RectTransform::Of(image);
    // Captures by reference, which is fine because it is used only within this pass of the loop,
    // while rect is alive.
    auto child = [&](const std::string& name) { return SceneObject::CreateWith<RectTransform>(name, rect); };
    auto* text = child("Text")->AddComponent<engine::Text>();
    auto* textOutline = child("TextOutline")->AddComponent<engine::Outline>();
    auto* textShadow = child("TextShadow")->AddComponent<engine::Shadow>();
    auto* rich = child("Rich")->AddComponent<engine::RichTextLabel>();
    auto* icon = child("Icon")->AddComponent<engine::Image>();
    auto* iconOutline = child("IconOutline")->AddComponent<engine::Outline>();
    auto* iconShadow = child("IconShadow")->AddComponent<engine::Shadow>();
    SceneObject* activeLook = child("Active");
    SceneObject* inactiveLook = child("Inactive");
    // Inactive while the fields are filled, so the button has its complete target lists when it is
    // activated.
    image->sceneObject()->SetActive(false);
    auto* button = image->sceneObject()->AddComponent<ButtonCustom>();
    button->_isUseColor = true;
    button->_colorType = c.type;
    button->_activeObject = activeLook;
    button->_inactiveObject = inactiveLook;
    button->_targetTextList.push_back({text, on, off});
    button->_targetTextOutlineList.push_back({textOutline, on, off});
    button->_targetTextShadowList.push_back({textShadow, on, off});
    button->_targetRichTextLabelList.push_back({rich, on, off});
    button->_targetImageList.push_back({icon, on, off});
    button->_targetImageOutlineList.push_back({iconOutline, on, off});
    button->_targetImageShadowList.push_back({iconShadow, on, off});
    button->_targetTextList.push_back({});  // a missing target is skipped
    image->sceneObject()->SetActive(true);

    button->SetInteractable(false);
    EXPECT_FALSE(activeLook->activeSelf());
    EXPECT_TRUE(inactiveLook->activeSelf());
    // Each comparison works both ways: targets of the chosen type must have the off colour, and
    // the others must not have it. For the Text type that means the text turns red while the icon
    // and the rich text do not.
    EXPECT_EQ(text->color() == off, c.texts);
    EXPECT_EQ(textOutline->effectColor() == off, c.texts);
    EXPECT_EQ(textShadow->effectColor() == off, c.texts);
    EXPECT_EQ(rich->color() == off, c.richTexts);
    EXPECT_EQ(icon->color() == off, c.images);
    EXPECT_EQ(iconOutline->effectColor() == off, c.images);
    EXPECT_EQ(iconShadow->effectColor() == off, c.images);

    // Going back must restore the active look and the on colour, again only for the targets of the
    // type.
    button->SetInteractable(true);
    EXPECT_TRUE(activeLook->activeSelf());
    EXPECT_FALSE(inactiveLook->activeSelf());
    EXPECT_EQ(text->color() == on, c.texts);
    EXPECT_EQ(rich->color() == on, c.richTexts);
    EXPECT_EQ(iconShadow->effectColor() == on, c.images);

    // Without the automatic look the state leaves the look alone.
    button->_isAutoActiveObject = false;
    button->SetInteractable(false);
    EXPECT_TRUE(activeLook->activeSelf());
    // An explicit state call still switches the look with the automatic setting off; only the
    // change through SetInteractable stops doing so.
    button->SetButtonState(false);
    EXPECT_FALSE(activeLook->activeSelf());
    EXPECT_TRUE(inactiveLook->activeSelf());
  }
}

}  // namespace toggles_test
