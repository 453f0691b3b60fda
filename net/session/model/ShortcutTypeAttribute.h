#pragma once

namespace Core::Shortcut {

// The optional mark of a node class: the key under which the class is
// registered, taken and pooled instead of its class name.
//
//   class GuardianManagement : public BaseNode<GuardianManagement, GuardianValue> {
//    public:
//     static constexpr ShortcutTypeAttribute ShortcutType{"guardian_management"};
//   };
struct ShortcutTypeAttribute {
  const char* TypeID;
};

}  // namespace Core::Shortcut
