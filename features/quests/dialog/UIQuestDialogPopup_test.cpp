/*
 * Checks the transcript popup against small in-memory quest tables, from the scene rows to the
 * laid-out lines and their portraits. The fixture builds a popup on recording fakes; a test gives
 * the quest manager a status, calls Show, and reads either the DialogInfo entries or the line
 * widgets. Portrait loads stay pending in the fake until a test completes them, so the state
 * before and after an arrival can both be checked.
 */
#include "features/quests/dialog/UIQuestDialogPopup.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "features/quests/dialog/MirelDialogManager.h"
#include "features/quests/flow/QuestAutoQuest.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/testing/QuestRecords.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestsTestFaces.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Lifecycle.h"
#include "engine/ui/Image.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingInputCamera.h"

namespace {

using Align = UIQuestDialogMessage::DialogAlignment;
using Display = UIQuestDialogMessage::DialogDisplayType;

class QuestDialogPopup : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The player's name has to be there before Show: it labels the opening line and replaces
    // [name] in Ann's text.
    faces.SpawnPlayer(5, "Hero");
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("popup");
    UIQuestDialogPopup::BuildTemplate(*object);
    popup = object->GetComponent<UIQuestDialogPopup>();
  }
  struct Line {
    std::string name;
    Align side;
    Display display;
    std::string message;
    // The defaulted comparison lets a test check a whole transcript with one EXPECT_EQ.
    bool operator==(const Line&) const = default;
  };
  // Reads the popup's data, not its widgets. SetQuestDialogData gives each entry a speaker, so
  // npcInfo is not null here.
  std::vector<Line> Transcript() {
    std::vector<Line> out;
    for (const auto& info : popup->DialogInfos())
      out.push_back({info.npcInfo->Name, info.npcInfo->Alignment, info.displayType, info.message});
    return out;
  }

  QuestsTestFaces faces;
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  RecordingAssets assets;
  // Declared after the fake it points to, so it is destroyed first; the other fake and its scope
  // follow the same order.
  ScopedFace<AssetsFace> assetsFace{&assets};
  QuestRowTables rows{{.quests = R"([{"quest_id": "q1", "quest_tab": "main", "quest_title": "t1"},
                                     {"quest_id": "q2", "quest_tab": "main", "quest_title": "t1"}])",
                       .actors = R"([{"key": 1, "stringKey": "a", "portraitIcon": "pa"},
                                     {"key": 2, "stringKey": "b", "portraitIcon": "pb"}])",
                       .scenes = R"([
      {"UniqueID": "1", "Quest_id": "q1", "Quest_Stat": "Accept", "talk_Actor": 0, "stringidx": "pop_l0"},
      {"UniqueID": "2", "Quest_id": "q1", "Quest_Stat": "Accept", "talk_Actor": 1, "NPC_key01": 1, "stringidx": "pop_l1"},
      {"UniqueID": "3", "Quest_id": "q1", "Quest_Stat": "Accept", "talk_Actor": 0, "stringidx": "pop_l2"},
      {"UniqueID": "4", "Quest_id": "q1", "Quest_Stat": "PostAccept", "talk_Actor": 2, "NPC_key02": 2, "stringidx": "pop_l3"},
      {"UniqueID": "5", "Quest_id": "q1", "Quest_Stat": "Complete", "talk_Actor": 1, "NPC_key01": 1, "stringidx": "pop_l4"}])",
                       .strings = R"([{"key": "a_name", "text": "Ann"}, {"key": "b_name", "text": "Bob"},
                                      {"key": "pop_l0", "text": "Hello"}, {"key": "pop_l1", "text": "Hi [name]"},
                                      {"key": "pop_l2", "text": "Sure"}, {"key": "pop_l3", "text": "Later"},
                                      {"key": "pop_l4", "text": "Done"}, {"key": "t1", "text": "Title"}])"}};
  // The order matters: autoQuest takes the manager, and dialog takes both, so each must be built
  // before the next.
  QuestManager manager;
  QuestAutoQuest autoQuest{manager};
  MirelDialogManager dialog{manager, autoQuest};
  UIQuestDialogPopup* popup = nullptr;
};

// Row 5 belongs to the Complete stage, so an accepted quest shows four of the five rows. The first
// speaker goes right, and each new one takes the side opposite the line before.
TEST_F(QuestDialogPopup, AnAcceptedQuestShowsItsAcceptAndAfterLinesWithAlternatingSpeakers) {
  manager.SetData(QuestRecords::LoginList({QuestRecords::Quest("q1", QuestStat::ACCEPTED)}));
  ASSERT_TRUE(popup->Show("q1"));
  EXPECT_EQ(Transcript(), (std::vector<Line>{
                              {"Hero", Align::RIGHT, Display::ALL, "Hello"},  // the player before anyone
                              {"Ann", Align::LEFT, Display::ALL, "Hi Hero"},
                              {"Ann", Align::LEFT, Display::MESSAGE, "Sure"},  // the player's line keeps Ann
                              {"Bob", Align::RIGHT, Display::ALL, "Later"}}));
  EXPECT_EQ(popup->Lines().size(), 4u);
  EXPECT_FALSE(popup->Lines()[2]->_nameHolder->activeSelf());
  EXPECT_FLOAT_EQ(popup->Lines()[2]->TopInset(), 0.0f);
}

// A speaker on the right stands portrait first at the right edge; one on the
// left stands with the order reversed at the left edge. A message alone has
// no inset for the name.
TEST_F(QuestDialogPopup, SpeakersStandOnTheirSidesOfTheTranscript) {
  manager.SetData(QuestRecords::LoginList({QuestRecords::Quest("q1", QuestStat::ACCEPTED)}));
  ASSERT_TRUE(popup->Show("q1"));
  const auto& lines = popup->Lines();
  ASSERT_EQ(lines.size(), 4u);
  // The layout groups set these positions, so they mean something only after the rebuild below.
  auto x = [](engine::SceneObject* object) { return engine::RectTransform::Of(object)->anchoredPosition().x; };
  for (const auto& line : lines) {
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Of(line->sceneObject()));
  }
  const UIQuestDialogMessage& right = *lines[0];
  const UIQuestDialogMessage& left = *lines[1];
  EXPECT_EQ(right._messageRow->childAlignment(), engine::TextAnchor::UpperRight);
  EXPECT_EQ(left._messageRow->childAlignment(), engine::TextAnchor::UpperLeft);
  EXPECT_EQ(left._textColumn->childAlignment(), engine::TextAnchor::UpperLeft);
  // The right side keeps the build order, portrait then text, so the portrait has the smaller x;
  // reversed arrangement on the left swaps the two.
  EXPECT_LT(x(right._portraitBackground.Get()), x(right._textColumn->sceneObject()));
  EXPECT_GT(x(left._portraitBackground.Get()), x(left._textColumn->sceneObject()));
  EXPECT_GT(x(right._textColumn->sceneObject()), x(left._textColumn->sceneObject())) << "right stands right";
  EXPECT_EQ(right._messageRow->padding().top, 30);
  EXPECT_EQ(lines[2]->_messageRow->padding().top, 0);
}

// The portrait image of a line, when it shows one.
std::string PortraitOf(const UIQuestDialogMessage& line) {
  // Empty text stands for no image, a disabled one or one without a sprite, so a single comparison
  // covers a portrait still loading and one never set.
  const engine::Image* image = line._portrait.Get();
  if (!image || !image->enabled() || !image->sprite()) return {};
  return image->sprite()->name();
}

TEST_F(QuestDialogPopup, EachSpeakersPortraitLoadsOnceAndShowsOnTheLinesWithAName) {
  manager.SetData(QuestRecords::LoginList({QuestRecords::Quest("q1", QuestStat::ACCEPTED)}));
  ASSERT_TRUE(popup->Show("q1"));
  // The paths are in request order, Ann's before Bob's, as GetNPCInfo asks for a portrait when a
  // speaker first appears.
  const std::vector<std::string> paths = assets.PendingPaths();
  ASSERT_EQ(paths.size(), 2u);  // Ann's two lines share one load; the player has no portrait
  EXPECT_FALSE(popup->ExistPortraitIcon(1));
  const auto& lines = popup->Lines();
  EXPECT_EQ(PortraitOf(*lines[1]), "");  // disabled while the portrait loads
  // One completion per speaker passes through the popup's map and the speaker's callbacks to the
  // named lines.
  assets.CompleteAll();
  EXPECT_TRUE(popup->ExistPortraitIcon(1));
  EXPECT_TRUE(popup->ExistPortraitIcon(2));
  // The fake names its sprite after the path it was asked for, so the name shows which portrait
  // arrived.
  EXPECT_EQ(PortraitOf(*lines[1]), paths[0]);
  EXPECT_EQ(PortraitOf(*lines[2]), "");  // a message-only line sets no portrait
  EXPECT_EQ(PortraitOf(*lines[3]), paths[1]);
  // The line left Ann's list in OnRefreshIcon, so nothing is still waiting on her.
  EXPECT_EQ(popup->DialogInfos()[1].npcInfo->WaitingCount(), 0u);
  popup->Hide();
  // One release for Ann and one for Bob: sprites are counted by actor key, not by the lines that
  // show them.
  EXPECT_EQ(assets.released.size(), 2u);
  EXPECT_FALSE(popup->ExistPortraitIcon(1));
}

// The lines stack down the scrolling transcript's content in their order,
// taken from the pool of copies of the line template.
TEST_F(QuestDialogPopup, TheLinesStackDownTheScrollingTranscript) {
  manager.SetData(QuestRecords::LoginList({QuestRecords::Quest("q1", QuestStat::ACCEPTED)}));
  ASSERT_NE(popup->_scrollRectDialog.Get(), nullptr);
  ASSERT_TRUE(popup->Show("q1"));
  const auto& lines = popup->Lines();
  ASSERT_EQ(lines.size(), 4u);
  engine::Transform* content = popup->_content->transform();
  // Parent, order and active state are checked apart, since a pooled line could be wrong in any
  // one of them. Sibling indexes are only compared with each other because the template shares the
  // content.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i]->transform()->parent(), content) << i;
    if (i > 0) {
      EXPECT_GT(lines[i]->transform()->GetSiblingIndex(), lines[i - 1]->transform()->GetSiblingIndex()) << i;
    }
    EXPECT_TRUE(lines[i]->sceneObject()->activeSelf()) << i;
  }
  // The content takes its new height during a frame's layout, so one frame has to pass before it
  // is measured.
  frames.Step();
  const float height = engine::RectTransform::Of(popup->_content.Get())->rect().height;
  EXPECT_GE(height, 4 * 100.0f) << "the content grows with the lines so that it scrolls";
}

TEST_F(QuestDialogPopup, APortraitThatFailsOrArrivesAfterTheCloseShowsNothingAndIsGivenBack) {
  manager.SetData(QuestRecords::LoginList({QuestRecords::Quest("q1", QuestStat::ACCEPTED)}));
  ASSERT_TRUE(popup->Show("q1"));
  ASSERT_EQ(assets.pending.size(), 2u);
  // Marking Ann's path as missing makes the fake answer with no sprite, the failure case; Bob's
  // request is kept for the late arrival.
  assets.missing.insert(assets.pending[0].path);
  assets.Complete(assets.pending[0]);
  // A failed load leaves no entry in the map, and the image stays disabled as it was while
  // waiting.
  EXPECT_FALSE(popup->ExistPortraitIcon(1));
  EXPECT_EQ(PortraitOf(*popup->Lines()[1]), "");
  // Destroying the popup drops its loads still under way; one the loader
  // hands over all the same is given back at once.
  RecordingAssets::Request late = assets.pending[1];
  // The ID is read first because the scene object is gone after DestroyNow.
  const int requester = popup->sceneObject()->GetInstanceID();
  engine::Lifecycle::DestroyNow(*popup->sceneObject());
  EXPECT_TRUE(assets.Has("DropPendingLoads(" + std::to_string(requester) + ")"));
  EXPECT_TRUE(assets.pending.empty());
  // Completes the copied request although the popup no longer exists; the load callback finds its
  // Ref empty and releases the sprite.
  assets.Complete(late);
  // Only Bob's path is listed, as Ann's failed load never produced a sprite to give back.
  EXPECT_EQ(assets.released, (std::vector<std::string>{late.path}));
}

// Two different refusals: q1 has a row but is only ACTIVE, so neither the accepted nor the
// completed flag is set, while "nope" already fails at the row lookup.
TEST_F(QuestDialogPopup, AQuestNeverAcceptedOrWithoutARowClosesAtOnce) {
  manager.SetData(QuestRecords::LoginList({QuestRecords::Quest("q1", QuestStat::ACTIVE)}));
  int closed = 0;
  popup->SetCloseEvent([&] { ++closed; });
  EXPECT_FALSE(popup->Show("q1"));
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(popup->Show("nope"));
  // Both calls return before SetQuestDialogData, so no entry was ever made.
  EXPECT_TRUE(popup->DialogInfos().empty());
}

}  // namespace
