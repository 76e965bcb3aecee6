#include "plintor/geometry/outline/spline_curve.h"

#include <cmath>
#include <vector>

#include "plintor/base/numeric.h"

namespace plintor {

namespace {

bool Negligible(double v) { return 1.0 + std::fabs(v) == 1.0; }

// One coordinate's cubic on a span: c(s) = c0 + m s + a s^2 + b s^3.
struct Cubic {
  double c0, m, a, b;
  double At(double s) const { return c0 + s * (m + s * (a + s * b)); }
};

Cubic SpanCubic(double c0, double c1, double m0, double m1, double h) {
  const double a = 3 * (c1 - c0) / (h * h) - (2 * m0 + m1) / h;
  const double b = (m0 + m1) / (h * h) + 2 * (c0 - c1) / (h * h * h);
  return Cubic{c0, m0, a, b};
}

// Derivatives of the coordinate at every point, chord length as parameter, natural ends; false when singular.
bool SolveDerivatives(const std::vector<double>& c, const std::vector<double>& h, std::vector<double>& m) {
  const int n = static_cast<int>(c.size());
  std::vector<SplineCurve::TriRow> rows(n);
  m.assign(n, 0.0);
  rows[0] = {2.0, 1.0, 0.0};
  m[0] = 3 * (c[1] - c[0]) / h[0];
  for (int k = 1; k <= n - 2; ++k) {
    const double lambda = h[k] / (h[k] + h[k - 1]);
    const double mu = 1 - lambda;
    rows[k - 1].below = lambda;
    rows[k].diag = 2.0;
    rows[k].next = mu;
    m[k] = 3 * (lambda * (c[k] - c[k - 1]) / h[k - 1] + mu * (c[k + 1] - c[k]) / h[k]);
  }
  rows[n - 2].below = 1.0;
  rows[n - 1] = {2.0, 0.0, 0.0};
  m[n - 1] = 3 * (c[n - 1] - c[n - 2]) / h[n - 2];
  return SplineCurve::SolveTridiagonal(rows.data(), n, m.data()) != 0;
}

struct Node {
  double x, y, s;
  int next, prev;
};

}  // namespace

SplineCurve::SplineCurve(CObList* list) : m_pPoints(list ? list : &m_ownPoints), m_bExternal(list ? TRUE : FALSE) {}

SplineCurve::SplineCurve(const POINT* points, int count, double tolerance, CPoint*& out, int& outCount)
    : SplineCurve(nullptr) {
  Flatten(points, count, tolerance);
  outCount = static_cast<int>(m_pPoints->GetCount());
  out = outCount > 0 ? new CPoint[outCount] : nullptr;
  int i = 0;
  for (CObject* object : *m_pPoints) {
    const auto* p = static_cast<const CurvePoint*>(object);
    out[i++] = CPoint(p->x, p->y);
  }
}

SplineCurve::~SplineCurve() {
  if (!m_bExternal) DeleteAllPoints();
}

void SplineCurve::DeleteAllPoints() {
  for (POSITION pos = m_pPoints->GetHeadPosition(); pos;) {
    const POSITION at = pos;
    CObject* object = m_pPoints->GetNext(pos);
    m_pPoints->RemoveAt(at);
    delete object;
  }
}

void SplineCurve::AppendPoint(int x, int y) {
  if (!m_pPoints->IsEmpty()) {
    const auto* tail = static_cast<const CurvePoint*>(m_pPoints->GetTail());
    if (tail->x == x && tail->y == y) return;
  }
  m_pPoints->AddTail(new CurvePoint(x, y));
}

int SplineCurve::RoundHalfAway(double v) { return TruncToInt(v >= 0 ? v + 0.5 : v - 0.5); }

int SplineCurve::SolveTridiagonal(TriRow* rows, int n, double* values) {
  if (n <= 0) return 0;
  for (int j = 0; j + 1 < n; ++j) {
    const double p = rows[j].diag;
    if (Negligible(p)) return 0;
    rows[j].next /= p;
    values[j] /= p;
    rows[j + 1].diag -= rows[j].below * rows[j].next;
    values[j + 1] -= rows[j].below * values[j];
  }
  if (Negligible(rows[n - 1].diag)) return 0;
  values[n - 1] /= rows[n - 1].diag;
  for (int j = n - 2; j >= 0; --j) values[j] -= rows[j].next * values[j + 1];
  return 1;
}

void SplineCurve::Flatten(const POINT* points, int count, double tolerance) {
  std::vector<double> x, y;
  x.reserve(count);
  y.reserve(count);
  for (int i = 0; i < count; ++i) {
    if (!x.empty() && x.back() == points[i].x && y.back() == points[i].y) continue;
    x.push_back(points[i].x);
    y.push_back(points[i].y);
  }
  const int n = static_cast<int>(x.size());
  if (n == 0) return;
  if (n <= 2) {
    for (int i = 0; i < n; ++i) AppendPoint(static_cast<int>(x[i]), static_cast<int>(y[i]));
    return;
  }

  std::vector<double> h(n - 1);
  for (int k = 0; k + 1 < n; ++k) {
    h[k] = std::hypot(x[k + 1] - x[k], y[k + 1] - y[k]);
    if (Negligible(h[k])) return;
  }
  std::vector<double> my, mx;
  if (!SolveDerivatives(y, h, my) || !SolveDerivatives(x, h, mx)) return;

  std::vector<Node> chain;
  chain.reserve(4 * n);
  chain.push_back(Node{x[0], y[0], 0.0, -1, -1});
  const auto insertAfter = [&](int at, Node node) {
    node.prev = at;
    node.next = chain[at].next;
    chain.push_back(node);
    const int id = static_cast<int>(chain.size()) - 1;
    if (node.next >= 0) chain[node.next].prev = id;
    chain[at].next = id;
    return id;
  };

  int last = 0;
  for (int k = 0; k + 1 < n; ++k) {
    const Cubic cx = SpanCubic(x[k], x[k + 1], mx[k], mx[k + 1], h[k]);
    const Cubic cy = SpanCubic(y[k], y[k + 1], my[k], my[k + 1], h[k]);
    chain[last].s = 0.0;
    int a = last;
    int b = insertAfter(last, Node{x[k + 1], y[k + 1], h[k], -1, -1});
    last = b;
    for (;;) {
      const double dx = chain[b].x - chain[a].x;
      const double dy = chain[b].y - chain[a].y;
      const double c1 = cx.m * dy - cy.m * dx;
      const double c2 = 2 * (cx.a * dy - cy.a * dx);
      const double c3 = 3 * (cx.b * dy - cy.b * dx);
      double roots[2];
      int nRoots = 0;
      if (Negligible(c1) && Negligible(c2) && Negligible(c3)) {
        nRoots = 0;
      } else if (Negligible(c3)) {
        if (!Negligible(c2)) roots[nRoots++] = -c1 / c2;
      } else {
        const double d = c2 * c2 - 4 * c3 * c1;
        if (1 + d >= 1) {
          const double r1 = (-c2 + std::sqrt(d)) / (2 * c3);
          const double r2 = (-c2 - std::sqrt(d)) / (2 * c3);
          roots[0] = std::max(r1, r2);
          roots[1] = std::min(r1, r2);
          nRoots = roots[1] != roots[0] ? 2 : 1;
        }
      }
      bool inserted = false;
      for (int r = 0; r < nRoots; ++r) {
        const double s = roots[r];
        if (!(chain[a].s < s && s < chain[b].s)) continue;
        const double px = cx.At(s);
        const double py = cy.At(s);
        // Measured against the chord of this moment: the first insertion shortens it.
        const double ex = chain[b].x - chain[a].x;
        const double ey = chain[b].y - chain[a].y;
        const double len = std::hypot(ex, ey);
        const double distance = 1 + len == 1 ? 0 : std::fabs((px - chain[a].x) * ey - (py - chain[a].y) * ex) / len;
        if (distance < tolerance) continue;
        if ((px == chain[a].x && py == chain[a].y) || (px == chain[b].x && py == chain[b].y)) continue;
        b = insertAfter(a, Node{px, py, s, -1, -1});
        inserted = true;
      }
      if (inserted) continue;
      if (chain[b].next < 0) break;
      a = b;
      b = chain[b].next;
    }
  }
  for (int id = 0; id >= 0; id = chain[id].next) AppendPoint(RoundHalfAway(chain[id].x), RoundHalfAway(chain[id].y));
}

}  // namespace plintor
