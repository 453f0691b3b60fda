#include "features/tutorials/data/TargetTutorial.h"

#include <gtest/gtest.h>

namespace {

using Data::Tutorial::SourceTutorialSet;
using Data::Tutorial::TargetTutorial;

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
  EXPECT_EQ(target.QuestId, "q5");
}

TEST(TargetTutorialTest, PushWithoutTutorialsMarksTheSourceNotUpdated) {
  google::protobuf::RepeatedPtrField<KVNF::TutorialDisplay> empty;
  SourceTutorialSet source;
  source.Set(&empty);
  EXPECT_FALSE(source.IsUpdate());
  source.Set(nullptr);
  EXPECT_FALSE(source.IsUpdate());
}

}  // namespace
