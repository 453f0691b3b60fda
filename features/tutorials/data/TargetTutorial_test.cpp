/*
 * Checks how the catalogue is built from its two sources. The tests fill a source, look at its
 * update flag and then call OnUpdate directly, without the observer's update pass. Server records
 * must keep their order, while test rows are sorted by step.
 */
#include "features/tutorials/data/TargetTutorial.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/rows/GameTutorialData.h"

namespace {

using Data::Tutorial::SourceTestTutorialSet;
using Data::Tutorial::SourceTutorialSet;
using Data::Tutorial::TargetTutorial;

// Builds a server record of type 1 with option 7 and one entry per step, in the order given.
KVNF::TutorialDisplay Record(int key, const std::string& questId, std::vector<int> steps) {
  KVNF::TutorialDisplay record;
  record.set_key(key);
  record.set_type(1);
  record.set_typeoption01(7);
  record.set_quest_id(questId);
  for (int step : steps) record.add_datas()->set_step(step);
  return record;
}

TEST(TargetTutorialTest, PushRebuildsTheCatalogueInRecordOrder) {
  // Two records with different quest ids, the first with its steps out of order, so that sorting
  // or taking the wrong id would show.
  google::protobuf::RepeatedPtrField<KVNF::TutorialDisplay> list;
  *list.Add() = Record(5, "q5", {3, 1, 2});
  *list.Add() = Record(9, "q9", {1});
  SourceTutorialSet source;
  source.Set(&list);
  ASSERT_TRUE(source.IsUpdate());
  TargetTutorial target;
  target.OnUpdate(source);
  ASSERT_EQ(target.ActionGroups().size(), 2u);
  const auto& first = *target.ActionGroups()[0];
  EXPECT_EQ(first.Key, 5);
  EXPECT_EQ(first.Type, 1);
  EXPECT_EQ(first.TypeOption, 7);
  ASSERT_EQ(first.Actions().size(), 3u);
  EXPECT_EQ(first.Actions()[0]->Step, 3);  // not sorted
  EXPECT_EQ(first.GetByStep(2).size(), 1u);
  // The id comes from the first record, not from "q9".
  EXPECT_EQ(target.QuestId, "q5");
}

TEST(TargetTutorialTest, PushWithoutTutorialsMarksTheSourceNotUpdated) {
  google::protobuf::RepeatedPtrField<KVNF::TutorialDisplay> empty;
  SourceTutorialSet source;
  source.Set(&empty);
  EXPECT_FALSE(source.IsUpdate());
  // A null list is handled like an empty one.
  source.Set(nullptr);
  EXPECT_FALSE(source.IsUpdate());
}

// Makes a row of type 2; the other fields keep their defaults until a test sets them.
GameTutorialData::Ptr TestRow(int key, int step) {
  auto row = std::make_shared<GameTutorialData>();
  row->key = key;
  row->type = 2;
  row->step = step;
  return row;
}

TEST(TargetTutorialTest, TestTutorialsMakeOneGroupPerStepListWithItsStepsAscending) {
  GameTutorialData::List first = {TestRow(40, 3), TestRow(40, 1), TestRow(40, 2)};
  // Index 1 holds step 1, which sorting moves to the front; its fields are therefore checked on
  // Actions()[0] below.
  first[1]->actionType = std::string("click_tagid");
  first[1]->targetTagID = std::string("null");
  first[1]->bubbleDesc01 = std::string("null");
  first[1]->failInputDescStr = std::string("tuto_wait");
  first[1]->failInputTimeout = 2500;
  // The reversed check "!5" is dropped for test rows, so {3, 4} remains; a server entry would give
  // {3, -5, 4}.
  first[1]->checkstep = std::string("3, !5, 4");
  first[1]->openDelay = -1;
  SourceTestTutorialSet source;
  // An empty list is not queued, so the two lists added next make exactly two groups.
  source.Add({});
  EXPECT_FALSE(source.IsUpdate());
  source.Add(first).Add({TestRow(41, 7)});
  ASSERT_TRUE(source.IsUpdate());
  TargetTutorial target;
  // Set beforehand to show that test tutorials leave the quest id unchanged.
  target.QuestId = "kept";
  target.OnUpdate(source);
  ASSERT_EQ(target.ActionGroups().size(), 2u);
  const auto& group = *target.ActionGroups()[0];
  EXPECT_EQ(group.Key, 40);
  EXPECT_EQ(group.Type, 2);
  EXPECT_EQ(group.TypeOption, 0);
  ASSERT_EQ(group.Actions().size(), 3u);
  EXPECT_EQ(group.Actions()[0]->Step, 1);
  EXPECT_EQ(group.Actions()[2]->Step, 3);
  const auto& action = *group.Actions()[0];
  EXPECT_EQ(action.ActionTypeInt, 0);
  // The text "null" in a test row is read as no text.
  EXPECT_EQ(action.TargetTagid, "");
  EXPECT_EQ(action.BubbleText, "");
  EXPECT_EQ(action.FailInputDescStr, "tuto_wait");
  // Test rows give the timeout in milliseconds: 2500 * 0.001 = 2.5 seconds.
  EXPECT_FLOAT_EQ(action.FailInputTimeout, 2.5f);
  EXPECT_EQ(action.CheckStep, (std::vector<int>{3, 4}));
  EXPECT_TRUE(action.IsDeactiveFocusUI());
  EXPECT_TRUE(action.EventType.empty());
  EXPECT_EQ(target.ActionGroups()[1]->Key, 41);
  EXPECT_EQ(target.QuestId, "kept");
}

}  // namespace
