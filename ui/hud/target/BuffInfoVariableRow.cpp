/*
 * Looks up a field of the buff record by name through protobuf reflection and returns it as a
 * number or as text.
 */
#include "ui/hud/target/BuffInfoVariableRow.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "fmt/format.h"

bool BuffInfoVariableRow::TryGetMemberNumber(std::string_view name, double& out) const {
  const google::protobuf::FieldDescriptor* field =
      KVNF::Buff_Info_Variable::descriptor()->FindFieldByName(std::string(name));
  // Unknown names and repeated fields fail; the single-value getters below must not be used on a
  // repeated field.
  if (!field || field->is_repeated()) return false;
  const google::protobuf::Reflection* reflection = _record.GetReflection();
  using Type = google::protobuf::FieldDescriptor::CppType;
  switch (field->cpp_type()) {
    case Type::CPPTYPE_INT32:
      out = reflection->GetInt32(_record, field);
      return true;
    case Type::CPPTYPE_INT64:
      // A double holds whole numbers exactly only up to 2^53, so larger values may be rounded.
      out = static_cast<double>(reflection->GetInt64(_record, field));
      return true;
    case Type::CPPTYPE_DOUBLE:
      out = reflection->GetDouble(_record, field);
      return true;
    case Type::CPPTYPE_FLOAT:
      out = reflection->GetFloat(_record, field);
      return true;
    case Type::CPPTYPE_BOOL:
      out = reflection->GetBool(_record, field) ? 1.0 : 0.0;
      return true;
    // Strings, enums, messages and unsigned integers end here, and out keeps its former value.
    default:
      return false;
  }
}

// Text exists only for fields that convert to a number, so a bool reads as one or zero, not as a
// word.
bool BuffInfoVariableRow::TryGetMemberText(std::string_view name, std::string& out) const {
  double number = 0.0;
  if (!TryGetMemberNumber(name, number)) return false;
  out = fmt::format("{}", number);
  return true;
}
