#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "features/tutorials/targets/TutorialRegister.h"

// A value record naming one registration: the component, its tag id, the
// name of its object and a path. Two records are equal when they name the
// same component with the same tag id, name and path; the hash is the
// component's.
class RegisterObject {
 public:
  RegisterObject(TutorialRegister* registration, std::string path);

  bool operator==(const RegisterObject& other) const;
  std::size_t Hash() const;

  TutorialRegister* Register() const { return _register.Get(); }
  const std::string& TagID() const { return _tagID; }
  const std::string& Name() const { return _name; }
  const std::string& Path() const { return _path; }

 private:
  engine::Ref<TutorialRegister> _register;
  std::string _tagID;
  std::string _name;
  std::string _path;
};

template <>
struct std::hash<RegisterObject> {
  std::size_t operator()(const RegisterObject& record) const { return record.Hash(); }
};
