#pragma once

#include <functional>
#include <string>

#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldSession.h"

namespace google::protobuf { class Message; }

namespace devfield {

class DevFieldWorld;

// One field request as a feature's handler sees it: the request record,
// the session it came on with its character, the world, and the ways to
// answer (through the faults a test set on the request) and to push.
class DevFieldCall {
 public:
  using AnswerFn = std::function<void(google::protobuf::Message& answer)>;

  DevFieldCall(DevFieldWorld& world, DevFieldSession& session, const google::protobuf::Message& request,
               AnswerFn answer);

  template <class T>
  const T& Request() const {
    return static_cast<const T&>(request_);
  }
  const google::protobuf::Message& RequestRecord() const { return request_; }
  const std::string& Name() const;

  DevFieldWorld& World() const { return world_; }
  DevFieldSession& Session() const { return session_; }
  const DevFieldScenario& Scenario() const;
  // The session's character and its state; null before a character select.
  const DevFieldScenario::Character* Character() const;
  DevFieldCharacter* State() const;

  // A feature's part of the state: the character's, kept for the run (and
  // in the state file), or before a character select the session's.
  nlohmann::json& Part(const std::string& feature) const;
  // A feature's part of what the session keeps for its connection alone.
  nlohmann::json& LinkPart(const std::string& feature) const;

  // The scenario's body of the record (see DevFieldWorld::FillFromScenario).
  bool Fill(google::protobuf::Message& record) const;
  // Answers the request, unless a fault says otherwise; the features'
  // parts of the answer are added first (DevFieldRegistry::FillAnswer).
  void Answer(google::protobuf::Message& answer) const;
  // A record to the session, now or after a delay.
  void Push(const google::protobuf::Message& record, int delayMs = 0) const;

 private:
  DevFieldWorld& world_;
  DevFieldSession& session_;
  const google::protobuf::Message& request_;
  AnswerFn answer_;
};

}  // namespace devfield
