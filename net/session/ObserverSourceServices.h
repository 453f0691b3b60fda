#pragma once

#include <initializer_list>

#include "net/session/SessionServiceBase.h"

namespace Core::DataObserver { class ISource; }

namespace KVNF {
class Field;
class FieldUpdate;
class LoginResult_PCControl_PopupNotice;
class LoginResult_PCControl_RollingNotice;
class PC;
class PCControl;
class PCControlPrivateStage_State;
class PCControlUpdate;
class PCUpdate;
class ThumbnailMonster;
class TutorialDisplay;
}  // namespace KVNF

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

// The data-observer sources that the session fills for other subsystems
// (the notice sources of the HUD, the player sources of private land, the
// tutorial set, the servant list). Each Set fills the owner's source (made
// and registered on first use) and gives it for the update pass; an absent
// or empty list marks the source as not updated. The owners install the
// implementation; until then there is no source and nothing is pushed.
class ObserverSourceServices : public SessionServiceBase {
 public:
  using ISource = Core::DataObserver::ISource;
  template <class T>
  using List = google::protobuf::RepeatedPtrField<T>;

  static ObserverSourceServices& Get() { return SessionServiceSlot<ObserverSourceServices>::Get(); }
  static void Install(ObserverSourceServices* s) { SessionServiceSlot<ObserverSourceServices>::Install(s); }

  // Data.Message.RollingSourceNotification / PopupSourceNotification.
  virtual ISource* SetRollingNotices(const List<KVNF::LoginResult_PCControl_RollingNotice>* list);
  virtual ISource* SetPopupNotices(const List<KVNF::LoginResult_PCControl_PopupNotice>* list);
  // Data.PC.SourcePCs, with the current capsule id.
  virtual ISource* SetOtherPCs(const List<KVNF::PC>* list);
  virtual ISource* SetOtherPCUpdates(const List<KVNF::PCUpdate>* list);
  // Data.PC.SourcePC.
  virtual ISource* SetPC(const List<KVNF::PC>* list);
  // Data.PCControl.SourcePCControl.
  virtual ISource* SetPCControl(const KVNF::PCControl* control);
  virtual ISource* SetPCControlUpdates(const List<KVNF::PCControlUpdate>* list);
  // Data.Tutorial.SourceTutorialSet.
  virtual ISource* SetTutorialSet(const List<KVNF::TutorialDisplay>* list);
  // Data.PrivateLand.SourcePrivateLandInformation: the full private-land
  // state of the relay start, or the control updates of a channel update
  // push (only those that carry a private-stage change count; the source
  // is marked updated when at least one does, with the last one's values).
  virtual ISource* SetPrivateLandInformation(const KVNF::PCControlPrivateStage_State* state);
  virtual ISource* SetPrivateLandInformation(const List<KVNF::PCControlUpdate>* updates);
  // Data.PrivateLand.SourcePrivateLandCapsule: a channel enter's field, one
  // field update (relay start) or the field updates of a channel update
  // push (one entry for each record, marked updated when any was added).
  virtual ISource* SetPrivateLandCapsule(const KVNF::Field& field, bool withObjects);
  virtual ISource* SetPrivateLandCapsuleUpdate(const KVNF::FieldUpdate* update, bool withObjects);
  virtual ISource* SetPrivateLandCapsuleUpdate(const List<KVNF::FieldUpdate>* updates, bool withObjects);
  // Data.Servant.SourceServantList.
  virtual ISource* SetServantList(const List<KVNF::ThumbnailMonster>& list);

  // One update pass over the given sources (absent ones left out), so that
  // a target touched by several is notified once.
  virtual void UpdateSources(std::initializer_list<ISource*> sources);
};
