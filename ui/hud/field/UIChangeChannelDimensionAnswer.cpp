/*
 * Ties one network handler to the play scene's lifetime. The scene's start registers the method
 * table with MirelNetwork and its end removes it, so the handler can run without a window; it
 * stops the indicator and then hides the default window if there is one.
 */
#include "ui/hud/field/UIChangeChannelDimensionAnswer.h"

#include "net/connector/records/movement.pb.h"
#include "net/session/MirelNetwork.h"
#include "services/UIFrameworkFace.h"
#include "ui/hud/field/UIChangeChannelDimension.h"

UIChangeChannelDimensionAnswer::UIChangeChannelDimensionAnswer()
    : playScene_(SceneLifecycle::Listen(LifecycleScene::Play, {.start = [this] { Listen(); },
                                                                .end = [this] { StopListening(); }})) {}

// The object may go while the scene still runs, so its registration is removed here as well.
UIChangeChannelDimensionAnswer::~UIChangeChannelDimensionAnswer() { StopListening(); }

const MirelNetworkMethodTable<UIChangeChannelDimensionAnswer>& UIChangeChannelDimensionAnswer::NetworkMethods() {
  static const MirelNetworkMethodTable<UIChangeChannelDimensionAnswer> table = {
      MIREL_NETWORK_METHOD(UIChangeChannelDimensionAnswer, On_sc_change_dimension_capsule_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void UIChangeChannelDimensionAnswer::Listen() { MirelNetwork::AssignMethod(this); }

void UIChangeChannelDimensionAnswer::StopListening() { MirelNetwork::RemoveMethod(this); }

void UIChangeChannelDimensionAnswer::On_sc_change_dimension_capsule_res(
    AGENTTYPE /*agent*/, std::int64_t /*context*/, const KVNF::sc_change_dimension_capsule_res& /*res*/) {
  UIFrameworkFace::Get().StopIndicator();
  if (UIChangeChannelDimension* window = UIChangeChannelDimension::GetDefault()) window->Hide();
}
