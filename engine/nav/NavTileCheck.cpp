/*
 * Decides whether a block of bytes may be read as a single Detour tile. Control runs from the
 * header's counts and bounds to the section offsets those counts imply, then to vertices,
 * polygons, detail meshes, tree nodes and off-mesh links. The order matters, since later stages
 * size their loops and pointers by numbers that earlier ones have bounded. The first failed rule
 * puts its message in `error` and ends the check.
 */
#include "engine/nav/NavTileCheck.h"

#include <recastnavigation/DetourNavMesh.h>

#include <cmath>
#include <cstdint>

namespace engine {

namespace {

constexpr int kMaxCount = 1 << 20;

std::int64_t Align4(std::int64_t n) { return (n + 3) & ~std::int64_t{3}; }

bool Finite(const float* v, std::int64_t n) {
  for (std::int64_t i = 0; i < n; ++i)
    if (!std::isfinite(v[i])) return false;
  return true;
}

struct Layout {
  const dtMeshHeader* header = nullptr;
  const float* verts = nullptr;
  const dtPoly* polys = nullptr;
  const dtPolyDetail* detailMeshes = nullptr;
  const float* detailVerts = nullptr;
  const unsigned char* detailTris = nullptr;
  const dtBVNode* bvTree = nullptr;
  const dtOffMeshConnection* offMeshCons = nullptr;
};

// The sections in Detour's order; false when they do not fill `size` bytes.
bool Sections(const unsigned char* data, int size, Layout& l) {
  // The counts must have passed CheckHeader, because a negative one would move the later offsets
  // backwards.
  const dtMeshHeader* h = reinterpret_cast<const dtMeshHeader*>(data);
  const std::int64_t bytes[] = {
      std::int64_t{12} * h->vertCount,
      std::int64_t{sizeof(dtPoly)} * h->polyCount,
      std::int64_t{sizeof(dtLink)} * h->maxLinkCount,
      std::int64_t{sizeof(dtPolyDetail)} * h->detailMeshCount,
      std::int64_t{12} * h->detailVertCount,
      std::int64_t{4} * h->detailTriCount,
      std::int64_t{sizeof(dtBVNode)} * h->bvNodeCount,
      std::int64_t{sizeof(dtOffMeshConnection)} * h->offMeshConCount,
  };
  std::int64_t offsets[8];
  std::int64_t at = Align4(sizeof(dtMeshHeader));
  for (int i = 0; i < 8; ++i) {
    offsets[i] = at;
    at += Align4(bytes[i]);
  }
  // A tile that is too short or has bytes left over is refused here, before `l` is filled.
  // offsets[2], the links, gets no pointer because no check reads them.
  if (at != size) return false;
  l.header = h;
  l.verts = reinterpret_cast<const float*>(data + offsets[0]);
  l.polys = reinterpret_cast<const dtPoly*>(data + offsets[1]);
  l.detailMeshes = reinterpret_cast<const dtPolyDetail*>(data + offsets[3]);
  l.detailVerts = reinterpret_cast<const float*>(data + offsets[4]);
  l.detailTris = data + offsets[5];
  l.bvTree = reinterpret_cast<const dtBVNode*>(data + offsets[6]);
  l.offMeshCons = reinterpret_cast<const dtOffMeshConnection*>(data + offsets[7]);
  return true;
}

bool CheckHeader(const dtMeshHeader& h, std::string& error) {
  if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) return (error = "not a Detour tile"), false;
  if (h.x != 0 || h.y != 0 || h.layer != 0) return (error = "not a single-tile mesh"), false;
  for (int n : {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount, h.detailTriCount,
                h.bvNodeCount, h.offMeshConCount})
    if (n < 0 || n > kMaxCount) return (error = "a count out of range"), false;
  if (h.polyCount == 0) return (error = "no polygons"), false;
  // Ground polygons come first and off-mesh ones last: 40 ground polygons and 3 links need
  // offMeshBase 40 and polyCount 43. CheckPolys tells the two kinds apart by index on this basis.
  if (h.offMeshBase < 0 || h.offMeshBase + h.offMeshConCount != h.polyCount)
    return (error = "off-mesh polygons do not close the polygon list"), false;
  if (h.detailMeshCount != h.offMeshBase) return (error = "detail meshes do not match the polygons"), false;
  // These come before the span test because comparisons with NaN are false and would let it
  // through.
  if (!Finite(h.bmin, 3) || !Finite(h.bmax, 3) || !std::isfinite(h.bvQuantFactor) || h.bvQuantFactor <= 0.0f ||
      !std::isfinite(h.walkableHeight) || !std::isfinite(h.walkableRadius) || !std::isfinite(h.walkableClimb))
    return (error = "bad bounds"), false;
  // Detour quantises query boxes into 16 bits over the tile's bounds.
  for (int i = 0; i < 3; ++i) {
    float span = h.bmax[i] - h.bmin[i];
    // Only the height (axis 1) may be flat. A span of 100 with a factor of 4 gives 400 steps and
    // passes; a factor of 1000 gives 100000 and is refused.
    if (span < 0.0f || (i != 1 && span <= 0.0f) || span * h.bvQuantFactor > 65535.0f)
      return (error = "bad bounds"), false;
  }
  return true;
}

bool CheckPolys(const Layout& l, std::string& error) {
  const dtMeshHeader& h = *l.header;
  for (int i = 0; i < h.polyCount; ++i) {
    const dtPoly& p = l.polys[i];
    bool offMesh = i >= h.offMeshBase;
    if ((p.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) != offMesh) return (error = "a polygon of the wrong type"), false;
    // The upper limit must hold before the loop below, as a polygon's corner and neighbour arrays
    // have room for DT_VERTS_PER_POLYGON entries.
    if (p.vertCount < (offMesh ? 2 : 3) || p.vertCount > DT_VERTS_PER_POLYGON)
      return (error = "a polygon with a bad corner count"), false;
    for (int j = 0; j < p.vertCount; ++j) {
      if (p.verts[j] >= h.vertCount) return (error = "a polygon corner out of range"), false;
      unsigned short nei = p.neis[j];
      // An inner neighbour is stored as its index plus one, with 0 for none, so a value equal to
      // polyCount is still valid.
      if (nei != 0 && !(nei & DT_EXT_LINK) && nei > h.polyCount) return (error = "a neighbour out of range"), false;
    }
  }
  for (int i = 0; i < h.detailMeshCount; ++i) {
    const dtPolyDetail& d = l.detailMeshes[i];
    if (d.triCount == 0) return (error = "a polygon without detail triangles"), false;
    if (std::int64_t{d.vertBase} + d.vertCount > h.detailVertCount ||
        std::int64_t{d.triBase} + d.triCount > h.detailTriCount)
      return (error = "a detail mesh out of range"), false;
    // Triangle corners below the polygon's own corner count name those, and higher ones name
    // detail vertices: 5 corners and 2 detail vertices allow 0 to 6.
    const int corners = l.polys[i].vertCount + d.vertCount;
    // Detour walks the boundary edges of a polygon's detail triangles to
    // place a point outside it, so there must be one.
    constexpr int kAnyBoundaryEdge = DT_DETAIL_EDGE_BOUNDARY | DT_DETAIL_EDGE_BOUNDARY << 2 | DT_DETAIL_EDGE_BOUNDARY << 4;
    bool boundary = false;
    for (int t = 0; t < d.triCount; ++t) {
      const unsigned char* tri = l.detailTris + (std::int64_t{d.triBase} + t) * 4;
      if (tri[0] >= corners || tri[1] >= corners || tri[2] >= corners)
        return (error = "a detail triangle out of range"), false;
      // The fourth byte holds two flag bits for each edge, so the mask is 1 | 4 | 16 = 21.
      boundary |= (tri[3] & kAnyBoundaryEdge) != 0;
    }
    if (!boundary) return (error = "a polygon without a boundary edge"), false;
  }
  return true;
}

bool CheckTreeAndLinks(const Layout& l, std::string& error) {
  const dtMeshHeader& h = *l.header;
  for (int i = 0; i < h.bvNodeCount; ++i) {
    // A negative index is an escape: node 5 holding -3 jumps to 8, which may equal bvNodeCount
    // because that ends the walk.
    int index = l.bvTree[i].i;
    // Leaves name ground polygons; an escape jumps forward within the tree.
    if (index >= 0 ? index >= h.offMeshBase : std::int64_t{i} - index > h.bvNodeCount)
      return (error = "a tree node out of range"), false;
  }
  for (int i = 0; i < h.offMeshConCount; ++i) {
    const dtOffMeshConnection& c = l.offMeshCons[i];
    // Link i must own polygon offMeshBase + i; its six position floats are the two end points.
    if (c.poly != h.offMeshBase + i || !Finite(c.pos, 6) || !std::isfinite(c.rad) || c.rad < 0.0f)
      return (error = "a bad off-mesh link"), false;
  }
  return true;
}

}  // namespace

bool NavTileCheck::Check(const unsigned char* data, int size, std::string& error) {
  // sizeof is cast to int so that a negative size compares as negative and is refused too.
  if (!data || size < static_cast<int>(sizeof(dtMeshHeader))) return (error = "too short for a tile"), false;
  const auto* h = reinterpret_cast<const dtMeshHeader*>(data);
  if (!CheckHeader(*h, error)) return false;
  Layout l;
  if (!Sections(data, size, l)) return (error = "the sections do not fill the tile"), false;
  if (!Finite(l.verts, std::int64_t{3} * h->vertCount) || !Finite(l.detailVerts, std::int64_t{3} * h->detailVertCount))
    return (error = "a vertex is not a number"), false;
  return CheckPolys(l, error) && CheckTreeAndLinks(l, error);
}

}  // namespace engine
