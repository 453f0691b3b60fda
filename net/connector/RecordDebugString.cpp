/*
 * Renders a protobuf message as indented text through reflection, so a new record type needs no
 * code here. Record walks the members, Field decides whether one is left out, masked or printed,
 * and Element formats a single value, calling Record again for a nested message. An empty string
 * from Field means that the member is skipped. Apart from the text being built there is no state;
 * depth is passed down and sets both the tabs and the point where nesting stops.
 */
#include "net/connector/RecordDebugString.h"

#include <cmath>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "net/connector/SecretFieldPolicy.h"
#include "util/StringHelpers.h"

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

constexpr std::size_t kBytesShown = 16;

std::string Indent(int depth) { return std::string(static_cast<std::size_t>(depth), '\t'); }

std::string Join(const std::vector<std::string>& parts, std::string_view sep) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += sep;
    out += parts[i];
  }
  return out;
}

template <typename F>
std::string FloatText(F v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "infinity" : "-infinity";
  return fmt::format("{}", v);
}

// The count is the full size while the hex stops after 16 bytes: 20 bytes show as 20 with 32 hex
// digits and "...", and none as <0 bytes>.
std::string BytesText(const std::string& bytes) {
  std::string hex;
  for (std::size_t i = 0; i < bytes.size() && i < kBytesShown; ++i) {
    // The cast keeps a byte such as 0xff from being formatted as a negative number where char is
    // signed.
    hex += fmt::format("{:02x}", static_cast<unsigned char>(bytes[i]));
  }
  if (bytes.size() > kBytesShown) hex += "...";
  return fmt::format("<{} bytes{}{}>", bytes.size(), bytes.empty() ? "" : ": ", hex);
}

class Renderer {
 public:
  // A record: nothing when its type has no members.
  void Record(const Message& msg, int depth, std::string& sb) const {
    const auto* desc = msg.GetDescriptor();
    if (desc->field_count() == 0) return;
    // Ends the recursion: a record at depth 64 is still printed, one at 65 becomes the marker. A
    // nested record is one level deeper than its parent, a record in a list two.
    if (depth > RecordDebugString::kMaxDepth) {
      sb += Indent(depth) + "{...}";
      return;
    }
    std::vector<std::string> lines;
    for (int i = 0; i < desc->field_count(); ++i) {
      const FieldDescriptor* f = desc->field(i);
      const std::string value = Field(msg, f, depth + 1);
      if (value.empty()) continue;
      // The value comes indented for a line of its own, but its first line follows the name, so
      // that indent is trimmed; later lines keep theirs.
      lines.push_back(fmt::format("{}\"{}\": {}", Indent(depth), f->name(), StringHelpers::TrimStart(value)));
    }
    sb += Indent(depth) + "{\n" + Join(lines, ",\n") + "\n" + Indent(depth) + "}";
  }

 private:
  std::string Field(const Message& msg, const FieldDescriptor* f, int depth) const {
    const Reflection* r = msg.GetReflection();
    const bool secret = SecretFieldPolicy::IsSecret(f->name());
    if (f->is_repeated()) {
      const int n = r->FieldSize(msg, f);
      if (n < 1) return {};
      // One mask stands for the whole list, so not even the number of entries shows.
      if (secret) return Indent(depth) + "\"***\"";
      std::vector<std::string> items;
      items.reserve(static_cast<std::size_t>(n));
      for (int i = 0; i < n; ++i) items.push_back(Element(msg, f, i, depth + 1));
      return Indent(depth) + "[\n" + Join(items, ",\n") + "\n" + Indent(depth) + "]";
    }
    // Members that hold no object (an unset record or byte array, the one
    // required text never set) are left out.
    const auto type = f->cpp_type();
    const bool holdsObject = type == FieldDescriptor::CPPTYPE_MESSAGE || f->type() == FieldDescriptor::TYPE_BYTES ||
                             (type == FieldDescriptor::CPPTYPE_STRING && f->is_required());
    // This comes before masking, so an unset secret record or byte array is left out instead of
    // shown as "***".
    if (holdsObject && !r->HasField(msg, f)) return {};
    if (secret) return Secret(msg, f, depth);
    return Element(msg, f, -1, depth);
  }

  // An empty text shows as "", which tells a reader that there is no value; numbers and records
  // are masked whatever they hold.
  std::string Secret(const Message& msg, const FieldDescriptor* f, int depth) const {
    const Reflection* r = msg.GetReflection();
    if (f->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
      std::string scratch;
      if (r->GetStringReference(msg, f, &scratch).empty()) return Indent(depth) + "\"\"";
    }
    return Indent(depth) + "\"***\"";
  }

  // One value: of a singular member (index -1) or a list element.
  std::string Element(const Message& msg, const FieldDescriptor* f, int index, int depth) const {
    const Reflection* r = msg.GetReflection();
    const bool rep = index >= 0;
    const std::string ind = Indent(depth);
    switch (f->cpp_type()) {
      case FieldDescriptor::CPPTYPE_BOOL:
        return ind + ((rep ? r->GetRepeatedBool(msg, f, index) : r->GetBool(msg, f)) ? "true" : "false");
      case FieldDescriptor::CPPTYPE_INT32:
        return ind + std::to_string(rep ? r->GetRepeatedInt32(msg, f, index) : r->GetInt32(msg, f));
      case FieldDescriptor::CPPTYPE_INT64:
        return ind + std::to_string(rep ? r->GetRepeatedInt64(msg, f, index) : r->GetInt64(msg, f));
      case FieldDescriptor::CPPTYPE_FLOAT:
        return ind + FloatText(rep ? r->GetRepeatedFloat(msg, f, index) : r->GetFloat(msg, f));
      case FieldDescriptor::CPPTYPE_DOUBLE:
        return ind + FloatText(rep ? r->GetRepeatedDouble(msg, f, index) : r->GetDouble(msg, f));
      case FieldDescriptor::CPPTYPE_ENUM:
        return ind + std::to_string(rep ? r->GetRepeatedEnumValue(msg, f, index) : r->GetEnumValue(msg, f));
      case FieldDescriptor::CPPTYPE_UINT32:
      case FieldDescriptor::CPPTYPE_UINT64:
        return {};  // unsigned members are not printed
      case FieldDescriptor::CPPTYPE_STRING: {
        // Reflection may return a reference to scratch instead of the stored string, so scratch
        // has to live as long as s.
        std::string scratch;
        const std::string& s =
            rep ? r->GetRepeatedStringReference(msg, f, index, &scratch) : r->GetStringReference(msg, f, &scratch);
        if (f->type() == FieldDescriptor::TYPE_BYTES) return ind + BytesText(s);
        return ind + "\"" + RecordDebugString::Escape(s) + "\"";
      }
      case FieldDescriptor::CPPTYPE_MESSAGE: {
        std::string sb;
        Record(rep ? r->GetRepeatedMessage(msg, f, index) : r->GetMessage(msg, f), depth, sb);
        return sb;
      }
    }
    return {};
  }
};

}  // namespace

// The backslash is escaped too, so a tab (\t) and a typed backslash followed by t (\\t) stay
// apart. Bytes of multi-byte characters match no case and pass unchanged.
std::string RecordDebugString::Escape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\f': out += "\\f"; break;
      case '\\': case '*': case '+': case '?': case '|': case '{': case '[': case '(': case ')':
      case '^': case '$': case '.': case '#': case ' ':
        out += '\\';
        out += c;
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string& RecordDebugString::DebugStringRecursive(const Message& msg, int depth, std::string& sb) {
  Renderer().Record(msg, depth, sb);
  return sb;
}

std::string RecordDebugString::DebugString(const Message& msg, bool isVisibleClassName) {
  std::string sb;
  // name() is the bare type name without its package.
  if (isVisibleClassName) sb += msg.GetDescriptor()->name() + "\n";
  return DebugStringRecursive(msg, 0, sb);
}
