#include "net/session/ObserverSourceServices.h"

#include <vector>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "net/session/model/DataObserver.h"

using ISource = Core::DataObserver::ISource;

ISource* ObserverSourceServices::SetRollingNotices(const List<KVNF::LoginResult_PCControl_RollingNotice>* list) {
  Note("SetRollingNotices", list != nullptr);
  return nullptr;
}

ISource* ObserverSourceServices::SetPopupNotices(const List<KVNF::LoginResult_PCControl_PopupNotice>* list) {
  Note("SetPopupNotices", list != nullptr);
  return nullptr;
}

ISource* ObserverSourceServices::SetOtherPCs(const List<KVNF::PC>* list) {
  Note("SetOtherPCs", list != nullptr);
  return nullptr;
}

ISource* ObserverSourceServices::SetOtherPCUpdates(const List<KVNF::PCUpdate>* list) {
  Note("SetOtherPCUpdates", list != nullptr);
  return nullptr;
}

ISource* ObserverSourceServices::SetPC(const List<KVNF::PC>* list) {
  Note("SetPC", list != nullptr);
  return nullptr;
}

ISource* ObserverSourceServices::SetPCControl(const KVNF::PCControl* control) {
  Note("SetPCControl", control != nullptr);
  return nullptr;
}

ISource* ObserverSourceServices::SetPCControlUpdates(const List<KVNF::PCControlUpdate>* list) {
  Note("SetPCControlUpdates", list != nullptr);
  return nullptr;
}

ISource* ObserverSourceServices::SetTutorialSet(const List<KVNF::TutorialDisplay>* list) {
  Note("SetTutorialSet", list != nullptr);
  return nullptr;
}

ISource* ObserverSourceServices::SetPrivateLandInformation(const KVNF::PCControlPrivateStage_State* state) {
  Note("SetPrivateLandInformation", state != nullptr);
  return nullptr;
}

ISource* ObserverSourceServices::SetPrivateLandInformation(const List<KVNF::PCControlUpdate>* updates) {
  int changes = 0;
  if (updates) {
    for (const KVNF::PCControlUpdate& update : *updates) {
      if (update.has_update_private_stage_state()) ++changes;
    }
  }
  Note("SetPrivateLandInformation", "updates", changes);
  return nullptr;
}

ISource* ObserverSourceServices::SetPrivateLandCapsule(const KVNF::Field& field, bool withObjects) {
  (void)field;
  Note("SetPrivateLandCapsule", withObjects);
  return nullptr;
}

ISource* ObserverSourceServices::SetPrivateLandCapsuleUpdate(const KVNF::FieldUpdate* update, bool withObjects) {
  Note("SetPrivateLandCapsuleUpdate", update != nullptr, withObjects);
  return nullptr;
}

ISource* ObserverSourceServices::SetPrivateLandCapsuleUpdate(const List<KVNF::FieldUpdate>* updates,
                                                             bool withObjects) {
  Note("SetPrivateLandCapsuleUpdate", "updates", updates ? updates->size() : 0, withObjects);
  return nullptr;
}

ISource* ObserverSourceServices::SetServantList(const List<KVNF::ThumbnailMonster>& list) {
  (void)list;
  Note("SetServantList");
  return nullptr;
}

void ObserverSourceServices::UpdateSources(std::initializer_list<ISource*> sources) {
  std::vector<ISource*> present;
  for (ISource* s : sources) {
    if (s) present.push_back(s);
  }
  Note("UpdateSources", sources.size());
  if (!present.empty()) Core::DataObserver::DataObserver::UpdateSources(present);
}
