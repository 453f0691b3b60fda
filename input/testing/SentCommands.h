#pragma once

// Counts what the input tests' player sent to the field: the channel actions
// whose command carries a given id.

class RecordingConnector;

namespace inputtest {

// How many channel actions sent through `port` carry the command `commandId`.
int SentCommandCount(const RecordingConnector& port, int commandId);

}  // namespace inputtest
