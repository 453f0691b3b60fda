/*
 * Hands out protobuf's shared default instance, which lives in static storage, so callers may keep
 * the reference.
 */
#include "core/testing/BlankEcoSystem.h"

#include "net/connector/records/channel.pb.h"

namespace core_test {

const KVNF::EcoSystem& BlankEcoSystem() { return KVNF::EcoSystem::default_instance(); }

}  // namespace core_test
