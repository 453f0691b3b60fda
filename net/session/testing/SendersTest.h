#pragma once

#include <google/protobuf/message.h>

#include <string>

#include "net/session/testing/SessionTestFixture.h"

// The request senders' tests: the session layer of SessionTestFixture and
// the last record the connector was given, with its text.
class SendersTest : public SessionTestFixture {
 protected:
  const google::protobuf::Message& Last();
  // "record_name {members}" of the last record sent.
  std::string LastText();
};
