#pragma once

// The commands the actor tests' player sent to the field, read from the
// connector double's channel actions, so that a test needs no channel records.

#include <vector>

class RecordingConnector;
namespace KVNF {
class Command;
}  // namespace KVNF

namespace actortest {

// The command of every channel action sent through `port`, oldest first.
std::vector<const KVNF::Command*> SentCommands(const RecordingConnector& port);

}  // namespace actortest
