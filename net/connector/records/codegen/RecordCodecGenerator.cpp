// Writes the record encoders of RecordGeneratedCodec from the catalogue's
// descriptors, as protoc wrote them into a descriptor set: one source file
// per .proto file, which compiles the file's generated classes and their
// encoders together (so that their headers are read once), a header
// declaring every encoder, and the table of all of them.
//
//   mirel_records_codegen <descriptor set> <output folder>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/descriptor_database.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

// C++ words that protoc's generated accessors avoid by appending "_".
const std::set<std::string> kKeywords = {
    "NULL", "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool",
    "break", "case", "catch", "char", "class", "compl", "const", "constexpr", "const_cast",
    "continue", "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum",
    "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline",
    "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr",
    "operator", "or", "or_eq", "private", "protected", "public", "register", "reinterpret_cast",
    "return", "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct",
    "switch", "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid",
    "typename", "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while",
    "xor", "xor_eq", "char8_t", "char16_t", "char32_t", "concept", "consteval", "constinit",
    "co_await", "co_return", "co_yield", "requires"};

std::string Stem(const FileDescriptor& file) {
  std::string name = file.name();
  name = name.substr(name.rfind('/') + 1);
  return name.substr(0, name.rfind('.'));
}

// The generated class: package as namespace, nested names joined by "_".
std::string ClassName(const Descriptor& type) {
  std::string rest = type.full_name().substr(type.file()->package().size() + 1);
  std::replace(rest.begin(), rest.end(), '.', '_');
  std::string ns = type.file()->package();
  std::string out = "::";
  for (char c : ns) out += c == '.' ? std::string("::") : std::string(1, c);
  return out + "::" + rest;
}

std::string Accessor(const FieldDescriptor& f) {
  std::string name = f.name();
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (kKeywords.count(name) != 0) name += "_";
  return name;
}

std::string FunctionSuffix(const Descriptor& type) {
  std::string s = type.full_name();
  std::replace(s.begin(), s.end(), '.', '_');
  return s;
}

// The member kinds the encoder writes; the catalogue uses no others.
bool Supported(const Descriptor& type, std::string& why) {
  if (type.oneof_decl_count() != 0) why = "a oneof";
  if (type.extension_range_count() != 0) why = "extensions";
  for (int i = 0; i < type.field_count(); ++i) {
    const FieldDescriptor& f = *type.field(i);
    if (f.is_map()) why = "a map";
    if (f.is_packed()) why = "a packed list";
    if (f.type() == FieldDescriptor::TYPE_GROUP) why = "a group";
  }
  return why.empty();
}

void Collect(const Descriptor& type, std::vector<const Descriptor*>& out) {
  out.push_back(&type);
  for (int i = 0; i < type.nested_type_count(); ++i) Collect(*type.nested_type(i), out);
}

std::vector<const Descriptor*> TypesOf(const FileDescriptor& file) {
  std::vector<const Descriptor*> all;
  for (int i = 0; i < file.message_type_count(); ++i) Collect(*file.message_type(i), all);
  for (const auto* t : all) {
    std::string why;
    if (!Supported(*t, why)) {
      std::cerr << "mirel_records_codegen: " << t->full_name() << " has " << why
                << ", which the record encoder does not write\n";
      std::exit(1);
    }
  }
  return all;
}

const char* WireName(const FieldDescriptor& f) {
  switch (f.type()) {
    case FieldDescriptor::TYPE_INT32: return "Int32";
    case FieldDescriptor::TYPE_INT64: return "Int64";
    case FieldDescriptor::TYPE_UINT32: return "UInt32";
    case FieldDescriptor::TYPE_UINT64: return "UInt64";
    case FieldDescriptor::TYPE_SINT32: return "SInt32";
    case FieldDescriptor::TYPE_SINT64: return "SInt64";
    case FieldDescriptor::TYPE_FIXED32: return "Fixed32";
    case FieldDescriptor::TYPE_FIXED64: return "Fixed64";
    case FieldDescriptor::TYPE_SFIXED32: return "SFixed32";
    case FieldDescriptor::TYPE_SFIXED64: return "SFixed64";
    case FieldDescriptor::TYPE_FLOAT: return "Float";
    case FieldDescriptor::TYPE_DOUBLE: return "Double";
    case FieldDescriptor::TYPE_BOOL: return "Bool";
    case FieldDescriptor::TYPE_STRING: return "String";
    case FieldDescriptor::TYPE_BYTES: return "Bytes";
    case FieldDescriptor::TYPE_ENUM: return "Enum";
    default: return "";
  }
}

// Fixed wire width of a value, or 0 for a varint.
int FixedWidth(const FieldDescriptor& f) {
  switch (f.type()) {
    case FieldDescriptor::TYPE_FIXED32:
    case FieldDescriptor::TYPE_SFIXED32:
    case FieldDescriptor::TYPE_FLOAT: return 4;
    case FieldDescriptor::TYPE_FIXED64:
    case FieldDescriptor::TYPE_SFIXED64:
    case FieldDescriptor::TYPE_DOUBLE: return 8;
    case FieldDescriptor::TYPE_BOOL: return 1;
    default: return 0;
  }
}

std::string DefaultLiteral(const FieldDescriptor& f) {
  char buf[64];
  switch (f.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      std::snprintf(buf, sizeof buf, "std::int32_t{%" PRId32 "}", f.default_value_int32());
      return buf;
    case FieldDescriptor::CPPTYPE_INT64:
      std::snprintf(buf, sizeof buf, "std::int64_t{INT64_C(%" PRId64 ")}", f.default_value_int64());
      return buf;
    case FieldDescriptor::CPPTYPE_UINT32:
      std::snprintf(buf, sizeof buf, "std::uint32_t{%" PRIu32 "u}", f.default_value_uint32());
      return buf;
    case FieldDescriptor::CPPTYPE_UINT64:
      std::snprintf(buf, sizeof buf, "std::uint64_t{UINT64_C(%" PRIu64 ")}", f.default_value_uint64());
      return buf;
    case FieldDescriptor::CPPTYPE_FLOAT:
      std::snprintf(buf, sizeof buf, "%af", static_cast<double>(f.default_value_float()));
      return buf;
    case FieldDescriptor::CPPTYPE_DOUBLE:
      std::snprintf(buf, sizeof buf, "%a", f.default_value_double());
      return buf;
    case FieldDescriptor::CPPTYPE_BOOL:
      return f.default_value_bool() ? "true" : "false";
    case FieldDescriptor::CPPTYPE_ENUM:
      return std::to_string(f.default_value_enum()->number());
    default:
      return "";
  }
}

std::string CString(const std::string& s) {
  std::string out = "\"";
  char buf[8];
  for (unsigned char c : s) {
    std::snprintf(buf, sizeof buf, "\\x%02x\"\"", c);
    out += buf;
  }
  return out + "\"";
}

// The presence test that must come before comparing a singular member with
// its default. An unset member reads as its default, so "differs from the
// default" already implies "set"; only a NaN default compares unequal to
// itself and needs the test.
std::string PresenceBeforeCompare(const FieldDescriptor& f) {
  const bool nanDefault =
      (f.cpp_type() == FieldDescriptor::CPPTYPE_FLOAT && std::isnan(f.default_value_float())) ||
      (f.cpp_type() == FieldDescriptor::CPPTYPE_DOUBLE && std::isnan(f.default_value_double()));
  return nanDefault ? "m.has_" + Accessor(f) + "() && " : "";
}

// Whether a singular member is written: the record conventions.
std::string WrittenCondition(const FieldDescriptor& f) {
  const std::string a = Accessor(f);
  if (f.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) return "m.has_" + a + "()";
  if (f.is_required()) {
    // A required number always holds a value; a required text only once set.
    return f.cpp_type() == FieldDescriptor::CPPTYPE_STRING ? "m.has_" + a + "()" : "true";
  }
  if (f.type() == FieldDescriptor::TYPE_BYTES) return "m.has_" + a + "()";
  if (f.type() == FieldDescriptor::TYPE_STRING) {
    if (f.default_value_string().empty()) return "!m." + a + "().empty()";
    return "m." + a + "() != " + CString(f.default_value_string());
  }
  if (f.cpp_type() == FieldDescriptor::CPPTYPE_ENUM) {
    return "static_cast<int>(m." + a + "()) != " + DefaultLiteral(f);
  }
  return PresenceBeforeCompare(f) + "m." + a + "() != " + DefaultLiteral(f);
}

std::size_t TagSize(const FieldDescriptor& f) {
  std::uint32_t tag = static_cast<std::uint32_t>(f.number()) << 3;
  std::size_t n = 1;
  while (tag >= 0x80) {
    tag >>= 7;
    ++n;
  }
  return n;
}

std::string ValueSize(const FieldDescriptor& f, const std::string& v) {
  const int width = FixedWidth(f);
  if (width != 0) return std::to_string(width);
  return std::string("WFL::") + WireName(f) + "Size(" + v + ")";
}

void EmitSize(std::ostream& o, const Descriptor& type, const std::vector<const FieldDescriptor*>& fields) {
  o << "std::size_t Size(const " << ClassName(type) << "& m, Sizes& s) {\n";
  o << "  std::size_t n = 0;\n";
  for (const auto* fp : fields) {
    const FieldDescriptor& f = *fp;
    const std::string a = Accessor(f);
    const std::string k = std::to_string(TagSize(f));
    if (f.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
      const std::string body =
          "{ const std::size_t at = s.size(); s.push_back(0); const std::size_t c = Size(%v, s); "
          "s[at] = static_cast<std::uint32_t>(c); n += " + k + " + WFL::LengthDelimitedSize(c); }";
      auto with = [&](const std::string& v) {
        std::string b = body;
        b.replace(b.find("%v"), 2, v);
        return b;
      };
      if (f.is_repeated()) {
        o << "  for (const auto& e : m." << a << "()) " << with("e") << "\n";
      } else {
        o << "  if (" << WrittenCondition(f) << ") " << with("m." + a + "()") << "\n";
      }
      continue;
    }
    if (f.is_repeated()) {
      if (FixedWidth(f) != 0) {
        o << "  n += static_cast<std::size_t>(m." << a << "_size()) * (" << k << " + " << FixedWidth(f) << ");\n";
      } else {
        o << "  for (const auto& v : m." << a << "()) n += " << k << " + " << ValueSize(f, "v") << ";\n";
      }
      continue;
    }
    o << "  if (" << WrittenCondition(f) << ") n += " << k << " + " << ValueSize(f, "m." + a + "()") << ";\n";
  }
  o << "  if (UnknownFieldsOf::Any(m)) n += WF::ComputeUnknownFieldsSize(m.unknown_fields());\n";
  o << "  return n;\n}\n\n";
}

void EmitWrite(std::ostream& o, const Descriptor& type, const std::vector<const FieldDescriptor*>& fields) {
  o << "std::uint8_t* Write(const " << ClassName(type) << "& m, const std::uint32_t*& s, std::uint8_t* p) {\n";
  for (const auto* fp : fields) {
    const FieldDescriptor& f = *fp;
    const std::string a = Accessor(f);
    const std::string num = std::to_string(f.number());
    if (f.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
      auto body = [&](const std::string& v) {
        return "{ p = WFL::WriteTagToArray(" + num +
               ", WFL::WIRETYPE_LENGTH_DELIMITED, p); p = CodedOut::WriteVarint32ToArray(*s++, p); p = Write(" +
               v + ", s, p); }";
      };
      if (f.is_repeated()) {
        o << "  for (const auto& e : m." << a << "()) " << body("e") << "\n";
      } else {
        o << "  if (" << WrittenCondition(f) << ") " << body("m." + a + "()") << "\n";
      }
      continue;
    }
    const std::string write = std::string("WFL::Write") + WireName(f) + "ToArray(" + num + ", ";
    if (f.is_repeated()) {
      o << "  for (const auto& v : m." << a << "()) p = " << write << "v, p);\n";
    } else {
      o << "  if (" << WrittenCondition(f) << ") p = " << write << "m." << a << "(), p);\n";
    }
  }
  o << "  if (UnknownFieldsOf::Any(m)) p = WF::SerializeUnknownFieldsToArray(m.unknown_fields(), p);\n";
  o << "  return p;\n}\n\n";
}

std::vector<const FieldDescriptor*> ByNumber(const Descriptor& type) {
  std::vector<const FieldDescriptor*> fields;
  for (int i = 0; i < type.field_count(); ++i) fields.push_back(type.field(i));
  std::sort(fields.begin(), fields.end(),
            [](const auto* a, const auto* b) { return a->number() < b->number(); });
  return fields;
}

// Writes a file only when its text changed, so that an unchanged catalogue
// rebuilds nothing.
bool WriteIfChanged(const std::string& path, const std::string& text) {
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::stringstream old;
      old << in.rdbuf();
      if (old.str() == text) return true;
    }
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

const char* kPreamble =
    "// Written by the build from the record descriptors; see RecordGeneratedCodec.h.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: mirel_records_codegen <descriptor set> <output folder>\n";
    return 2;
  }
  const std::string dir = argv[2];
  google::protobuf::FileDescriptorSet set;
  {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in || !set.ParseFromIstream(&in)) {
      std::cerr << "mirel_records_codegen: cannot read " << argv[1] << "\n";
      return 1;
    }
  }
  google::protobuf::SimpleDescriptorDatabase database;
  for (const auto& file : set.file()) {
    if (!database.Add(file)) return 1;
  }
  google::protobuf::DescriptorPool pool(&database);
  std::vector<const FileDescriptor*> files;
  for (const auto& file : set.file()) {
    const FileDescriptor* built = pool.FindFileByName(file.name());
    if (built == nullptr) {
      std::cerr << "mirel_records_codegen: cannot build " << file.name() << "\n";
      return 1;
    }
    files.push_back(built);
  }

  std::ostringstream header;
  header << kPreamble << "#pragma once\n\n#include <cstddef>\n#include <cstdint>\n#include <vector>\n\n";
  std::ostringstream decls;
  std::ostringstream table;
  table << kPreamble << "#include \"net/connector/records/RecordGeneratedCodec.h\"\n\n"
        << "#include <google/protobuf/message.h>\n\n#include <span>\n#include <vector>\n\n";
  std::ostringstream entries;

  for (const auto* file : files) {
    const auto types = TypesOf(*file);
    std::ostringstream fwd;
    for (const auto* t : types) {
      const std::string cls = ClassName(*t);
      const auto split = cls.rfind("::");
      header << "namespace " << cls.substr(2, split - 2) << " { class " << cls.substr(split + 2) << "; }\n";
      decls << "std::size_t Size(const " << cls << "& m, Sizes& s);\n"
            << "std::uint8_t* Write(const " << cls << "& m, const std::uint32_t*& s, std::uint8_t* p);\n";
    }

    std::ostringstream src;
    src << kPreamble << "#include \"net/connector/records/codec/RecordCodecFunctions.h\"\n"
        << "#include \"net/connector/records/RecordGeneratedCodec.h\"\n"
        << "#include \"net/connector/records/" << Stem(*file) << ".pb.cc\"\n\n"
        << "#include <google/protobuf/io/coded_stream.h>\n"
        << "#include <google/protobuf/wire_format.h>\n"
        << "#include <google/protobuf/wire_format_lite.h>\n\n"
        << "namespace record_codec {\n\n"
        << "using WFL = ::google::protobuf::internal::WireFormatLite;\n"
        << "using WF = ::google::protobuf::internal::WireFormat;\n"
        << "using CodedOut = ::google::protobuf::io::CodedOutputStream;\n\n"
        << "// Whether a record holds unknown fields, read from its metadata as the\n"
        << "// generated classes do: unknown_fields() alone fetches the shared empty\n"
        << "// set through a call for every record that has none.\n"
        << "struct UnknownFieldsOf : ::google::protobuf::MessageLite {\n"
        << "  static bool Any(const ::google::protobuf::MessageLite& m) {\n"
        << "    return (m.*&UnknownFieldsOf::_internal_metadata_).have_unknown_fields();\n"
        << "  }\n"
        << "};\n\n";
    for (const auto* t : types) {
      const auto fields = ByNumber(*t);
      EmitSize(src, *t, fields);
      EmitWrite(src, *t, fields);
      const std::string cls = ClassName(*t);
      const std::string sfx = FunctionSuffix(*t);
      src << "static std::size_t SizeOf_" << sfx
          << "(const ::google::protobuf::Message& m, Sizes& s) { return Size(static_cast<const " << cls
          << "&>(m), s); }\n"
          << "static std::uint8_t* WriteOf_" << sfx
          << "(const ::google::protobuf::Message& m, const std::uint32_t*& s, std::uint8_t* p) { return Write(static_cast<const "
          << cls << "&>(m), s, p); }\n"
          << "static const ::google::protobuf::Message& PrototypeOf_" << sfx << "() { return " << cls
          << "::default_instance(); }\n\n";
    }
    const std::string stem = Stem(*file);
    src << "extern const RecordGeneratedCodec::Entry kEntries_" << stem << "[];\n"
        << "const RecordGeneratedCodec::Entry kEntries_" << stem << "[] = {\n";
    for (const auto* t : types) {
      const std::string sfx = FunctionSuffix(*t);
      src << "    {&PrototypeOf_" << sfx << ", &SizeOf_" << sfx << ", &WriteOf_" << sfx << "},\n";
    }
    if (types.empty()) src << "    {nullptr, nullptr, nullptr},\n";
    src << "};\nextern const std::size_t kCount_" << stem << ";\nconst std::size_t kCount_" << stem
        << " = " << types.size() << ";\n\n}  // namespace record_codec\n";
    if (!WriteIfChanged(dir + "/" + stem + ".codec.cc", src.str())) return 1;

    table << "namespace record_codec {\nextern const RecordGeneratedCodec::Entry kEntries_" << stem
          << "[];\nextern const std::size_t kCount_" << stem << ";\n}\n";
    entries << "    {record_codec::kEntries_" << stem << ", record_codec::kCount_" << stem << "},\n";
  }

  header << "\nnamespace record_codec {\n\nusing Sizes = std::vector<std::uint32_t>;\n\n"
         << decls.str() << "\n}  // namespace record_codec\n";
  if (!WriteIfChanged(dir + "/RecordCodecFunctions.h", header.str())) return 1;

  table << "\nstd::span<const RecordGeneratedCodec::Entry> RecordGeneratedCodec::All() {\n"
        << "  static const std::vector<Entry> all = [] {\n"
        << "    struct Part { const Entry* entries; std::size_t count; };\n"
        << "    const Part parts[] = {\n" << entries.str() << "    };\n"
        << "    std::vector<Entry> out;\n"
        << "    for (const Part& part : parts) out.insert(out.end(), part.entries, part.entries + part.count);\n"
        << "    return out;\n  }();\n  return all;\n}\n";
  if (!WriteIfChanged(dir + "/record_codec_table.cc", table.str())) return 1;
  return 0;
}
