/*
 * Turns the descriptor of a record type into a plan that says, for each field number, how its wire
 * form is to be treated. A request takes the lock, looks in a cache shared by the process and
 * builds a missing plan together with the plans of all records embedded in it. After new plans
 * have been added, a second pass marks those that reach a required number. Only then is the plan
 * returned, and later lookups by field number read it without the lock.
 */
#include "net/connector/records/RecordEncodingPlan.h"

#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;

// Numbers below this limit index a vector directly; from 1024 on they go to a sorted list, so one
// large field number does not force a huge vector.
constexpr std::uint32_t kDenseLimit = 1024;

// Maps small negative numbers to small varints: 0 gives 0, -1 gives 1, 1 gives 2 and -2 gives 3.
// The left shift is done unsigned, and the right shift spreads the sign over all bits.
std::uint64_t ZigZag(std::int64_t v) {
  return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
}

std::uint8_t WireTypeOf(const FieldDescriptor& f) {
  switch (f.type()) {
    case FieldDescriptor::TYPE_DOUBLE:
    case FieldDescriptor::TYPE_FIXED64:
    case FieldDescriptor::TYPE_SFIXED64:
      return 1;
    case FieldDescriptor::TYPE_FLOAT:
    case FieldDescriptor::TYPE_FIXED32:
    case FieldDescriptor::TYPE_SFIXED32:
      return 5;
    case FieldDescriptor::TYPE_STRING:
    case FieldDescriptor::TYPE_BYTES:
    case FieldDescriptor::TYPE_MESSAGE:
      return 2;
    case FieldDescriptor::TYPE_GROUP:
      return 3;
    // The remaining types, including booleans and enums, are varints.
    default:
      return 0;
  }
}

// The wire bits of a number's default: varint form, or the raw bits of a
// fixed-width value.
std::uint64_t DefaultBits(const FieldDescriptor& f) {
  switch (f.type()) {
    case FieldDescriptor::TYPE_INT32:
    case FieldDescriptor::TYPE_SFIXED32:
      // A default of -1 shows the difference: the fixed form has the 32 bits FFFFFFFF, while the
      // varint form is sign-extended to 64 bits, as int32 is on the wire.
      return f.type() == FieldDescriptor::TYPE_SFIXED32
                 ? static_cast<std::uint32_t>(f.default_value_int32())
                 : static_cast<std::uint64_t>(static_cast<std::int64_t>(f.default_value_int32()));
    case FieldDescriptor::TYPE_INT64:
    case FieldDescriptor::TYPE_SFIXED64:
      return static_cast<std::uint64_t>(f.default_value_int64());
    case FieldDescriptor::TYPE_SINT32:
      return ZigZag(f.default_value_int32());
    case FieldDescriptor::TYPE_SINT64:
      return ZigZag(f.default_value_int64());
    case FieldDescriptor::TYPE_UINT32:
    case FieldDescriptor::TYPE_FIXED32:
      return f.default_value_uint32();
    case FieldDescriptor::TYPE_UINT64:
    case FieldDescriptor::TYPE_FIXED64:
      return f.default_value_uint64();
    case FieldDescriptor::TYPE_BOOL:
      return f.default_value_bool() ? 1 : 0;
    case FieldDescriptor::TYPE_ENUM:
      // Enum numbers are sign-extended to 64 bits just like int32.
      return static_cast<std::uint64_t>(static_cast<std::int64_t>(f.default_value_enum()->number()));
    case FieldDescriptor::TYPE_FLOAT: {
      const float v = f.default_value_float();
      std::uint32_t bits = 0;
      std::memcpy(&bits, &v, sizeof bits);
      return bits;
    }
    case FieldDescriptor::TYPE_DOUBLE: {
      const double v = f.default_value_double();
      std::uint64_t bits = 0;
      std::memcpy(&bits, &v, sizeof bits);
      return bits;
    }
    default:
      return 0;
  }
}

// Asked only for single optional members outside a oneof; Describe has settled the other cases
// before it calls this.
RecordEncodingPlan::Rule DropRuleOf(const FieldDescriptor& f) {
  using Rule = RecordEncodingPlan::Rule;
  switch (f.type()) {
    case FieldDescriptor::TYPE_FLOAT:
    case FieldDescriptor::TYPE_FIXED32:
    case FieldDescriptor::TYPE_SFIXED32:
      return Rule::kDropFixed32;
    case FieldDescriptor::TYPE_DOUBLE:
    case FieldDescriptor::TYPE_FIXED64:
    case FieldDescriptor::TYPE_SFIXED64:
      return Rule::kDropFixed64;
    case FieldDescriptor::TYPE_STRING:
      return Rule::kDropText;
    case FieldDescriptor::TYPE_BYTES:  // a set byte array is written, even when empty
    case FieldDescriptor::TYPE_GROUP:
    case FieldDescriptor::TYPE_MESSAGE:
      return Rule::kKeep;
    default:
      return Rule::kDropVarint;
  }
}

}  // namespace

// Builds and caches the plans. Entries are never removed and each plan has its own heap object, so
// references and sub pointers stay valid while the cache grows. The keys are descriptor addresses,
// so a descriptor must outlive its plan.
class RecordEncodingPlan::Builder {
 public:
  static const RecordEncodingPlan& Get(const Descriptor& type) {
    // The mutex is not recursive: code that runs under it has to call Build for embedded types,
    // never Get or For, which would lock again.
    std::lock_guard<std::mutex> lock(Mutex());
    const std::size_t before = Cache().size();
    const RecordEncodingPlan& plan = Build(type);
    // The marks can change only when plans were added. Plans handed out earlier already had
    // everything they embed in the cache, so this pass does not write to them while other threads
    // read them.
    if (Cache().size() != before) SpreadRequired();
    return plan;
  }

 private:
  static std::mutex& Mutex() {
    static std::mutex m;
    return m;
  }
  static std::unordered_map<const Descriptor*, std::unique_ptr<RecordEncodingPlan>>& Cache() {
    static std::unordered_map<const Descriptor*, std::unique_ptr<RecordEncodingPlan>> cache;
    return cache;
  }

  // Marks every plan that reaches a required number, through any number of
  // embedded records (self-referring types included).
  static void SpreadRequired() {
    // Repeats until a pass changes nothing. If A embeds B and B embeds C with a required number, C
    // is marked first and the mark may need further passes to reach A, depending on the map's
    // order. Marks are never taken back, so the loop ends even when types embed each other.
    for (bool changed = true; changed;) {
      changed = false;
      for (auto& [type, plan] : Cache()) {
        if (plan->requiredBelow_) continue;
        bool below = !plan->required_.empty();
        for (const Field& f : plan->dense_) below = below || (f.sub != nullptr && f.sub->requiredBelow_);
        for (const auto& e : plan->sparse_) below = below || (e.second.sub != nullptr && e.second.sub->requiredBelow_);
        if (below) {
          plan->requiredBelow_ = true;
          changed = true;
        }
      }
    }
  }

  // Called with the lock held. A plan enters the cache before its fields are
  // filled so that self-referring types end.
  static const RecordEncodingPlan& Build(const Descriptor& type) {
    auto& cache = Cache();
    auto it = cache.find(&type);
    // For a type that contains itself this may return a plan that is still being filled. Describe
    // only stores its address, so that does no harm.
    if (it != cache.end()) return *it->second;
    auto owned = std::make_unique<RecordEncodingPlan>();
    RecordEncodingPlan& plan = *owned;
    cache.emplace(&type, std::move(owned));
    plan.type_ = &type;

    std::uint32_t maxDense = 0;
    for (int i = 0; i < type.field_count(); ++i) {
      const auto number = static_cast<std::uint32_t>(type.field(i)->number());
      if (number < kDenseLimit) maxDense = std::max(maxDense, number);
    }
    // Numbers without a declaration keep the undeclared wire type: with fields 1 and 13 there are
    // 14 slots, and 0 and 2 to 12 stay undeclared. A type without small numbers still gets slot 0.
    plan.dense_.resize(maxDense + 1);

    for (int i = 0; i < type.field_count(); ++i) {
      const FieldDescriptor& f = *type.field(i);
      Field field = Describe(f);
      const auto number = static_cast<std::uint32_t>(f.number());
      // Only numbers are added when unset; a required text or embedded record that was never set
      // stays out of the bytes.
      if (f.is_required() && f.cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE &&
          f.cpp_type() != FieldDescriptor::CPPTYPE_STRING) {
        plan.required_.push_back({number, field.wireType, field.defaultBits});
      }
      if (number < kDenseLimit) {
        plan.dense_[number] = std::move(field);
      } else {
        plan.sparse_.emplace_back(number, std::move(field));
      }
    }
    // Fields come in declaration order, which need not follow their numbers, but FindSparse does a
    // binary search.
    std::sort(plan.sparse_.begin(), plan.sparse_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::sort(plan.required_.begin(), plan.required_.end(),
              [](const Required& a, const Required& b) { return a.number < b.number; });
    return plan;
  }

  static Field Describe(const FieldDescriptor& f) {
    Field field;
    // Set before the early returns below, because Build copies the wire type and default of
    // required numbers, which leave with the keep rule.
    field.wireType = WireTypeOf(f);
    field.defaultBits = DefaultBits(f);
    if (f.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
      field.rule = f.type() == FieldDescriptor::TYPE_GROUP ? Rule::kKeep : Rule::kMessage;
      if (field.rule == Rule::kMessage) field.sub = &Build(*f.message_type());
      return field;
    }
    // Lists write every element; required members and members of a oneof
    // are written whenever they hold a value.
    if (f.is_repeated() || f.is_required() || f.real_containing_oneof() != nullptr ||
        !f.has_presence()) {
      return field;
    }
    field.rule = DropRuleOf(f);
    if (f.cpp_type() == FieldDescriptor::CPPTYPE_STRING) field.defaultText = f.default_value_string();
    if (f.type() == FieldDescriptor::TYPE_FLOAT) {
      field.floating = true;
      // Widening a float to double is exact, so one double field serves both types.
      field.defaultNumber = f.default_value_float();
    }
    if (f.type() == FieldDescriptor::TYPE_DOUBLE) {
      field.floating = true;
      field.defaultNumber = f.default_value_double();
    }
    return field;
  }
};

const RecordEncodingPlan& RecordEncodingPlan::For(const Descriptor& type) {
  return Builder::Get(type);
}

const RecordEncodingPlan::Field* RecordEncodingPlan::FindSparse(std::uint32_t number) const {
  if (sparse_.empty()) return nullptr;
  auto it = std::lower_bound(sparse_.begin(), sparse_.end(), number,
                             [](const auto& e, std::uint32_t n) { return e.first < n; });
  // The search stops at the first number not below the wanted one, so equality must be checked:
  // with 2000 and 3000 stored, 2500 lands on 3000 and gives nullptr.
  return it != sparse_.end() && it->first == number ? &it->second : nullptr;
}

bool RecordEncodingPlan::IsExtensionNumber(std::uint32_t number) const {
  return type_->extension_range_count() > 0 && type_->IsExtensionNumber(static_cast<int>(number));
}
