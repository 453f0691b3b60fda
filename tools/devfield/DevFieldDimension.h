#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace google::protobuf {
class Message;
}

namespace KVNF {
class PC;
}

namespace devfield {

class DevFieldCall;
class DevFieldCharacter;
class DevFieldRegistry;

// The dimension (server world) a character plays in, kept in its
// "dimension" part ({"key": 2}); until it changes one, the dimension its
// record names. A change moves the character to the channel of the capsule
// it stands in, in the dimension asked: the answer names it, then the
// channel entry of the same capsule at the same place follows, and the
// relay start there names it as the control's selected dimension (and the
// character's record as others see it). Refused, changing nothing: a
// character not in the field (kNotInField), a capsule whose map data does
// not allow a dimension change, a dimension the sample world does not list
// in its "sc_dimension_info_res" answer (kBadDimension), and the
// dimension it already plays in (kSameDimension). The answer echoes the
// dimension asked either way.
class DevFieldDimension {
 public:
  static constexpr const char* kFeature = "dimension";
  static constexpr int kNotInField = 1;
  static constexpr int kBadDimension = 2;
  static constexpr int kSameDimension = 3;

  static void Register(DevFieldRegistry& registry);
  static bool CheckState(const nlohmann::json& part, std::string* why);

 private:
  static void OnChange(DevFieldCall& call);
  static int Refusal(const DevFieldCall& call, int dimension);
  static void OnRelayStart(const DevFieldCall& call, google::protobuf::Message& answer);
  static void OnPlayer(DevFieldCharacter& state, KVNF::PC& record);
  // The dimension the character plays in; `named` when it never changed one.
  static int Current(const DevFieldCharacter& state, int named);
  static bool AllowsChange(const DevFieldCall& call, const std::string& capsule);
  static bool IsListed(const DevFieldCall& call, int dimension);
};

}  // namespace devfield
