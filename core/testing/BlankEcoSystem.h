#pragma once

namespace KVNF {
class EcoSystem;
}  // namespace KVNF

namespace core_test {

// A record with no field set, for tests that only pass one on: its source
// holds the channel records' header, which costs a test source seconds.
const KVNF::EcoSystem& BlankEcoSystem();

}  // namespace core_test
