// The walk over a typed node list (tagCEED_POINT input nodes, the kind byte of each node saying how the curve
// comes to it) that hands each piece to a tracer: straight lines, spline runs, three-point arcs, runs of
// quadratic controls and cubic pieces. A closed list is closed once, by the piece that reaches its first node or
// by a last straight line; when that line ends on the chain's first point again, the tracer takes the repeat back.
//
// The tracer provides Point(x, y) for a one-node list; Line(a, b); Arc(a, b, c); Spline(run, n) and
// ClosedSpline(run, n, first, periodic) for a spline run (the closed one also reaches the first node); Quad(x0, y0,
// x1, y1, x2, y2); Cubic(a, b, c, d); TakeBackLast(); and the hooks Starting() (the first node goes to the chain's next
// index), Mark() (where the next piece starts in its chain), Reached(node) (the chain's last point is that node) and
// Passed(first, last, from) (nodes first..last lie on the chain from index from on).
#pragma once

#include "plintor/base/curvepoint.h"

namespace plintor {

template <class Tracer>
class NodeWalk {
 public:
  // kind names the byte that holds each node's kind (the region kernel and the fill engine keep it apart).
  NodeWalk(Tracer& tracer, const tagCEED_POINT* nodes, int count, bool closed, BYTE tagCEED_POINT::*kind)
      : m_t(tracer), m_nodes(nodes), m_count(count), m_closePending(closed), m_kind(kind) {}

  void Run() {
    if (m_count <= 0) return;
    m_t.Starting();
    if (m_count == 1) {
      m_t.Point(m_nodes[0].x, m_nodes[0].y);
      return;
    }
    const int last = m_count - 1;
    int s = 0;
    while (s < last) {
      switch (Kind(s + 1)) {
        case NODE_SPLINE: s = Spline(s); break;
        case NODE_ARC: s = Arc(s); break;
        case NODE_QUADRATIC: s = Quadratic(s); break;
        case NODE_CUBIC: s = Cubic(s); break;
        default:
          m_t.Line(m_nodes[s], m_nodes[s + 1]);
          m_t.Reached(s + 1);
          ++s;
          break;
      }
    }
    if (m_closePending) {
      const tagCEED_POINT& a = m_nodes[last];
      const tagCEED_POINT& b = m_nodes[0];
      m_t.Line(a, b);
      if (a.x != b.x || a.y != b.y) m_t.TakeBackLast();
    }
  }

 private:
  int Spline(int s) {
    const int last = m_count - 1;
    int g = s + 1;
    while (g < last && Kind(g) == NODE_SPLINE) ++g;
    const int from = m_t.Mark();
    if (m_closePending && g == last && Kind(g) == NODE_SPLINE) {
      m_t.ClosedSpline(m_nodes + s, g - s + 1, m_nodes[0], s == 0);
      m_closePending = false;
      m_t.Passed(s + 1, g, from);
    } else {
      m_t.Spline(m_nodes + s, g - s + 1);
      m_t.Passed(s + 1, g - 1, from);
      m_t.Reached(g);
    }
    return g;
  }

  int Arc(int s) {
    const int last = m_count - 1;
    const int from = m_t.Mark();
    if (s + 1 < last) {
      m_t.Arc(m_nodes[s], m_nodes[s + 1], m_nodes[s + 2]);
      m_t.Passed(s + 1, s + 1, from);
      m_t.Reached(s + 2);
      return s + 2;
    }
    if (m_closePending) {
      m_t.Arc(m_nodes[s], m_nodes[s + 1], m_nodes[0]);
      m_closePending = false;
      m_t.Passed(s + 1, s + 1, from);
    } else {
      m_t.Line(m_nodes[s], m_nodes[s + 1]);
      m_t.Reached(s + 1);
    }
    return s + 1;
  }

  // Runs of quadratic controls: two controls in a row imply the on-curve point halfway between them (integer
  // halves, truncated).
  int Quadratic(int s) {
    const int last = m_count - 1;
    int sx = m_nodes[s].x, sy = m_nodes[s].y;
    int c = s + 1;
    while (c < last && Kind(c) == NODE_QUADRATIC) {
      const int from = m_t.Mark();
      const tagCEED_POINT& control = m_nodes[c];
      const tagCEED_POINT& next = m_nodes[c + 1];
      if (next.*m_kind == NODE_QUADRATIC) {
        const int mx = (control.x + next.x) / 2, my = (control.y + next.y) / 2;
        m_t.Quad(sx, sy, control.x, control.y, mx, my);
        m_t.Passed(c, c, from);
        sx = mx;
        sy = my;
        c += 1;
      } else {
        m_t.Quad(sx, sy, control.x, control.y, next.x, next.y);
        m_t.Passed(c, c, from);
        m_t.Reached(c + 1);
        sx = next.x;
        sy = next.y;
        c += 2;
      }
    }
    if (c == last && Kind(last) == NODE_QUADRATIC) {
      const int from = m_t.Mark();
      const tagCEED_POINT& control = m_nodes[last];
      if (m_closePending) {
        m_t.Quad(sx, sy, control.x, control.y, m_nodes[0].x, m_nodes[0].y);
        m_closePending = false;
        m_t.Passed(last, last, from);
      } else {
        // An open list ending on a control has no end for its last piece: the control is reached straight.
        tagCEED_POINT start = control;
        start.x = sx;
        start.y = sy;
        m_t.Line(start, control);
        m_t.Reached(last);
      }
      return last;
    }
    return c - 1;
  }

  int Cubic(int s) {
    const int last = m_count - 1;
    const int from = m_t.Mark();
    if (s + 3 <= last && Kind(s + 2) == NODE_CUBIC && Kind(s + 3) == NODE_STRAIGHT) {
      m_t.Cubic(m_nodes[s], m_nodes[s + 1], m_nodes[s + 2], m_nodes[s + 3]);
      m_t.Passed(s + 1, s + 2, from);
      m_t.Reached(s + 3);
      return s + 3;
    }
    if (s + 2 == last && Kind(s + 2) == NODE_CUBIC && m_closePending) {
      m_t.Cubic(m_nodes[s], m_nodes[s + 1], m_nodes[s + 2], m_nodes[0]);
      m_closePending = false;
      m_t.Passed(s + 1, s + 2, from);
      return s + 2;
    }
    // An incomplete cubic: straight pieces node by node up to the next straight node.
    int g = s + 1;
    while (g < last && Kind(g) != NODE_STRAIGHT) ++g;
    for (int i = s; i < g; ++i) {
      m_t.Line(m_nodes[i], m_nodes[i + 1]);
      m_t.Reached(i + 1);
    }
    return g;
  }

  BYTE Kind(int i) const { return m_nodes[i].*m_kind; }

  Tracer& m_t;
  const tagCEED_POINT* m_nodes;
  int m_count;
  bool m_closePending;
  BYTE tagCEED_POINT::*m_kind;
};

}  // namespace plintor
