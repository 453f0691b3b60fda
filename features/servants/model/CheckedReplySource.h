#pragma once

#include <optional>

#include "features/servants/model/ServantResultCheck.h"
#include "net/session/model/BaseSource.h"

namespace Data::Servant {

// The base of the servant sources that carry one reply, kept only when its
// result passes the servant result check (which shows the failure); no
// reply, or a failed one, leaves the source unmarked.
template <class Self, class Reply>
class CheckedReplySource : public Core::DataObserver::BaseSource<Self> {
 public:
  Self& Set(const Reply* reply) {
    const bool passed = reply && ServantResultCheck::Check(reply->result());
    this->SetIsUpdate(passed);
    if (passed) _reply = *reply;
    return static_cast<Self&>(*this);
  }
  const std::optional<Reply>& Payload() const { return _reply; }

 protected:
  void OnReset() override { _reply.reset(); }

 private:
  std::optional<Reply> _reply;
};

}  // namespace Data::Servant
