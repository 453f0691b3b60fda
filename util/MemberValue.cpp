/*
 * Turns a MemberValue into plain text by visiting the held alternative, and into a type name by
 * its index.
 */
#include "util/MemberValue.h"

#include "util/CompositeFormat.h"

std::string MemberValues::Text(const MemberValue& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(std::int64_t i) const { return std::to_string(i); }
    std::string operator()(double d) const { return CompositeFormat::ToString(d); }
    std::string operator()(const std::string& s) const { return s; }
  };
  return std::visit(Visitor{}, value);
}

const char* MemberValues::TypeName(const MemberValue& value) {
  // Must keep the order of the variant's alternatives: an integer has index 2 and reads "int".
  static const char* names[] = {"none", "bool", "int", "double", "string"};
  return names[value.index()];
}
