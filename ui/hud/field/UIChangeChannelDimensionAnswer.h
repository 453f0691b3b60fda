#pragma once

#include <cstdint>

#include "net/session/MirelNetworkMethod.h"
#include "net/session/MirelNetworkTarget.h"
#include "services/SceneLifecycle.h"

namespace KVNF {
class sc_change_dimension_capsule_res;
}

// The answer to a dimension change request, handled while the play scene
// runs whether or not the window still exists: it always ends the busy
// indicator the request started, and closes the window when it is open.
class UIChangeChannelDimensionAnswer : public MirelNetworkLifetime {
 public:
  UIChangeChannelDimensionAnswer();
  ~UIChangeChannelDimensionAnswer();

  static const MirelNetworkMethodTable<UIChangeChannelDimensionAnswer>& NetworkMethods();
  void On_sc_change_dimension_capsule_res(AGENTTYPE agent, std::int64_t context,
                                          const KVNF::sc_change_dimension_capsule_res& res);

  void Listen();
  void StopListening();

 private:
  SceneLifecycle::Subscription playScene_;
};
