#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "util/MathUtilIntersection.h"

// A fixed, fully subdivided quad tree over the ground plane (world X and Z;
// a node's 2D y is world Z). Objects live only in the leaves. A node value
// is a handle: copies share the node's object list and children, so every
// operation acts the same on the root and on any copy of a node.
template <typename T>
class MirelQuadTree {
 public:
  engine::Vector2 min;
  engine::Vector2 max;
  bool isLeap = false;
  std::shared_ptr<std::vector<T>> objects = std::make_shared<std::vector<T>>();
  std::shared_ptr<std::array<MirelQuadTree, 4>> childs;

  MirelQuadTree() = default;
  MirelQuadTree(engine::Vector2 _min, engine::Vector2 _max) : min(_min), max(_max) {}

  // Half-open bounds by X and Z (Y ignored).
  bool InCheck(const engine::Vector3& pos) const {
    return min.x <= pos.x && pos.x < max.x && min.y <= pos.z && pos.z < max.y;
  }
  // The circle around (pos.x, pos.z) meets the closed rectangle.
  bool InCheck(const engine::Vector3& pos, float radius) const {
    return MathUtil::Intersection::Intersects(engine::Vector2(pos.x, pos.z), radius, min, max);
  }
  engine::Vector2 Center() const { return min + (max - min) * 0.5f; }

  // Halves until the node's diagonal is at most leafsize (a positive size).
  static MirelQuadTree BuildQuadTree(engine::Vector2 min, engine::Vector2 max, float leafsize) {
    MirelQuadTree node(min, max);
    float dx = max.x - min.x, dy = max.y - min.y;
    if (leafsize >= std::sqrt(dx * dx + dy * dy)) {
      node.isLeap = true;
      return node;
    }
    engine::Vector2 mid = node.Center();
    node.childs = std::make_shared<std::array<MirelQuadTree, 4>>();
    (*node.childs)[0] = BuildQuadTree(min, mid, leafsize);
    (*node.childs)[1] = BuildQuadTree({mid.x, min.y}, {max.x, mid.y}, leafsize);
    (*node.childs)[2] = BuildQuadTree({min.x, mid.y}, {mid.x, max.y}, leafsize);
    (*node.childs)[3] = BuildQuadTree(mid, max, leafsize);
    return node;
  }

  // Files obj in the leaf holding pos; a position outside the tree (or not a
  // number) is ignored. No duplicate test.
  static void PushObject(MirelQuadTree& node, const T& obj, const engine::Vector3& pos) {
    if (!node.InCheck(pos)) return;
    if (node.isLeap) {
      node.objects->push_back(obj);
      return;
    }
    for (auto& child : *node.childs) PushObject(child, obj, pos);
  }

  static void GetAllLeafNodes(const MirelQuadTree& node, std::vector<MirelQuadTree>& leafs) {
    if (node.isLeap) {
      leafs.push_back(node);
      return;
    }
    for (const auto& child : *node.childs) GetAllLeafNodes(child, leafs);
  }

  static void GetAllNodes(const MirelQuadTree& node, std::vector<T>& actives) {
    if (node.isLeap) {
      actives.insert(actives.end(), node.objects->begin(), node.objects->end());
      return;
    }
    for (const auto& child : *node.childs) GetAllNodes(child, actives);
  }

  static void GetActiveNodes(const engine::Vector3& pos, float radius, const MirelQuadTree& node,
                             std::vector<T>& actives) {
    if (!node.InCheck(pos, radius)) return;
    if (node.isLeap) {
      actives.insert(actives.end(), node.objects->begin(), node.objects->end());
      return;
    }
    for (const auto& child : *node.childs) GetActiveNodes(pos, radius, child, actives);
  }

  static void GetActiveAndRemoveNodes(const engine::Vector3& pos, float radius, MirelQuadTree& node,
                                      std::vector<T>& actives) {
    if (!node.InCheck(pos, radius)) return;
    if (node.isLeap) {
      if (node.objects->empty()) return;
      actives.insert(actives.end(), node.objects->begin(), node.objects->end());
      node.objects->clear();
      return;
    }
    for (auto& child : *node.childs) GetActiveAndRemoveNodes(pos, radius, child, actives);
  }

  static void ClearAllObjects(MirelQuadTree& node) {
    if (node.isLeap) {
      node.objects->clear();
      return;
    }
    for (auto& child : *node.childs) ClearAllObjects(child);
  }

  // One occurrence per leaf, from every leaf that holds it.
  static void RemoveObject(MirelQuadTree& node, const T& nodeObject) {
    if (node.isLeap) {
      auto it = std::find(node.objects->begin(), node.objects->end(), nodeObject);
      if (it != node.objects->end()) node.objects->erase(it);
      return;
    }
    for (auto& child : *node.childs) RemoveObject(child, nodeObject);
  }
};
