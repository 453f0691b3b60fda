/*
 * Drives the party section through the HUD field and checks what reaches the member list panel.
 * The panel is created either by setting the section's active flag or by placing it in a block.
 * Settings and callbacks are given through the field, while members are added to the panel
 * directly, so the tests cover the link between the two.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "net/connector/records/party.pb.h"
#include "services/testing/RecordingDungeons.h"
#include "ui/hud/field/MirelHudField.h"
#include "ui/hud/field/UIPartyMemberListPanel.h"
#include "ui/hud/field/testing/FieldHudTestBed.h"

namespace {

// The party section of the quest-and-party block as the HUD's face drives
// it: the column opens with the section's first use and then follows it.
class PartySectionTest : public field_test::FieldHudTestBed {
 protected:
  // The guid is derived from the id, so Member(2, "Ann") carries "guid2" and different ids stay
  // distinct.
  static KVNF::PartyMember Member(std::int64_t id, const std::string& name) {
    KVNF::PartyMember m;
    m.set_id(id);
    m.set_name(name);
    m.set_guid("guid" + std::to_string(id));
    m.set_level(10);
    return m;
  }
};

TEST_F(PartySectionTest, BeforeItsFirstUseTheSectionHasNoColumnAndKeepsTheTabAction) {
  int selected = 0;
  field.SetOnAddedPartyMember([&selected] { ++selected; });
  // Without a column both settings must leave it unopened, and the mode reads back as 0 despite
  // the 1 passed here.
  field.SetPartyListShowMode(1);
  field.SetPartyListLayout(1);
  EXPECT_FALSE(UIPartyMemberListPanel::IsOpened());
  EXPECT_FALSE(field.IsPartyListActive());
  EXPECT_EQ(field.PartyListShowMode(), 0);
  // Passing false also counts as a use: it creates the panel but leaves the section inactive.
  field.SetPartyListActive(false);
  UIPartyMemberListPanel* list = UIPartyMemberListPanel::Get();
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(field.IsPartyListActive());
  EXPECT_TRUE(field.HasPartyMemberList());
  Frame();
  // The callback was set before the panel existed, so a count of 1 shows it was kept and handed
  // over.
  list->AddMemberItem(Member(2, "Ann"), false);
  EXPECT_EQ(selected, 1);
  dungeons.isAreaInstantDungeon = true;
  dungeons.curPlayDungeonType = 1;
  // With the dungeon flags set, this check runs the same action again although no member is added.
  field.CheckInstantDungeonPartyList();
  EXPECT_EQ(selected, 2);
}

TEST_F(PartySectionTest, TheTabShowsTheColumnAndTheModeAndLayoutReachIt) {
  field.SetPartyListActive(true);
  ASSERT_TRUE(UIPartyMemberListPanel::IsOpened());
  EXPECT_TRUE(field.IsPartyListActive());
  field.SetPartyListShowMode(1);
  EXPECT_EQ(field.PartyListShowMode(), 1);
  EXPECT_TRUE(UIPartyMemberListPanel::Get()->IsShowMode(UIPartyMemberListPanel::ShowMode::MinShow));
  field.SetPartyListLayout(1);  // another layout shows the column in full again
  EXPECT_EQ(field.PartyListShowMode(), 0);
  field.SetPartyListActive(false);
  EXPECT_FALSE(field.IsPartyListActive());
  EXPECT_TRUE(UIPartyMemberListPanel::IsOpened());
  // A tab action given later reaches the open column.
  int selected = 0;
  field.SetOnAddedPartyMember([&selected] { ++selected; });
  UIPartyMemberListPanel::Get()->AddMemberItem(Member(3, "Bob"), false);
  EXPECT_EQ(selected, 1);
}

TEST_F(PartySectionTest, PlacedInTheBlockTheColumnFollowsItsPlaceAndItsVisibility) {
  engine::SceneObject* block = engine::SceneObject::CreateWith<engine::RectTransform>("Block", canvas->transform());
  field.PlacePartyList(*block->transform());
  UIPartyMemberListPanel* list = UIPartyMemberListPanel::Get();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->transform()->parent(), block->transform());
  field.SetPartyListActive(true);
  // Activation must keep the instance made by placement and not open a second one.
  EXPECT_EQ(UIPartyMemberListPanel::Get(), list);
  block->SetActive(false);
  EXPECT_FALSE(list->sceneObject()->activeInHierarchy());
  block->SetActive(true);
  EXPECT_TRUE(list->sceneObject()->activeInHierarchy());
}

}  // namespace
