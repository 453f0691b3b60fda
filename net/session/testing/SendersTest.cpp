/*
 * Reads back the newest sent record; a record must have been sent first.
 */
#include "net/session/testing/SendersTest.h"

const google::protobuf::Message& SendersTest::Last() { return *port.sent.back().record; }

std::string SendersTest::LastText() { return Last().GetDescriptor()->name() + " {" + Last().ShortDebugString() + "}"; }
