// The login, field and channel modules: what each feeds to the sources.
#include <gtest/gtest.h>

#include "net/connector/ResultData.h"
#include "net/connector/records/RecordRegistry.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/movement.pb.h"
#include "net/session/NetworkCommonReturnMoveToActor.h"
#include "net/session/NetworkMain.h"
#include "net/session/testing/SessionTestFixture.h"
#include "services/testing/RecordingUIFramework.h"

namespace {

class ModulesTest : public SessionTestFixture {
 protected:
  void Receive(const google::protobuf::Message& record) {
    ResultData r;
    r.agentEvent = AGENTEVENT::RECVPACKET;
    std::shared_ptr<google::protobuf::Message> copy(record.New());
    copy->CopyFrom(record);
    r.msg = std::move(copy);
    r.msgid = RecordRegistry::MessageIdOf(record).value();
    Network::Main::Receive(AGENTTYPE::FIELD, r);
  }
  std::vector<std::string> Sources() {
    return services.Only({"SetRollingNotices", "SetPopupNotices", "SetOtherPCs", "SetOtherPCUpdates", "SetPCControl",
                          "SetPCControlUpdates", "SetTutorialSet", "OpenTopMessageByKey"});
  }
};

TEST_F(ModulesTest, LoginAnswersPushTheNoticesOnlyOnSuccess) {
  KVNF::sc_login_res failed;
  failed.set_result(5);
  Receive(failed);
  EXPECT_TRUE(Sources().empty());
  KVNF::sc_login_select_pc_res select;
  select.mutable_login_result()->mutable_control()->add_rolling_notice();
  Receive(select);
  KVNF::sc_login_create_pc_res create;  // no login result: absent lists
  Receive(create);
  EXPECT_EQ(Sources(), (std::vector<std::string>{"SetRollingNotices(true)", "SetPopupNotices(true)",
                                                 "SetRollingNotices(false)", "SetPopupNotices(false)"}));
  // The request module's answer also closes the busy indicator.
  EXPECT_TRUE(services.Has("StopNetworkProgress()") || !services.ui.networkProgressOpen);
}

TEST_F(ModulesTest, MoveToActorShowsTheTextOfItsResult) {
  for (int result : {0, 1, 2, 3, 4}) {
    KVNF::sc_move_to_targetactor_res res;
    res.set_result(result);
    Receive(res);
  }
  EXPECT_EQ(Sources(), (std::vector<std::string>{"OpenTopMessageByKey(서버 에러)",
                                                 "OpenTopMessageByKey(잘못된 파라메터로 요청)",
                                                 "OpenTopMessageByKey(map_move_quick_error)"}));
}

TEST_F(ModulesTest, ChannelPushesFeedThePlayerSources) {
  Receive(KVNF::sc_channel_add_push());
  Receive(KVNF::sc_channel_command_push());
  KVNF::sc_channel_update_push update;
  update.add_loginupdate();
  update.add_loginupdate();
  Receive(update);
  KVNF::sc_channel_relaystart_res failed;
  failed.set_result(1);
  Receive(failed);
  Receive(KVNF::sc_channel_relaystart_res());
  Receive(KVNF::sc_channel_enter_res());
  Receive(KVNF::sc_mapdata_list_res());
  EXPECT_EQ(Sources(),
            (std::vector<std::string>{
                "SetOtherPCs(true)",                                                    // add
                "SetOtherPCUpdates(true)",                                              // command
                "SetRollingNotices(true)", "SetPopupNotices(true)",                     // update: each login update
                "SetRollingNotices(true)", "SetPopupNotices(true)",
                "SetOtherPCUpdates(true)", "SetPCControlUpdates(true)", "SetTutorialSet(true)",
                "SetOtherPCs(true)", "SetPCControl(false)"}));  // only the successful relay start
}

}  // namespace
