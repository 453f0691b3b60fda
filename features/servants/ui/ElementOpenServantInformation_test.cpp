// The servant information element: a click on its button opens the popup
// with the fixed servant's pictorial section, outside the book.
#include "features/servants/ui/ElementOpenServantInformation.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "services/testing/RecordingCollections.h"

namespace {

using UI::Common::Element::ElementOpenServantInformation;

class ElementOpenServantInformationTest : public engine::testing::EngineTest {
 protected:
  RecordingCollections collections;
  // Declared after the double it points at: members are destroyed in reverse order, so the scoped
  // face goes while the double still exists.
  ScopedFace<CollectionsFace> collectionsFace{&collections};
};

TEST_F(ElementOpenServantInformationTest, ItsButtonOpensTheServantsPictorialSection) {
  engine::SceneObject* object = engine::SceneObject::Create("servantInfo");
  auto* button = object->AddComponent<engine::Button>();
  auto* element = object->AddComponent<ElementOpenServantInformation>();
  element->_actorKey = 3101;
  // Start runs in this step and adds the click listener; without the step the click below would
  // find nobody listening.
  frames.Step();
  button->onClick.Invoke();
  EXPECT_TRUE(collections.Has("AddPictorialServantSection(true,3101,-1,-1)"));
  engine::Object::DestroyImmediate(object);
}

TEST_F(ElementOpenServantInformationTest, WithoutAButtonItOpensOnlyWhenAsked) {
  engine::SceneObject* object = engine::SceneObject::Create("servantInfo");
  auto* element = object->AddComponent<ElementOpenServantInformation>();
  element->_actorKey = 7;
  frames.Step();
  // Start has run by now and returned early for want of a button, so nothing has been opened. The
  // direct call below then shows that OpenServantInformation needs neither Start's listener nor a
  // button.
  EXPECT_FALSE(collections.Has("AddPictorialServantSection(true,7,-1,-1)"));
  element->OpenServantInformation();
  EXPECT_TRUE(collections.Has("AddPictorialServantSection(true,7,-1,-1)"));
  engine::Object::DestroyImmediate(object);
}

}  // namespace
