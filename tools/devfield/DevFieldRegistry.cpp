#include "tools/devfield/DevFieldRegistry.h"

#include <stdexcept>

namespace devfield {

void DevFieldRegistry::Add(const std::string& requestName, Handler handler) {
  if (!handlers_.emplace(requestName, std::move(handler)).second) {
    throw std::logic_error("two handlers of " + requestName);
  }
}

void DevFieldRegistry::AddAction(int commandId, Handler handler) {
  if (!actions_.emplace(commandId, std::move(handler)).second) {
    throw std::logic_error("two handlers of action " + std::to_string(commandId));
  }
}

void DevFieldRegistry::AddState(const std::string& feature, StateCheck check) {
  if (!states_.emplace(feature, std::move(check)).second) {
    throw std::logic_error("two state checks of " + feature);
  }
}

const DevFieldRegistry::Handler* DevFieldRegistry::Find(std::string_view requestName) const {
  auto it = handlers_.find(requestName);
  return it == handlers_.end() ? nullptr : &it->second;
}

const DevFieldRegistry::Handler* DevFieldRegistry::FindAction(int commandId) const {
  auto it = actions_.find(commandId);
  return it == actions_.end() ? nullptr : &it->second;
}

bool DevFieldRegistry::CheckState(const std::string& feature, const nlohmann::json& part, std::string* why) const {
  auto it = states_.find(feature);
  if (it == states_.end()) {
    if (why) *why = "no feature of that name";
    return false;
  }
  return it->second(part, why);
}

}  // namespace devfield
