#include "kuv/stitch/regionfill/crossing_order.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kuv::regionfill {

namespace {

constexpr double kSameDistance = 1e-6;

class CrossingSorter {
 public:
  CrossingSorter(const su_CalcList& path, su_CalcList& crossings, bool alwaysDedup) : m_crossings(crossings) {
    for (const su_CalcNode* node = path.head; node; node = node->next) m_vertices.push_back(PointOf(node));
    for (const su_CalcNode* node = crossings.head; node; node = node->next) m_order.push_back(PointOf(node));
    m_removeDoubles = alwaysDedup || m_order.size() % 2 == 1;
  }

  void Sort() {
    std::stable_sort(m_order.begin(), m_order.end(),
                     [](const su_CalcPoint* a, const su_CalcPoint* b) { return a->position < b->position; });
    // Bubble passes order each piece by distance and drop doubles; a removal looks at the same place again.
    const size_t passes = m_order.empty() ? 0 : m_order.size() - 1;
    for (size_t pass = 0; pass < passes; ++pass) {
      for (size_t i = 0; i + 1 < m_order.size();) {
        switch (Compare(*m_order[i], *m_order[i + 1])) {
          case Pair::kDoubled:
            delete m_order[i + 1];
            m_order.erase(m_order.begin() + std::ptrdiff_t(i) + 1);
            break;
          case Pair::kSwap:
            std::swap(m_order[i], m_order[i + 1]);
            ++i;
            break;
          case Pair::kInOrder: ++i; break;
        }
      }
    }
    WriteBack();
  }

 private:
  enum class Pair { kInOrder, kSwap, kDoubled };

  const su_CalcPoint* Vertex(INT index) const {
    return index >= 0 && size_t(index) < m_vertices.size() ? m_vertices[size_t(index)] : nullptr;
  }

  static double Distance(const su_CalcPoint& a, const su_CalcPoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

  Pair Compare(const su_CalcPoint& o, const su_CalcPoint& t) const {
    if (o.position == t.position) {
      const su_CalcPoint* start = Vertex(o.position);
      if (!start) return Pair::kInOrder;
      const double w = Distance(*start, o);
      const double a = Distance(*start, t);
      if (std::fabs(a - w) < kSameDistance && m_removeDoubles) return Pair::kDoubled;
      return a < w ? Pair::kSwap : Pair::kInOrder;
    }
    if (t.position == o.position + 1) {
      const su_CalcPoint* shared = Vertex(t.position);
      if (shared && std::fabs(Distance(*shared, o) - Distance(*shared, t)) < kSameDistance && m_removeDoubles)
        return Pair::kDoubled;
    }
    return Pair::kInOrder;
  }

  // The list's nodes take the sorted points; nodes of deleted crossings go.
  void WriteBack() {
    su_CalcNode* node = m_crossings.head;
    for (su_CalcPoint* point : m_order) {
      node->data = point;
      node = node->next;
    }
    while (node) {
      su_CalcNode* next = node->next;
      CalcListRemoveAt(node, m_crossings);
      node = next;
    }
    m_crossings.indexValid = 0;
  }

  su_CalcList& m_crossings;
  std::vector<const su_CalcPoint*> m_vertices;
  std::vector<su_CalcPoint*> m_order;
  bool m_removeDoubles = false;
};

}  // namespace

void SortPathCrossings(const su_CalcList& path, su_CalcList& crossings) {
  CrossingSorter(path, crossings, false).Sort();
}

void SortPathCrossingsDedup(const su_CalcList& path, su_CalcList& crossings) {
  CrossingSorter(path, crossings, true).Sort();
}

}  // namespace kuv::regionfill
