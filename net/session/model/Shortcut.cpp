/*
 * Keeps shortcut nodes in per-key pools and runs them, either directly or from definitions read
 * out of two JSON files. Node kinds are collected in a static table that exists before any runner;
 * the runner copies it when it awakes and then loads the files with the kinds' own parameter
 * readers. A node moves from the idle pool to the active list when taken and back when its work
 * ends, and the list it is in owns it. Operations that start work create the runner if needed,
 * while those that end or stop work only use one that already exists.
 */
#include "net/session/model/Shortcut.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "net/session/model/BaseNode.h"
#include "util/SingleInstance.h"

namespace Core::Shortcut {

namespace {

constexpr const char* kTag = "Shortcut";
constexpr const char* kPlatformName = "Linux";

// The runner reads this while it awakes, so the root has to be set before the first use of the
// runner; setting it later does not load the tables again.
std::optional<std::filesystem::path>& Root() {
  static std::optional<std::filesystem::path> root;
  return root;
}

bool IsQuitting() { return engine::Engine::IsQuitting(); }

// Creates the folder and an empty list when the file is missing, then reads
// it; none when it cannot be read or parsed.
std::optional<nlohmann::json> LoadArray(const std::filesystem::path& path) {
  if (!engine::Files::Exists(path)) {
    engine::Files::MakeDirs(path.parent_path());
    // No error text is asked for here. If the file still does not exist after this, the check
    // below ends the load; a path that names a folder ends there too.
    engine::Json::WriteFile(path, nlohmann::json::array(), nullptr, 2);
  }
  if (!engine::Files::IsFile(path)) return std::nullopt;
  nlohmann::json doc;
  std::string error;
  if (!engine::Json::ReadFile(path, doc, &error)) {
    engine::Log::Error(kTag, "{} could not be read: {}", path.string(), error);
    return std::nullopt;
  }
  if (!doc.is_array()) {
    // A document that is just null counts as no list but is not logged as an error.
    if (!doc.is_null()) engine::Log::Error(kTag, "{} does not hold a list", path.string());
    return std::nullopt;
  }
  return doc;
}

// A missing member and one of another type both give an empty text, so an odd record does not make
// the whole load throw.
std::string StringMember(const nlohmann::json& record, const char* name) {
  auto it = record.find(name);
  return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// A local static is built on first call, so node kinds can be registered before any runner exists,
// even during static initialization.
std::unordered_map<std::string, Shortcut::NodeType>& Shortcut::RegisteredTypes() {
  static std::unordered_map<std::string, NodeType> types;
  return types;
}

// Writes to both tables because a runner copies the shared one only when it awakes. Definitions it
// has already loaded are not read again: one whose kind was unknown then can now run, but keeps
// its null parameter object.
void Shortcut::AddNodeType(const std::string& key, NodeType type) {
  RegisteredTypes()[key] = type;
  if (Shortcut* runner = SingleInstance<Shortcut>::Get()) runner->_nodesType[key] = type;
}

Shortcut* Shortcut::instance() {
  if (Shortcut* runner = SingleInstance<Shortcut>::Get()) return runner;
  // Checked only after the lookup: while the application quits, an existing runner is still handed
  // out, but none is created.
  if (IsQuitting()) return nullptr;
  engine::SceneObject* object = engine::SceneObject::Create("[Singleton]Shortcut");
  Shortcut* runner = object->AddComponent<Shortcut>();
  engine::Object::DontDestroyOnLoad(object);
  // Awake sets the same pointer; doing it here as well means the runner is registered when this
  // returns, whenever Awake is called.
  SingleInstance<Shortcut>::Set(runner);
  return runner;
}

void Shortcut::Awake() {
  SingleInstance<Shortcut>::Set(this);
  // Has to come before LoadTables: LoadNodes finds each parameter reader in this table, and with
  // an empty one every definition would get a null Value.
  _nodesType = RegisteredTypes();
  LoadTables();
}

void Shortcut::OnDestroy() { SingleInstance<Shortcut>::Release(this); }

void Shortcut::SetRootPath(std::optional<std::filesystem::path> root) { Root() = std::move(root); }

const std::optional<std::filesystem::path>& Shortcut::RootPath() { return Root(); }

void Shortcut::WriteJsonFile(const std::filesystem::path& path, const nlohmann::json& value) {
  // A bare name such as "Nodes.json" has no parent, so there is no folder to make.
  if (path.has_parent_path()) engine::Files::MakeDirs(path.parent_path());
  if (engine::Files::Exists(path)) engine::Files::Delete(path);
  std::string error;
  if (!engine::Json::WriteFile(path, value, &error, 2)) {
    // A failed write is logged and not passed on to the caller, so Save returns its data in either
    // case.
    engine::Log::Error(kTag, "{} could not be written: {}", path.string(), error);
  }
}

void Shortcut::LoadTables() {
  // Emptied before the root check, so without a root path both tables end up empty.
  _dataNodes.clear();
  _dataGroups.clear();
  if (!Root()) {
    engine::Log::Warning(kTag, "Unsupported platform : {}", kPlatformName);
    return;
  }
  const std::filesystem::path folder = *Root() / "Shortcut";
  _dataNodes = LoadNodes(folder / "Nodes.json");
  _dataGroups = LoadGroups(folder / "Groups.json");
}

std::vector<DataNode> Shortcut::LoadNodes(const std::filesystem::path& path) const {
  std::vector<DataNode> nodes;
  const std::optional<nlohmann::json> doc = LoadArray(path);
  if (!doc) return nodes;
  for (const nlohmann::json& record : *doc) {
    if (!record.is_object()) continue;
    DataNode node{StringMember(record, "Key"), StringMember(record, "NodeTypeName"), nullptr};
    auto type = _nodesType.find(node.NodeTypeName);
    auto value = record.find("Value");
    // A definition with an unknown kind or without a parameter object is still kept, with a null
    // Value. The unknown kind comes up only on execution, when Take logs its warning.
    if (type != _nodesType.end() && value != record.end() && value->is_object()) {
      // The reader is given a pointer into doc, which is destroyed when this function returns, so
      // the parameter object must not hold on to it.
      node.Value = type->second.readValue(ShortcutValueReader(&*value));
    }
    nodes.push_back(std::move(node));
  }
  return nodes;
}

std::vector<DataGroup> Shortcut::LoadGroups(const std::filesystem::path& path) const {
  std::vector<DataGroup> groups;
  const std::optional<nlohmann::json> doc = LoadArray(path);
  if (!doc) return groups;
  for (const nlohmann::json& record : *doc) {
    if (!record.is_object()) continue;
    DataGroup group;
    group.Key = StringMember(record, "Key");
    auto steps = record.find("Shortcuts");
    if (steps != record.end() && steps->is_array()) {
      for (const nlohmann::json& step : *steps) {
        // A step keeps only its key; its type name and value stay empty. A group without a
        // "Shortcuts" list is still added, with no steps.
        if (step.is_object()) group.Shortcuts.push_back(DataNode{StringMember(step, "Key"), {}, nullptr});
      }
    }
    groups.push_back(std::move(group));
  }
  return groups;
}

std::shared_ptr<INode> Shortcut::GetNode(std::string_view node_type_name) {
  Shortcut* runner = instance();
  return runner ? runner->Take(node_type_name) : nullptr;
}

std::shared_ptr<INode> Shortcut::Take(std::string_view key) {
  const std::string name(key);
  auto type = _nodesType.find(name);
  if (type == _nodesType.end()) {
    engine::Log::Warning(kTag, "Not Found Shortcut Type Name ::: {}", name);
    return nullptr;
  }
  std::vector<NodePtr>& pool = _nodePool[name];
  // A new node passes through the pool too, so both cases continue alike. The pool works as a
  // stack: the node given back last is taken first.
  if (pool.empty()) pool.push_back(type->second.make());
  NodePtr node = std::move(pool.back());
  pool.pop_back();
  // GiveBack and MarkActive find a node's lists through this key, so it must be set before the
  // node is handed out.
  node->_registryKey = name;
  // The active list shares ownership, so a running node stays alive even if the caller drops its
  // pointer.
  _nodeActive[name].push_back(node);
  return node;
}

void Shortcut::PushNode(INode& node) {
  // Looks for the runner without creating one, so giving a node back during shutdown makes no new
  // object. A node that is not a BaseNode<> is ignored.
  Shortcut* runner = SingleInstance<Shortcut>::Get();
  auto* typed = dynamic_cast<BaseNode<>*>(&node);
  if (runner && typed) runner->GiveBack(*typed);
}

void Shortcut::GiveBack(BaseNode<>& node) {
  auto active = _nodeActive.find(node._registryKey);
  if (active == _nodeActive.end()) return;
  auto it = std::find_if(active->second.begin(), active->second.end(),
                         [&](const NodePtr& n) { return n.get() == &node; });
  if (it == active->second.end()) return;  // not taken: already idle, or not the runner's
  // The pointer is moved out before the erase, so the node keeps an owner on its way from one list
  // to the other.
  NodePtr owned = std::move(*it);
  active->second.erase(it);
  _nodePool[node._registryKey].push_back(std::move(owned));
}

// The reverse of GiveBack, for a node run again by someone who still holds it after it went idle.
// It can be anywhere in the pool, hence the search. A node fresh from Take is not in the pool, and
// nothing happens.
void Shortcut::MarkActive(BaseNode<>& node) {
  Shortcut* runner = SingleInstance<Shortcut>::Get();
  if (!runner) return;
  auto pool = runner->_nodePool.find(node._registryKey);
  if (pool == runner->_nodePool.end()) return;
  auto it = std::find_if(pool->second.begin(), pool->second.end(),
                         [&](const NodePtr& n) { return n.get() == &node; });
  if (it == pool->second.end()) return;
  NodePtr owned = std::move(*it);
  pool->second.erase(it);
  runner->_nodeActive[node._registryKey].push_back(std::move(owned));
}

void Shortcut::ExecuteNodeByData(std::string_view key, INode::EndCallback on_end) {
  Shortcut* runner = instance();
  if (!runner) return;
  auto def = std::find_if(runner->_dataNodes.begin(), runner->_dataNodes.end(),
                          [&](const DataNode& n) { return n.Key == key; });
  if (def == runner->_dataNodes.end()) return;
  // Shares ownership of the parameter object, so it stays alive for the node independently of the
  // definition table.
  std::shared_ptr<IValue> value = def->Value;
  std::shared_ptr<INode> node = runner->Take(def->NodeTypeName);
  if (!node) return;
  // Set before Execute so that the callback is in place even if the node ends within that call.
  // Unlike ExecuteNode, this also passes on an empty callback.
  node->SetOnEnd(std::move(on_end));
  node->Execute(std::move(value));
}

void Shortcut::ExecuteGroupByData(std::string_view key, std::function<void(const std::string&)> on_group_end) {
  Shortcut* runner = instance();
  if (!runner) return;
  auto group = std::find_if(runner->_dataGroups.begin(), runner->_dataGroups.end(),
                            [&](const DataGroup& g) { return g.Key == key; });
  if (group == runner->_dataGroups.end()) return;
  // Works on the stored group, not on a copy, so the progress it keeps carries over to the next
  // call with this key.
  group->SetOnGroupEnd(std::move(on_group_end));
  group->Execute();
}

engine::RoutineHandle Shortcut::RoutineStart(engine::Routine routine) {
  Shortcut* runner = instance();
  // The caller gets an empty handle both when there is no runner and when the routine is not
  // valid.
  if (!runner || !routine.valid()) return {};
  return runner->StartRoutine(std::move(routine));
}

void Shortcut::RoutineStop(const engine::RoutineHandle& handle) {
  if (Shortcut* runner = SingleInstance<Shortcut>::Get()) runner->StopRoutine(handle);
}

// Uses find because [] would add an empty pool for the key; a key never used counts as 0.
int Shortcut::IdleCount(std::string_view key) const {
  auto it = _nodePool.find(std::string(key));
  return it == _nodePool.end() ? 0 : static_cast<int>(it->second.size());
}

int Shortcut::ActiveCount(std::string_view key) const {
  auto it = _nodeActive.find(std::string(key));
  return it == _nodeActive.end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace Core::Shortcut
