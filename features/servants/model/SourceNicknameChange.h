#pragma once

#include <cstdint>
#include <string>

#include "net/connector/records/servant.pb.h"
#include "net/session/model/BaseSource.h"

namespace Data::Servant {

// The servant source of a nickname change: the servant and its new name
// (empty when it went back to its own name); only a successful reply marks it.
class SourceNicknameChange : public Core::DataObserver::BaseSource<SourceNicknameChange> {
 public:
  SourceNicknameChange& Set(const KVNF::sc_summoned_monster_set_nickname_res& reply) {
    SetIsUpdate(reply.result() == 0);
    if (reply.result() == 0) {
      ActorKey = reply.actor_key();
      NickName = reply.nickname();
    }
    return *this;
  }

  std::int32_t ActorKey = 0;
  std::string NickName;

 protected:
  void OnReset() override {
    ActorKey = 0;
    NickName.clear();
  }
};

}  // namespace Data::Servant
