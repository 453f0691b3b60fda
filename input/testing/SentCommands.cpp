/*
 * Adds one for each sent command with the id, so repeats count separately and an id never sent
 * gives 0.
 */
#include "input/testing/SentCommands.h"

#include "net/connector/records/shared_commands.pb.h"
#include "services/testing/RecordingConnector.h"

namespace inputtest {

int SentCommandCount(const RecordingConnector& port, int commandId) {
  int n = 0;
  for (const KVNF::Command* command : port.SentCommands()) {
    n += command->id() == commandId ? 1 : 0;
  }
  return n;
}

}  // namespace inputtest
