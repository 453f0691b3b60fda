/*
 * Covers the registry's lookups, its two ways of remembering a target, the life of a registration
 * and the value record that names one. The fixture's control installs itself, so registrations
 * made on scene objects reach it without being passed in. Tests then query it directly or through
 * actions built with only the selectors they need.
 */
#include "features/tutorials/targets/MirelTutorialTargetControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>

#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"
#include "features/tutorials/data/ActionTypeEnumInt.h"
#include "features/tutorials/targets/RegisterObject.h"

namespace {

using Data::Tutorial::ActionTypeEnumInt;
using Data::Tutorial::DataAction;

// A list item that reports its position and key.
class ListItem : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  int index = 0;
  int key = 0;
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string&) override {
    if (valueType == static_cast<int>(TutorialRegister::CompareValueType::INDEX)) return index;
    if (valueType == static_cast<int>(TutorialRegister::CompareValueType::KEY_INT)) return key;
    // Any other query, the string key included, gets an integer, which the registry counts as a
    // mismatch when it wants a string.
    return -1;
  }
};

class MirelTutorialTargetControlTest : public engine::testing::EngineTest {
 protected:
  // The object carries the tag as its name too, and its activity is set before it registers.
  TutorialRegister* Register(const std::string& tag, bool active = true) {
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(tag);
    object->SetActive(active);
    return &TutorialRegister::AddRegister(object)->Register(tag);
  }
  ListItem* Item(const std::string& tag, int index, int key = 0) {
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(tag);
    ListItem* item = object->AddComponent<ListItem>();
    // Position and key are set before the object registers, so the item never stands in the
    // registry with unset values.
    item->index = index;
    item->key = key;
    TutorialRegister::AddRegister(object)->SetType(TutorialRegister::RegisterType::DYNAMIC_ITEM).Register(tag);
    return item;
  }
  // Every call makes a new action, and both memories of the control go by the action's identity,
  // so two calls with one tag count as different actions.
  static std::shared_ptr<DataAction> Action(const std::string& tag, int type = ActionTypeEnumInt::CLICK_TAG_ID) {
    auto action = std::make_shared<DataAction>();
    action->TargetTagid = tag;
    action->ActionTypeInt = type;
    return action;
  }
  // Must exist before anything registers, as registrations look for the installed control.
  MirelTutorialTargetControl control;
};

TEST_F(MirelTutorialTargetControlTest, TheFirstRegisteredTargetIsFound) {
  TutorialRegister* first = Register("btn");
  Register("btn");
  // Two registrations share the tag; with no selector set, the earlier one wins.
  EXPECT_EQ(control.GetRegister("btn", -1, 0, "", false), first);
  EXPECT_EQ(control.GetRegister("other", -1, 0, "", false), nullptr);
}

TEST_F(MirelTutorialTargetControlTest, DynamicItemsAreMatchedByTheirPositionAndKey) {
  Item("d_list", 0, 500);
  ListItem* second = Item("d_list", 1, 600);
  Item("d_list", 2, 700);
  auto action = Action("d_list", ActionTypeEnumInt::CLICK_DYNAMIC_TAG_ID);
  // Order 2 becomes index 1, which only the second item reports.
  action->TargetOrder = 2;
  ASSERT_TRUE(control.FindCurrentTarget(action));
  // All three objects share one name, so the object itself is compared.
  EXPECT_EQ(control.CurrentSceneObject(), second->sceneObject());
  auto byKey = Action("d_list", ActionTypeEnumInt::CLICK_DYNAMIC_TAG_ID);
  byKey->TargetKey_Int = 700;
  EXPECT_EQ(control.FindTarget(byKey, false)->Target()->name(), "d_list");
  // Without selectors both routes settle on the same object, the first in the list.
  EXPECT_EQ(control.GetRegister("d_list", -1, 0, "", false)->targetObject(), control.FindTarget(Action("d_list"), false)->Target());
  auto byString = Action("d_list", ActionTypeEnumInt::CLICK_DYNAMIC_TAG_ID);
  byString->TargetKey_Str = "x";  // an item that answers no string key never matches one
  EXPECT_EQ(control.FindTarget(byString, false), nullptr);
}

TEST_F(MirelTutorialTargetControlTest, CurrentTargetSearchSkipsInactiveTargetsButTheCachedLookupFindsThem) {
  Register("btn", false);
  auto action = Action("btn");
  // The only registration is inactive, so the search fails and leaves no current target.
  EXPECT_FALSE(control.FindCurrentTarget(action));
  EXPECT_EQ(control.CurrentTarget(), nullptr);
  auto cached = control.GetTarget(action);
  ASSERT_NE(cached, nullptr);
  EXPECT_FALSE(cached->IsActive());
  // Being inactive does not make a cached target stale, so the second call returns the very same
  // item.
  EXPECT_EQ(control.GetTarget(action), cached);
}

TEST_F(MirelTutorialTargetControlTest, TheSameActionIsSearchedOnceAndActionsWithoutTargetsPass) {
  TutorialRegister* registration = Register("btn");
  auto action = Action("btn");
  ASSERT_TRUE(control.FindCurrentTarget(action));
  // The registry no longer holds the button, so a true answer below can only come from the
  // remembered target.
  registration->UnRegister();
  EXPECT_TRUE(control.FindCurrentTarget(action)) << "the current target answers the same action";
  // A new action with the same tag has to search, finds nothing and so also drops the current
  // target.
  EXPECT_FALSE(control.FindCurrentTarget(Action("btn")));
  // An action that needs no target succeeds although the registry has nothing to offer.
  EXPECT_TRUE(control.FindCurrentTarget(Action("", ActionTypeEnumInt::CLEAR)));
}

TEST_F(MirelTutorialTargetControlTest, ADestroyedRegistrationIsSkippedAndPrunedByAFailedLookup) {
  TutorialRegister* gone = Register("btn");
  // Destroys the object while its tag stays known, so the lookup must answer none rather than the
  // dead component.
  engine::Object::DestroyImmediate(gone->sceneObject());
  EXPECT_EQ(control.GetRegister("btn", -1, 0, "", false), nullptr);
  TutorialRegister* fresh = Register("btn");
  // The tag remains usable: a new registration under it is found.
  EXPECT_EQ(control.GetRegister("btn", -1, 0, "", false), fresh);
}

TEST_F(MirelTutorialTargetControlTest, AStaleDynamicItemIsReturnedOnceThenSearchedAgain) {
  ListItem* item = Item("d_list", 0);
  ListItem* other = Item("d_list", 1);
  auto action = Action("d_list", ActionTypeEnumInt::CLICK_DYNAMIC_TAG_ID);
  // Order 1 means index 0, so the first item is found and cached.
  action->TargetOrder = 1;
  ASSERT_EQ(control.GetTarget(action)->Target(), item->sceneObject());
  // The cached item now reports 5 where 0 is wanted, while the other item reports 0. The next call
  // still returns the old target but drops it from the cache, and the one after searches again and
  // finds the other.
  item->index = 5;  // the list reused the item for another entry
  other->index = 0;
  EXPECT_EQ(control.GetTarget(action)->Target(), item->sceneObject());
  EXPECT_EQ(control.GetTarget(action)->Target(), other->sceneObject());
}

TEST_F(MirelTutorialTargetControlTest, TagIdsAreTrimmedAndBlankOnesRegisterNothing) {
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("padded");
  // The registration stores the trimmed tag, so lookups must use the trimmed form.
  TutorialRegister* registration = TutorialRegister::Register(object, "  btn_ok ");
  EXPECT_EQ(registration->TagID(), "btn_ok");
  EXPECT_EQ(control.GetRegister("btn_ok", -1, 0, "", false), registration);
  engine::SceneObject* blank = engine::SceneObject::CreateWith<engine::RectTransform>("blank");
  EXPECT_EQ(TutorialRegister::Register(blank, "   ")->TagID(), "");
}

TEST_F(MirelTutorialTargetControlTest, DisablingTheComponentUnregistersAndEnablingRegistersAgain) {
  TutorialRegister* registration = Register("btn");
  registration->SetEnabled(false);
  // Inactive objects are included here, so a null answer proves the entry has left the list and
  // was not merely filtered out.
  EXPECT_EQ(control.GetRegister("btn", -1, 0, "", true), nullptr);
  registration->SetEnabled(true);
  EXPECT_EQ(control.GetRegister("btn", -1, 0, "", true), registration);
}

// A record takes its registration's tag id and object name; it equals
// another of the same registration, tag, name and path, and hashes as its
// registration does.
TEST_F(MirelTutorialTargetControlTest, ARegisterRecordEqualsOneOfTheSameRegistrationAndPath) {
  TutorialRegister* close = Register("btn_close");
  TutorialRegister* open = Register("btn_open");
  // The path is free text given by the caller; the tag and name are read from the registration,
  // and here both are the tag.
  const RegisterObject record(close, "UIRoot/btn_close");
  EXPECT_EQ(record.TagID(), "btn_close");
  EXPECT_EQ(record.Name(), "btn_close");
  EXPECT_EQ(record.Register(), close);
  const struct {
    const char* name;
    RegisterObject other;
    bool equal;
    bool sameHash;
  } cases[] = {
      {"same registration and path", RegisterObject(close, "UIRoot/btn_close"), true, true},
      {"another path", RegisterObject(close, "UIRoot/other"), false, true},
      {"another registration", RegisterObject(open, "UIRoot/btn_close"), false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(record == c.other, c.equal);
    // The hash ignores the path, so two records that differ only there share a hash and are told
    // apart by equality.
    EXPECT_EQ(record.Hash() == c.other.Hash(), c.sameHash);
  }
  // Four records go in; the first case equals the record, which leaves three.
  const std::unordered_set<RegisterObject> records{record, cases[0].other, cases[1].other, cases[2].other};
  EXPECT_EQ(records.size(), 3u) << "the equal pair is kept once";
}

}  // namespace
