#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "net/session/model/DataGroup.h"
#include "net/session/model/DataNode.h"
#include "net/session/model/INode.h"
#include "net/session/model/IValue.h"
#include "net/session/model/ShortcutTypeAttribute.h"
#include "net/session/model/ShortcutValueReader.h"
#include "util/TypeName.h"

namespace Core::Shortcut {

template <class... A>
class BaseNode;

// The runner of shortcut nodes: one component on the persistent object
// "[Singleton]Shortcut", made on first use (never while the application
// quits). It hosts the nodes' routines and pools the nodes per registry key:
// a node is taken (GetNode), filled, executed, and given back to its pool
// when its work ends.
//
// Node kinds form a closed table filled in code, one RegisterNodeType per
// class, under the class's ShortcutType.TypeID when it has one, else its
// class name; a later class with the same key replaces the earlier one. Data
// (a menu entry's key, a node definition) can only pick among these.
//
// On a desktop build that ships them, the node definitions and groups are
// read from "Shortcut/Nodes.json" and "Shortcut/Groups.json" under the root
// path; each definition's parameter object is read by its node kind's own
// parameter class. This platform has no root path: the tables stay empty
// and the by-data operations do nothing. Main thread only.
class Shortcut : public engine::Behaviour {
 public:
  // The runner, made when absent and the application is not quitting.
  static Shortcut* instance();

  // Adds a node kind to the table (also to a runner already made).
  template <class M>
  static void RegisterNodeType() {
    static_assert(std::is_base_of_v<BaseNode<>, M>, "a node kind derives from BaseNode");
    static_assert(std::is_default_constructible_v<M>, "node kinds are made with their default construction");
    AddNodeType(KeyOf<M>(), NodeType{&MakeNode<M>, &ReadValue<M>});
  }

  // The registry key of a node class.
  template <class M>
  static std::string KeyOf() {
    if constexpr (requires { M::ShortcutType.TypeID; }) {
      return std::string(M::ShortcutType.TypeID);
    } else {
      return TypeName<M>::Short();
    }
  }

  // Takes an idle node of that key (made when none is idle) into the key's
  // active list. Null, with the warning "Not Found Shortcut Type Name ::: "
  // and the key, for a key without class; null without a runner.
  static std::shared_ptr<INode> GetNode(std::string_view node_type_name);
  template <class M>
  static std::shared_ptr<M> GetNode() {
    return std::dynamic_pointer_cast<M>(GetNode(KeyOf<M>()));
  }

  // Gives a node back to its key's pool (nothing without a runner, or for a
  // node that is not the runner's or already idle).
  static void PushNode(INode& node);

  // Attaches on_end (when given) and executes the node with no value.
  template <class M>
  static void ExecuteNode(M* node, INode::EndCallback on_end) {
    if (!node || !instance()) return;
    if (on_end) node->SetOnEnd(std::move(on_end));
    node->Execute(nullptr);
  }

  // Runs the first node definition of that key with its parameter object.
  static void ExecuteNodeByData(std::string_view key, INode::EndCallback on_end);
  // Runs the next step of the first group of that key.
  static void ExecuteGroupByData(std::string_view key, std::function<void(const std::string&)> on_group_end);

  static engine::RoutineHandle RoutineStart(engine::Routine routine);
  static void RoutineStop(const engine::RoutineHandle& handle);

  // Writes `data` to `path` as pretty-printed UTF-8 JSON and returns it: the
  // folder is made when missing and a file there is replaced. The tool form
  // of the node and group files; T converts to JSON (a to_json of its own).
  template <class T, class Json = nlohmann::json>
  static T Save(T data, const std::filesystem::path& path) {
    WriteJsonFile(path, Json(data));
    return data;
  }

  // The platform's root path of the node files; none here.
  static void SetRootPath(std::optional<std::filesystem::path> root);
  static const std::optional<std::filesystem::path>& RootPath();

  // Idle and active counts of a key (tests and diagnostics).
  int IdleCount(std::string_view key) const;
  int ActiveCount(std::string_view key) const;
  const std::vector<DataNode>& dataNodes() const { return _dataNodes; }
  const std::vector<DataGroup>& dataGroups() const { return _dataGroups; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  template <class... A>
  friend class BaseNode;

  using NodePtr = std::shared_ptr<BaseNode<>>;
  struct NodeType {
    NodePtr (*make)();
    std::shared_ptr<IValue> (*readValue)(const ShortcutValueReader& reader);
  };

  template <class M>
  static NodePtr MakeNode() {
    return std::make_shared<M>();
  }
  template <class M>
  static std::shared_ptr<IValue> ReadValue(const ShortcutValueReader& reader) {
    using T = typename M::ValueType;
    auto value = std::make_shared<T>();
    if constexpr (requires(T& t) { t.ReadValue(reader); }) value->ReadValue(reader);
    return value;
  }

  static void AddNodeType(const std::string& key, NodeType type);
  static std::unordered_map<std::string, NodeType>& RegisteredTypes();

  // Called by a node that is executed while idle: it leaves its pool, so
  // that nobody takes it while it runs.
  static void MarkActive(BaseNode<>& node);

  std::shared_ptr<INode> Take(std::string_view key);
  void GiveBack(BaseNode<>& node);
  void LoadTables();
  static void WriteJsonFile(const std::filesystem::path& path, const nlohmann::json& value);
  std::vector<DataNode> LoadNodes(const std::filesystem::path& path) const;
  std::vector<DataGroup> LoadGroups(const std::filesystem::path& path) const;

  std::vector<DataGroup> _dataGroups;
  std::vector<DataNode> _dataNodes;
  std::unordered_map<std::string, std::vector<NodePtr>> _nodePool;    // a stack per key
  std::unordered_map<std::string, std::vector<NodePtr>> _nodeActive;  // taken, not yet given back
  std::unordered_map<std::string, NodeType> _nodesType;
};

}  // namespace Core::Shortcut
