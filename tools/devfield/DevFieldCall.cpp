/*
 * Gives a request handler its view of the world, the session and the request, and carries its
 * answers and pushes back out. Handlers reach kept data through Part or LinkPart and reply through
 * Answer.
 */
#include "tools/devfield/DevFieldCall.h"

#include <google/protobuf/message.h>

#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

DevFieldCall::DevFieldCall(DevFieldWorld& world, DevFieldSession& session, const google::protobuf::Message& request,
                           AnswerFn answer)
    : world_(world), session_(session), request_(request), answer_(std::move(answer)) {}

// The bare message name without its package, the form in which handlers are registered.
const std::string& DevFieldCall::Name() const { return request_.GetDescriptor()->name(); }

const DevFieldScenario& DevFieldCall::Scenario() const { return world_.Scenario(); }

const DevFieldScenario::Character* DevFieldCall::Character() const { return world_.CharacterOf(session_); }

DevFieldCharacter* DevFieldCall::State() const { return world_.StateOf(session_); }

nlohmann::json& DevFieldCall::Part(const std::string& feature) const {
  if (DevFieldCharacter* state = State()) {
    // Marked on every access, reads included, because the caller gets a reference and its writes
    // are not seen here.
    world_.MarkChanged();
    return state->Feature(feature);
  }
  // Without a character state the data lives in the session only.
  nlohmann::json& part = session_.features[feature];
  if (!part.is_object()) part = nlohmann::json::object();
  return part;
}

nlohmann::json& DevFieldCall::LinkPart(const std::string& feature) const {
  nlohmann::json& part = session_.link[feature];
  if (!part.is_object()) part = nlohmann::json::object();
  return part;
}

bool DevFieldCall::Fill(google::protobuf::Message& record) const { return world_.FillFromScenario(record); }

void DevFieldCall::Answer(google::protobuf::Message& answer) const {
  // The registry may complete the answer, so this has to run before it is sent.
  if (const DevFieldRegistry* registry = world_.Registry()) registry->FillAnswer(*this, answer);
  if (answer_) answer_(answer);
}

void DevFieldCall::Push(const google::protobuf::Message& record, int delayMs) const {
  world_.Send(session_.id, record, delayMs);
}

}  // namespace devfield
