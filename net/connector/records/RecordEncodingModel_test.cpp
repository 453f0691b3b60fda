// The codec against a plain model of the record conventions, over every
// record type of both protocols: the model normalises a copy through
// reflection (members equal to their default cleared, required numbers set)
// and serialises it; the codec must write exactly those bytes.
#include "net/connector/records/RecordEncoding.h"
#include "net/connector/records/RecordRegistry.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// Tells Normalise whether an optional member may be cleared. Numbers are compared by value, so a
// float of -0 counts as equal to a default of 0.
bool HoldsDefault(const Message& m, const FieldDescriptor& f) {
  const Reflection& r = *m.GetReflection();
  switch (f.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: return r.GetInt32(m, &f) == f.default_value_int32();
    case FieldDescriptor::CPPTYPE_INT64: return r.GetInt64(m, &f) == f.default_value_int64();
    case FieldDescriptor::CPPTYPE_UINT32: return r.GetUInt32(m, &f) == f.default_value_uint32();
    case FieldDescriptor::CPPTYPE_UINT64: return r.GetUInt64(m, &f) == f.default_value_uint64();
    case FieldDescriptor::CPPTYPE_BOOL: return r.GetBool(m, &f) == f.default_value_bool();
    case FieldDescriptor::CPPTYPE_FLOAT: return r.GetFloat(m, &f) == f.default_value_float();
    case FieldDescriptor::CPPTYPE_DOUBLE: return r.GetDouble(m, &f) == f.default_value_double();
    case FieldDescriptor::CPPTYPE_STRING:
      // The type check keeps byte arrays out: they share the string C++ type, but a byte array
      // that is set stays in the record even when empty.
      return f.type() == FieldDescriptor::TYPE_STRING && r.GetString(m, &f) == f.default_value_string();
    default: return false;
  }
}

// Storing the default through reflection also marks the member as present, which is what makes the
// plain serialiser write it. Strings are passed over, so a required text that was never set stays
// unset.
void SetToDefault(Message& m, const FieldDescriptor& f) {
  const Reflection& r = *m.GetReflection();
  switch (f.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: r.SetInt32(&m, &f, f.default_value_int32()); break;
    case FieldDescriptor::CPPTYPE_INT64: r.SetInt64(&m, &f, f.default_value_int64()); break;
    case FieldDescriptor::CPPTYPE_UINT32: r.SetUInt32(&m, &f, f.default_value_uint32()); break;
    case FieldDescriptor::CPPTYPE_UINT64: r.SetUInt64(&m, &f, f.default_value_uint64()); break;
    case FieldDescriptor::CPPTYPE_BOOL: r.SetBool(&m, &f, f.default_value_bool()); break;
    case FieldDescriptor::CPPTYPE_FLOAT: r.SetFloat(&m, &f, f.default_value_float()); break;
    case FieldDescriptor::CPPTYPE_DOUBLE: r.SetDouble(&m, &f, f.default_value_double()); break;
    default: break;
  }
}

// Rewrites the record in place until the plain serialiser gives the expected bytes, so the test
// calls it on a copy. It goes down into embedded records first by type, whether they are required,
// optional or list elements.
void Normalise(Message& m) {
  const Descriptor& d = *m.GetDescriptor();
  const Reflection& r = *m.GetReflection();
  for (int i = 0; i < d.field_count(); ++i) {
    const FieldDescriptor& f = *d.field(i);
    if (f.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
      if (f.is_repeated()) {
        for (int k = 0; k < r.FieldSize(m, &f); ++k) Normalise(*r.MutableRepeatedMessage(&m, &f, k));
      } else if (r.HasField(m, &f)) {
        // Only a record that is present is entered, because MutableMessage would create a missing
        // one. If everything inside is cleared, it stays present and is written with length 0.
        Normalise(*r.MutableMessage(&m, &f));
      }
    } else if (f.is_required()) {
      // An unset required number becomes present with its default. One that already holds a value
      // is left alone, also when that value is the default.
      if (!r.HasField(m, &f) && f.cpp_type() != FieldDescriptor::CPPTYPE_STRING) SetToDefault(m, f);
    } else if (!f.is_repeated() && r.HasField(m, &f) && HoldsDefault(m, f)) {
      r.ClearField(&m, &f);
    }
  }
}

// Fills records of any type with random values through reflection. All choices come from one
// generator, so the content of a record depends on the seed and on every record filled before it;
// a changed order of types or draws gives different records.
class Filler {
 public:
  explicit Filler(std::uint32_t seed) : rng_(seed) {}

  void Fill(Message& m, int depth) {
    const Descriptor& d = *m.GetDescriptor();
    const Reflection& r = *m.GetReflection();
    for (int i = 0; i < d.field_count(); ++i) {
      const FieldDescriptor& f = *d.field(i);
      // About half of the members stay unset, so absent required numbers and absent embedded
      // records come up too.
      if (!Chance(2)) continue;
      if (f.is_repeated()) {
        const int n = Pick(3);
        for (int k = 0; k < n; ++k) Add(m, f, depth);
      } else if (f.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        // The limit ends the recursion for types that contain themselves. The outermost record has
        // depth 0, so records down to depth 3 are filled, and a single embedded record below that
        // is not created.
        if (depth < 3) Fill(*r.MutableMessage(&m, &f), depth + 1);
      } else {
        Set(m, f);
      }
    }
    // About one record in six also gets two undeclared fields, numbered 1000 to 1049 and 2000 to
    // 2049, to check that they come through the codec.
    if (Chance(6)) {
      auto* unknown = r.MutableUnknownFields(&m);
      unknown->AddVarint(1000 + Pick(50), static_cast<std::uint64_t>(Pick(300)));
      unknown->AddLengthDelimited(2000 + Pick(50), "u");
    }
  }

 private:
  bool Chance(int oneIn) { return Pick(oneIn) == 0; }
  // The argument must be above zero, as it is the divisor; the result runs from 0 to n - 1.
  int Pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }
  // Default, zero, small, large, negative.
  std::int64_t Number() {
    switch (Pick(5)) {
      case 0: return 0;
      case 1: return 1;
      case 2: return Pick(300);
      // A 32-bit draw shifted by 20 needs up to 52 bits. Cast to 32 bits, its low 20 bits are
      // zero.
      case 3: return static_cast<std::int64_t>(rng_()) << 20;
      default: return -1 - Pick(3);
    }
  }

  void Set(Message& m, const FieldDescriptor& f) {
    const Reflection& r = *m.GetReflection();
    // One value in four is the member's own default, set explicitly. Random numbers alone would
    // rarely hit a default other than 0, 1 or -1, and this is the case the codec has to drop.
    if (Chance(4)) {
      SetToDefault(m, f);
      // SetToDefault does nothing for strings, so they are set here.
      if (f.cpp_type() == FieldDescriptor::CPPTYPE_STRING) r.SetString(&m, &f, f.default_value_string());
      return;
    }
    const std::int64_t v = Number();
    switch (f.cpp_type()) {
      case FieldDescriptor::CPPTYPE_INT32: r.SetInt32(&m, &f, static_cast<std::int32_t>(v)); break;
      case FieldDescriptor::CPPTYPE_INT64: r.SetInt64(&m, &f, v); break;
      case FieldDescriptor::CPPTYPE_UINT32: r.SetUInt32(&m, &f, static_cast<std::uint32_t>(v)); break;
      case FieldDescriptor::CPPTYPE_UINT64: r.SetUInt64(&m, &f, static_cast<std::uint64_t>(v)); break;
      case FieldDescriptor::CPPTYPE_BOOL: r.SetBool(&m, &f, v & 1); break;
      // Dividing by 4 gives fractions as well as whole numbers: 1 becomes 0.25 and -3 becomes
      // -0.75.
      case FieldDescriptor::CPPTYPE_FLOAT: r.SetFloat(&m, &f, static_cast<float>(v) / 4); break;
      case FieldDescriptor::CPPTYPE_DOUBLE: r.SetDouble(&m, &f, static_cast<double>(v) / 8); break;
      // Lengths go up to 199, so some texts need a length prefix of two bytes, which starts at
      // 128.
      case FieldDescriptor::CPPTYPE_STRING: r.SetString(&m, &f, Chance(2) ? "" : std::string(Pick(200), 's')); break;
      default: break;
    }
  }

  // Appends one element. Zeros and empty texts are wanted here, since list elements must be
  // written whatever they hold.
  void Add(Message& m, const FieldDescriptor& f, int depth) {
    const Reflection& r = *m.GetReflection();
    const std::int64_t v = Number();
    switch (f.cpp_type()) {
      case FieldDescriptor::CPPTYPE_INT32: r.AddInt32(&m, &f, static_cast<std::int32_t>(v)); break;
      case FieldDescriptor::CPPTYPE_INT64: r.AddInt64(&m, &f, v); break;
      case FieldDescriptor::CPPTYPE_UINT32: r.AddUInt32(&m, &f, static_cast<std::uint32_t>(v)); break;
      case FieldDescriptor::CPPTYPE_UINT64: r.AddUInt64(&m, &f, static_cast<std::uint64_t>(v)); break;
      case FieldDescriptor::CPPTYPE_BOOL: r.AddBool(&m, &f, v & 1); break;
      case FieldDescriptor::CPPTYPE_FLOAT: r.AddFloat(&m, &f, static_cast<float>(v)); break;
      case FieldDescriptor::CPPTYPE_DOUBLE: r.AddDouble(&m, &f, static_cast<double>(v)); break;
      case FieldDescriptor::CPPTYPE_STRING: r.AddString(&m, &f, Chance(2) ? "" : "e"); break;
      case FieldDescriptor::CPPTYPE_MESSAGE: {
        Message* element = r.AddMessage(&m, &f);
        // Beyond the depth limit the element is still added but left empty, unlike a single
        // embedded record, which is not created at all.
        if (depth < 3) Fill(*element, depth + 1);
        break;
      }
      default: break;
    }
  }

  std::mt19937 rng_;
};

// Generated classes take the generated encoders; dynamic messages of the
// same types take the generic path. Both must give the model's bytes.
class RecordEncodingModelTest : public ::testing::TestWithParam<bool> {
 protected:
  const Message* PrototypeOf(const Descriptor* type) {
    if (!GetParam()) return google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
    return dynamicFactory_.GetPrototype(type);
  }

 private:
  // Dynamic messages must not outlive their factory. As a fixture member it lasts until after the
  // test body has released its records.
  google::protobuf::DynamicMessageFactory dynamicFactory_;
};

// Each of the two runs starts from the same seed and visits the types in the same order, so both
// paths are given the same values.
TEST_P(RecordEncodingModelTest, EveryRecordTypeEncodesAsTheConventionsSay) {
  Filler filler(20240611);
  for (const char* protocol : {"KVNF", "KVNC"}) {
    for (const Descriptor* type : RecordRegistry::Instance().Records(protocol)) {
      const Message* prototype = PrototypeOf(type);
      for (int round = 0; round < 6; ++round) {
        std::unique_ptr<Message> record(prototype->New());
        filler.Fill(*record, 0);
        // Kept to prove that encoding changes nothing in the source record, such as clearing its
        // defaults or adding its required numbers.
        const std::string before = record->SerializePartialAsString();

        std::unique_ptr<Message> model(record->New());
        model->CopyFrom(*record);
        Normalise(*model);
        const std::string expected = model->SerializePartialAsString();

        const std::string encoded = RecordEncoding::Encode(*record);
        ASSERT_EQ(encoded, expected) << type->full_name() << " round " << round;
        ASSERT_EQ(record->SerializePartialAsString(), before) << "record changed";

        std::unique_ptr<Message> decoded(record->New());
        ASSERT_TRUE(RecordEncoding::Decode(encoded.data(), encoded.size(), *decoded));
        // The decoded record may differ from the source, since dropped defaults come back as unset
        // members. So the second encoding is compared with the first, not the records.
        ASSERT_EQ(RecordEncoding::Encode(*decoded), encoded) << type->full_name();
      }
    }
  }
}

// The parameter false runs the generated classes and true the dynamic messages; the lambda turns
// it into a readable test name.
INSTANTIATE_TEST_SUITE_P(Paths, RecordEncodingModelTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Generic" : "Generated"; });

}  // namespace
