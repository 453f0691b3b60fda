#include "net/session/ObserverSourceServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"

namespace {

// The stand-in with its calls written down as "Name(arguments)".
class Recorded : public ObserverSourceServices {
 public:
  std::vector<std::string> calls;

 protected:
  void Called(std::string_view operation, const std::string& arguments) override {
    calls.push_back(std::string(operation) + "(" + arguments + ")");
  }
};

TEST(ObserverSourceServices, ControlUpdatesCountOnlyThoseThatChangeThePrivateLand) {
  Recorded sources;
  google::protobuf::RepeatedPtrField<KVNF::PCControlUpdate> updates;
  updates.Add()->mutable_update_private_stage_state()->set_state(1);
  updates.Add()->set_duration(5);  // no private-stage part
  updates.Add()->mutable_update_private_stage_state()->add_del_items(7);
  EXPECT_EQ(sources.SetPrivateLandInformation(&updates), nullptr);  // no owner installed: no source
  EXPECT_EQ(sources.SetPrivateLandInformation(
                static_cast<const google::protobuf::RepeatedPtrField<KVNF::PCControlUpdate>*>(nullptr)),
            nullptr);
  KVNF::PCControlPrivateStage_State state;
  EXPECT_EQ(sources.SetPrivateLandInformation(&state), nullptr);
  EXPECT_EQ(sources.calls, (std::vector<std::string>{"SetPrivateLandInformation(updates,2)",
                                                     "SetPrivateLandInformation(updates,0)",
                                                     "SetPrivateLandInformation(true)"}));
}

TEST(ObserverSourceServices, FieldUpdatesAreTakenAsAWholeList) {
  Recorded sources;
  google::protobuf::RepeatedPtrField<KVNF::FieldUpdate> updates;
  updates.Add();
  updates.Add();
  EXPECT_EQ(sources.SetPrivateLandCapsuleUpdate(&updates, false), nullptr);
  EXPECT_EQ(sources.SetPrivateLandCapsuleUpdate(&updates.Get(0), false), nullptr);
  sources.UpdateSources({nullptr, nullptr});  // nothing to publish
  EXPECT_EQ(sources.calls, (std::vector<std::string>{"SetPrivateLandCapsuleUpdate(updates,2,false)",
                                                     "SetPrivateLandCapsuleUpdate(true,false)",
                                                     "UpdateSources(2)"}));
}

}  // namespace
