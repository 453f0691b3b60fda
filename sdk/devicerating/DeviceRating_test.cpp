#include "sdk/devicerating/DeviceRating.h"

#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/testing/EngineTest.h"

namespace {

class DeviceRatingTest : public engine::testing::EngineTest {};

TEST_F(DeviceRatingTest, ScoresTheDeviceFromItsFacts) {
  engine::Device::SetProcessorCount(8);
  engine::Device::SetProcessorFrequency(2000);
  engine::Device::SetSystemMemorySize(6144);
  engine::Device::SetGraphicsMemorySize(1024);
  DeviceRating::RegisterTemplate();
  const auto made = engine::Template::BuiltIn(DeviceRating::kTemplateName);
  ASSERT_NE(made, nullptr);
  engine::SceneObject* object = made->Instantiate();
  ASSERT_NE(object, nullptr);
  DeviceRating* rating = object->GetComponent<DeviceRating>();
  ASSERT_NE(rating, nullptr);
  EXPECT_FALSE(rating->detected());
  EXPECT_EQ(rating->TotalScore(), 0);
  rating->DetectScore();
  EXPECT_TRUE(rating->detected());
  EXPECT_EQ(rating->ProcessorScore(), 160);
  EXPECT_EQ(rating->MemoryScore(), 96);
  EXPECT_EQ(rating->GraphicsScore(), 32);
  EXPECT_EQ(rating->TotalScore(), 288);
}

TEST_F(DeviceRatingTest, UnknownFactsAddNothing) {
  engine::Device::SetProcessorCount(-1);
  engine::Device::SetProcessorFrequency(3000);
  engine::SceneObject* object = engine::SceneObject::Create("Rating");
  DeviceRating* rating = object->AddComponent<DeviceRating>();
  rating->DetectScore();
  EXPECT_EQ(rating->TotalScore(), 0);
}

}  // namespace
