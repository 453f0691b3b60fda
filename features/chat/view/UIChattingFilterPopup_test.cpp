#include "features/chat/view/UIChattingFilterPopup.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/chat/core/UIChattingManager.h"
#include "features/chat/testing/RecordingChatPanel.h"
#include "features/chat/view/UIChatTabDetail.h"
#include "features/chat/view/UIChattingCategoryItem.h"
#include "features/chat/view/UIChattingChannelItem.h"
#include "net/session/MirelNetwork.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingStrings.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

class ChatFilterTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The template has to be added before Pack, and both come before the popup is created from it.
    AddTemplate(std::string(UIChattingFilterPopup::kTemplatePath) + ".template", "UIChattingFilterPopup",
                [](engine::SceneObject& root) { UIChattingFilterPopup::BuildTemplate(root); });
    Pack();
    manager = std::make_unique<UIChattingManager>();
    manager->SetUIChattingPanel(&panel);
    popup = UIChattingFilterPopup::CreateOrGetDefault();
    // The popup builds its list at the end of a frame, so without this step Rows would have
    // nothing to return.
    frames.Step();
  }
  void TearDown() override {
    // The manager holds a pointer to the panel, which is a fixture member and so still exists
    // here.
    manager.reset();
    MirelNetwork::ClearMethod();
    WidgetsTestBed::TearDown();
  }
  // The rows as "name-of-speak-type:ON|OFF[:locked]".
  std::vector<std::string> Rows() const {
    std::vector<std::string> out;
    for (const UIChattingCategoryFilterItem* row : popup->Rows()) {
      // The leading number is the row's speak type: "1:ON:locked" is the world row, wherever it
      // stands in the list.
      out.push_back(std::to_string(row->index) + (row->IsShownOn() ? ":ON" : ":OFF") + (row->IsLocked() ? ":locked" : ""));
    }
    return out;
  }

  // Declared before stringsFace, so it is destroyed after the scope that points to it.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingChatPanel panel;
  std::unique_ptr<UIChattingManager> manager;
  UIChattingFilterPopup* popup = nullptr;
};

TEST_F(ChatFilterTest, OnTheAllTabEveryRowSwitchesAndOnAChannelTabOnlySystemAndNotice) {
  settings.chattingFilterStates[1] = false;  // the world channel filtered out
  popup->Show();
  EXPECT_EQ(popup->chatSpeakTypeCount, 7);
  // The numbers follow SpeakTypeIndexArray and not the enum's order, which is why 2 comes before 1
  // and 7 before 5.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"2:ON", "1:OFF", "7:ON", "5:ON", "6:ON", "8:ON", "9:ON"}));
  EXPECT_EQ(popup->topTitle->text(), "W!setting_chat(W!searchUI_ALL)");
  panel.tab = ChatHUDTabType::WORLD;
  // The popup takes the new tab from the event's argument; panel.tab is what a later Show would
  // read.
  panel.EventChangeChatTab.Invoke(ChatHUDTabType::WORLD);
  // The world row now reads "ON" although its setting is off, because a locked row shows the tab's
  // own channel and not the store.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"2:OFF:locked", "1:ON:locked", "7:OFF:locked", "5:OFF:locked",
                                              "6:OFF:locked", "8:ON", "9:ON"}));
  EXPECT_FALSE(settings.GetChattingFilterState(1)) << "the locked rows change no setting";
  EXPECT_EQ(popup->topTitle->text(), "W!setting_chat(W!chat_ui_cat_world)");
  // Row 0 is locked. Changing its toggle from code gets past the overlay, so this checks that
  // OnToggle itself stops at the lock.
  popup->Rows()[0]->toggleTogglebtn->SetIsOn(!popup->Rows()[0]->toggleTogglebtn->isOn());
  EXPECT_EQ(settings.Count("SetChattingFilterState"), 0);
}

TEST_F(ChatFilterTest, SwitchingARowFlipsTheSettingRefiltersAndShowsTheStoredState) {
  popup->Show();
  // Show re-filters as well, so the count is taken after it and the press alone has to add one.
  const int before = panel.refilters;
  // Place 5 in the list is the SYSTEM row, whose speak type is 8; it would be switchable on any
  // tab.
  UIChattingCategoryFilterItem* system = popup->Rows()[5];
  system->toggleTogglebtn->SetIsOn(!system->toggleTogglebtn->isOn());
  EXPECT_TRUE(settings.Has("SetChattingFilterState(8)"));
  EXPECT_FALSE(settings.GetChattingFilterState(8));
  EXPECT_FALSE(system->IsShownOn());
  EXPECT_EQ(panel.refilters, before + 1);
  popup->Hide();
  EXPECT_EQ(popup->chatSpeakTypeCount, 0);
  EXPECT_TRUE(Rows().empty()) << "hiding clears the list";
  // The row pointer taken before Hide is still usable: clearing the list deactivates its rows and
  // does not destroy them.
  EXPECT_FALSE(system->sceneObject()->activeSelf());
  panel.EventChangeChatTab.Invoke(ChatHUDTabType::PARTY);  // no longer heard
  EXPECT_EQ(panel.refilters, before + 1);
  popup->Show();
  // This also shows that the list survives Hide, since no frame is run here in which it could be
  // built again.
  EXPECT_EQ(Rows().size(), 7u) << "showing again refills it";
}

TEST_F(ChatFilterTest, TheTabListClosesOnASecondPressOfItsTabAndHidesTabsThePanelLacks) {
  UIChatTabDetail* list = UIChatTabDetail::Build(*canvas->sceneObject());
  list->SetPanel(&panel);
  panel.disabledTabs = {ChatHUDTabType::ALLIANCE};
  list->Show(ChatHUDTabType::WORLD);
  ASSERT_TRUE(list->IsShown());
  // Items are indexed by the tab's number, and a tab the panel lacks keeps its place in the vector
  // with its row hidden.
  EXPECT_FALSE(list->items[static_cast<int>(ChatHUDTabType::ALLIANCE)]->sceneObject()->activeSelf());
  EXPECT_TRUE(list->items[static_cast<int>(ChatHUDTabType::WORLD)]->active->activeSelf());
  EXPECT_FALSE(list->items[static_cast<int>(ChatHUDTabType::PARTY)]->active->activeSelf());
  // Calls the row's handler directly, so neither the button nor any input takes part.
  list->items[static_cast<int>(ChatHUDTabType::PARTY)]->OnClickBtn();
  EXPECT_EQ(panel.chosenTabs, std::vector<ChatHUDTabType>{ChatHUDTabType::PARTY}) << "the chosen tab goes to the panel";
  // Fewer titles than rows are given; row 2 takes the third one, "world".
  list->SetTitle({"all", "near", "world"});
  EXPECT_EQ(list->items[2]->texts[0]->text(), "world");
  // The choice of PARTY went to the panel only. The list still has WORLD selected, so showing
  // WORLD again counts as the second press and closes it.
  list->Show(ChatHUDTabType::WORLD);
  EXPECT_FALSE(list->IsShown());
  EXPECT_EQ(list->selArrayIdx, -1);
  EXPECT_EQ(list->selHudTabType, ChatHUDTabType::MAX);
}

TEST_F(ChatFilterTest, TheTabListStacksItsShownRowsAndClosesOnAPressOutsideBothOfItsRectangles) {
  UIChatTabDetail* list = UIChatTabDetail::Build(*canvas->sceneObject());
  list->SetPanel(&panel);
  // Plays the tab strip, placed away from the list so that a press on it is judged by the extra
  // rectangle.
  engine::SceneObject* strip = UiParts::Rect(canvas->transform(), "Strip", {300, 50}, {0, 300});
  list->exTraOutSideCheckRectTransform = engine::RectTransform::Of(strip);
  panel.disabledTabs = {ChatHUDTabType::COMMON};
  list->Show(ChatHUDTabType::ALL);
  std::vector<float> tops;
  for (const auto& item : list->items) {
    // Hidden rows are left out, so a gap kept for the tab not offered would make the list taller
    // than the height checked below.
    if (item->sceneObject()->activeSelf()) tops.push_back(engine::RectTransform::Of(item->sceneObject())->anchoredPosition().y);
  }
  ASSERT_EQ(tops.size(), static_cast<std::size_t>(ChatHUDTabType::MAX) - 1) << "the nearby tab is not offered";
  // Positions fall going down the list, so each row must sit at least one row height of 36 below
  // the one before it.
  for (std::size_t i = 1; i < tops.size(); ++i) EXPECT_LE(tops[i], tops[i - 1] - 36.0f) << "row " << i << " overlaps";
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(list->sceneObject())->rect().height, 36.0f * static_cast<float>(tops.size()))
      << "the list is as tall as its shown rows";

  // Press and release take a frame each. The list reacts only in the frame the button goes down,
  // and without the release the next press would not count as a new one.
  const auto pressAt = [&](const engine::Transform* at) {
    const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(nullptr, at->position());
    engine::Input::manualSource().SetMousePosition(p);
    engine::Input::manualSource().PressMouseButton(0);
    frames.Step();
    engine::Input::manualSource().ReleaseMouseButton(0);
    frames.Step();
  };
  pressAt(strip->transform());
  EXPECT_TRUE(list->IsShown()) << "a press on the tab strip is the tabs' own";
  // A row lies inside the list's own rectangle, so being outside the strip alone is not enough to
  // close it.
  pressAt(list->items[5]->transform());
  EXPECT_TRUE(list->IsShown());
  engine::SceneObject* away = UiParts::Rect(canvas->transform(), "Away", {10, 10}, {-500, -300});
  pressAt(away->transform());
  EXPECT_FALSE(list->IsShown());
}

// The phone's taps are touches: a touch outside both rectangles closes the
// tab list as a mouse press does, and a touch on the tab strip leaves it.
TEST_F(ChatFilterTest, TheTabListClosesOnATouchOrAMousePressOutsideAndStaysForOneInside) {
  UIChatTabDetail* list = UIChatTabDetail::Build(*canvas->sceneObject());
  list->SetPanel(&panel);
  engine::SceneObject* strip = UiParts::Rect(canvas->transform(), "Strip", {300, 50}, {0, 300});
  list->exTraOutSideCheckRectTransform = engine::RectTransform::Of(strip);
  engine::SceneObject* away = UiParts::Rect(canvas->transform(), "Away", {10, 10}, {-500, -300});
  const auto screenPoint = [](const engine::SceneObject* at) {
    return engine::RectTransformUtility::WorldToScreenPoint(nullptr, at->transform()->position());
  };
  // The touch round comes first, then the mouse round, on the same list.
  for (const bool mouse : {false, true}) {
    SCOPED_TRACE(mouse ? "mouse" : "touch");
    input.SetUseMouse(mouse);
    // The round before must have closed the list: Show with the tab already selected would close
    // it instead of opening it.
    list->Show(ChatHUDTabType::ALL);
    ASSERT_TRUE(list->IsShown());
    input.Tap(screenPoint(strip));
    EXPECT_TRUE(list->IsShown()) << "inside the tab strip";
    input.Tap(screenPoint(list->items[3]->sceneObject()));
    EXPECT_TRUE(list->IsShown()) << "on a row";
    input.Tap(screenPoint(away));
    EXPECT_FALSE(list->IsShown()) << "outside both";
    // Closing by an outside press resets the selection too, just as the second press of the tab
    // does.
    EXPECT_EQ(list->selHudTabType, ChatHUDTabType::MAX);
  }
}

TEST_F(ChatFilterTest, ASpeakRowNotShownSelectedKeepsItsToggleAndAChannelRowNamesItsNumber) {
  UIChattingCategoryItem* row = UIChattingCategoryItem::Build("speak", *canvas->sceneObject());
  std::vector<ChatSpeakType> chosen;
  row->onClickItem = [&](ChatSpeakType s) { chosen.push_back(s); };
  frames.Step();
  row->SetData(static_cast<int>(ChatSpeakType::PARTY), "Party", true);
  EXPECT_TRUE(row->toggle->isOn());
  // No press was made: SetData turned the toggle on, and its listener reported the choice.
  EXPECT_EQ(chosen, std::vector<ChatSpeakType>{ChatSpeakType::PARTY});
  row->SetData(static_cast<int>(ChatSpeakType::PARTY), "Party", false);
  // Unselecting hides only the image, so the toggle and the selection image may disagree from here
  // on.
  EXPECT_TRUE(row->toggle->isOn());
  EXPECT_FALSE(row->acSelectedImg->sceneObject()->activeSelf());
  UIChattingChannelItem* channel = UIChattingChannelItem::Build("channel", *canvas->sceneObject());
  // The label is set at once, so no frame has to run before it is read.
  channel->SetData(3, true);
  EXPECT_EQ(channel->acNameText->text(), "W!chatUI_channel 3");
}

}  // namespace
