// Lock stitches of a fill: the walk records the geometry around the start and the end point once per fill, and
// after the rotation back the stitches of the chosen kinds are put in front of and behind the output.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

namespace {

constexpr int kPointBytes = static_cast<int>(sizeof(tagCEED_POINT));
constexpr int kLockKind = 255;
constexpr double kPi = 3.14159265358979323846;

POINT At(const tagCEED_POINT* border, int index) { return POINT{border[index].x, border[index].y}; }

// Lock points go straight to the bottom of the block, one record at a time.
class LockWriter {
 public:
  explicit LockWriter(CEED& e) : e_(e), first_(reinterpret_cast<tagCEED_POINT*>(e.GetBottom())) {}
  void Add(POINT p) { Add(p.x, p.y); }
  void Add(int x, int y) {
    *reinterpret_cast<tagCEED_POINT*>(e_.AllocBottom(1, kPointBytes)) = CEED::MakeCeedPoint(x, y, kLockKind);
    ++n_;
  }
  tagCEED_POINT* Done(int& n) const {
    n = n_;
    return first_;
  }

 private:
  CEED& e_;
  tagCEED_POINT* first_;
  int n_ = 0;
};

// The lock length, raised to the minimum stitch length (kept raised).
double RaisedLockLength(CEED& e) {
  if (e.m_lock.dLength < e.m_dMinStep) e.m_lock.dLength = e.m_dMinStep;
  return e.m_lock.dLength;
}

// Steps of a run along a row of length rowLength: their number k (0 for a row of 1 or less) and their length s.
void RunSteps(const CEED& e, double rowLength, double len, int& k, double& s) {
  k = 0;
  s = 0;
  if (rowLength <= 1) return;
  k = std::max(1, e.m_lock.nCount);
  s = std::min(len, 0.95 * rowLength / k);
  s = std::max(s, e.m_dMinStep);
}

// A direction inside the smaller angle at P between P->A and P->B, at the fraction f of it.
double DirectionInSmallerAngle(POINT p, POINT a, POINT b, double f) {
  const double g = CEED::AngleAtVertex(a, b, p, true);
  return g < kPi ? CEED::DirectionInAngle(a, b, p, f) : CEED::DirectionInAngle(b, a, p, f);
}

// The record's row of border point i and its neighbours on the adjacent row. towardsB: the adjacent row lies
// towards row B (otherwise towards row A). The near point comes first.
void RowAround(const CEED& e, int unit, int i, int rowAStep, int& nearIdx, int& farIdx, int& nearNext,
               int& farNext) {
  const tagCEED_UNIT& u = e.m_pUnits[unit];
  const int dl = u.iLeftA < u.iLeftB ? 1 : -1, dr = u.iRightA < u.iRightB ? 1 : -1;
  int l = i, r = i;
  e.FindRow(unit, i, l, r);
  int dn = dl, df = dr;
  nearIdx = l;
  farIdx = r;
  if (i == r) {
    nearIdx = r;
    farIdx = l;
    dn = dr;
    df = dl;
  }
  int sign;
  if (nearIdx == u.iLeftA || farIdx == u.iLeftA)
    sign = 1;
  else if (nearIdx == u.iLeftB || farIdx == u.iLeftB)
    sign = -1;
  else
    sign = rowAStep;
  // A unit of one row has no adjacent row inside the border array's ends: its row stands in.
  const auto moved = [&](int index, int step) {
    const int k = index + sign * step;
    return k >= 0 && k < e.m_nBorder ? k : index;
  };
  nearNext = moved(nearIdx, dn);
  farNext = moved(farIdx, df);
}

}  // namespace

void CEED::RecordStartLock(int unit, const tagCEED_ENDS& entry, int flag) {
  if (m_nStartLockPts) return;
  int n = 0, f = 0, nn = 0, fn = 0;
  RowAround(*this, unit, entry.iStartB, flag ? -1 : 1, n, f, nn, fn);
  m_startLockPts[0] = entry.ptStart;
  m_startLockPts[1] = At(m_pBorder, n);
  m_startLockPts[2] = At(m_pBorder, f);
  m_startLockPts[3] = At(m_pBorder, nn);
  m_startLockPts[4] = At(m_pBorder, fn);
  m_nStartLockPts = 1;
}

void CEED::RecordEndLock(int unit, const tagCEED_ENDS& exit, int flag) {
  if (m_bEndLockPts) return;
  int n = 0, f = 0, nn = 0, fn = 0;
  RowAround(*this, unit, exit.iEndB, flag ? 1 : -1, n, f, nn, fn);
  m_ptEndLock = exit.ptEnd;
  m_endLockPts[0] = At(m_pBorder, n);
  m_endLockPts[1] = At(m_pBorder, f);
  m_endLockPts[2] = At(m_pBorder, nn);
  m_endLockPts[3] = At(m_pBorder, fn);
  m_bEndLockPts = 1;
}

void CEED::RotateLockPoints() {
  if (m_nStartLockPts)
    for (POINT& p : m_startLockPts) RotatePoint(p.x, p.y, -m_dAngle);
  if (m_bEndLockPts) {
    RotatePoint(m_ptEndLock.x, m_ptEndLock.y, -m_dAngle);
    for (POINT& p : m_endLockPts) RotatePoint(p.x, p.y, -m_dAngle);
  }
}

tagCEED_START_LOCK CEED::GetLockBlock() const {
  tagCEED_START_LOCK block{m_nStartLockPts, {}};
  std::copy(m_startLockPts, m_startLockPts + 5, block.pts);
  return block;
}

int CEED::AddLockStitches() {
  if (m_nStartLockPts) {
    int n = 0;
    tagCEED_POINT* lock = nullptr;
    if (m_lock.nStartKind == 1)
      lock = StartLockCross(n);
    else if (m_lock.nStartKind == 2)
      lock = StartLockRun(n);
    if (lock && n > 0) {
      // Room for one more copy of the lock points, the output and its lock moved up into it, the lock copied to
      // the front: the extra records go back and the lock precedes the fill.
      AllocBottom(n, kPointBytes);
      std::memmove(m_pOut + n, m_pOut, static_cast<std::size_t>(m_nOutTotal + n) * sizeof(tagCEED_POINT));
      std::memcpy(m_pOut, m_pOut + m_nOutTotal + n, static_cast<std::size_t>(n) * sizeof(tagCEED_POINT));
      FreeBottom(n * kPointBytes);
      m_nOutTotal += n;
    }
  }
  if (m_bEndLockPts) {
    int n = 0;
    if (m_lock.nEndKind == 1)
      EndLockCorner(n);
    else if (m_lock.nEndKind == 2)
      EndLockRun(n);
    else if (m_lock.nEndKind == 3)
      EndLockAcross(n);
    m_nOutTotal += n;
  }
  return m_nOutTotal;
}

tagCEED_POINT* CEED::StartLockCross(int& n) {
  const double len = RaisedLockLength(*this);
  const POINT s = m_startLockPts[0], near = m_startLockPts[1], far = m_startLockPts[2];
  const POINT q = PointAtDistance(near.x, near.y, far.x, far.y, m_nTravelInset + len, false);
  LockWriter w(*this);
  w.Add(s);
  w.Add(q);
  w.Add(q.x, RoundCoord(q.y - len));
  w.Add(q.x, RoundCoord(q.y + len));
  w.Add(RoundCoord(q.x + len), q.y);
  w.Add(RoundCoord(q.x - len), q.y);
  return w.Done(n);
}

tagCEED_POINT* CEED::StartLockRun(int& n) {
  const double len = RaisedLockLength(*this);
  const POINT s = m_startLockPts[0], near = m_startLockPts[1], far = m_startLockPts[2];
  const double rowLength = PointDistance(near.x, near.y, far.x, far.y);
  int k = 0;
  double step = 0;
  RunSteps(*this, rowLength, len, k, step);
  double o = 0;
  if (k > 0) {
    o = (rowLength - k * step) / 2;
    if (o < 0) {
      k = static_cast<int>(rowLength / step);
      o = (rowLength - step * k) / 2;
    }
  }
  LockWriter w(*this);
  w.Add(s);
  if (k <= 0) {
    w.Add(Midpoint(near.x, near.y, far.x, far.y));
    return w.Done(n);
  }
  const double off = std::min(static_cast<double>(m_nTravelInset), o);
  const auto along = [&](int m) { return PointAlong(near.x, near.y, far.x, far.y, (m * step + off) / rowLength); };
  for (int m = 0; m <= k; ++m) w.Add(along(m));
  for (int m = k - 1; m >= 0; --m) w.Add(along(m));
  return w.Done(n);
}

tagCEED_POINT* CEED::EndLockCorner(int& n) {
  const double len = RaisedLockLength(*this);
  const POINT p = m_endLockPts[0], a = m_endLockPts[1], b = m_endLockPts[2];
  const POINT q = PointAtAngle(p.x, p.y, DirectionInSmallerAngle(p, a, b, 0.7), len);
  LockWriter w(*this);
  w.Add(p);
  w.Add(q);
  w.Add(p);
  w.Add(m_ptEndLock);
  return w.Done(n);
}

tagCEED_POINT* CEED::EndLockRun(int& n) {
  const double len = RaisedLockLength(*this);
  const POINT p = m_endLockPts[0], a = m_endLockPts[1];
  const double rowLength = PointDistance(p.x, p.y, a.x, a.y);
  int k = 0;
  double step = 0;
  RunSteps(*this, rowLength, len, k, step);
  if (k > 0 && rowLength - k * step < 0) k = static_cast<int>(rowLength / step);
  LockWriter w(*this);
  if (k <= 0) {
    w.Add(Midpoint(p.x, p.y, a.x, a.y));
  } else {
    const auto along = [&](int m) { return PointAlong(p.x, p.y, a.x, a.y, m * step / rowLength); };
    for (int m = 0; m <= k; ++m) w.Add(along(m));
    for (int m = k - 1; m >= 1; --m) w.Add(along(m));
  }
  w.Add(p);
  w.Add(m_ptEndLock);
  return w.Done(n);
}

tagCEED_POINT* CEED::EndLockAcross(int& n) {
  const double len = m_lock.dLength;
  const POINT p = m_endLockPts[0], a = m_endLockPts[1], b = m_endLockPts[2], d = m_endLockPts[3];
  auto* first = AllocBottomOf<tagCEED_POINT>(0);
  int count = 0;
  if (m_lock.nCount > 1) {
    count = EndLockZigzag(p, a, b, d, len, m_lock.nCount);
  } else {
    const POINT r = PointAtAngle(p.x, p.y, DirectionInSmallerAngle(p, a, b, 0.3), len);
    const double t = (AngleBetween(p.x, p.y, a.x, a.y) + AngleBetween(b.x, b.y, d.x, d.y)) / 2;
    const POINT z = PointAtAngle(r.x, r.y, t, 1000);
    double cx = 0, cy = 0;
    int valid = 0;
    const POINT x = IntersectLines(r, z, p, b, cx, cy, valid) == 1 ? POINT{RoundCoord(cx), RoundCoord(cy)}
                                                                   : Midpoint(a.x, a.y, b.x, b.y);
    LockWriter w(*this);
    w.Add(r);
    w.Add(x);
    w.Done(count);
  }
  LockWriter w(*this);
  w.Add(m_ptEndLock);
  n = count + 1;
  return first;
}

int CEED::EndLockZigzag(POINT p, POINT a, POINT b, POINT d, double len, int count) {
  int q = count % 2 != 0 ? (count - 3) / 2 + 2 : (count - 2) / 2 + 2;
  double f = 0;
  bool spaced = false;
  const POINT q1 = PointAlong(b.x, b.y, p.x, p.y, 0.25), q2 = PointAlong(d.x, d.y, a.x, a.y, 0.25);
  const auto same = [](POINT u, POINT v) { return u.x == v.x && u.y == v.y; };
  if (!same(q1, q2) && !same(p, q1) && !same(p, q2)) {
    // The distance u from Q1 towards Q2 at which a stitch from P is h long (the triangle P, Q1, that point).
    const double w = 0.75 * PointDistance(p.x, p.y, b.x, b.y);
    double phi = AngleAtVertex(q2, p, q1, true);
    if (phi >= kPi) phi = AngleAtVertex(q2, p, q1, false);
    const double h = 1.5 * len, beta = -2 * w * std::cos(phi), gamma = w * w - h * h;
    const double disc = beta * beta - 4 * gamma;
    if (disc >= 0) {
      double u = (-beta - std::sqrt(disc)) / 2;
      if (!(u > 0)) u = (std::sqrt(disc) - beta) / 2;
      f = u / PointDistance(q1.x, q1.y, q2.x, q2.y);
      const double steps = 1 / f;
      const int g = steps >= 1 && steps < 2e9 ? static_cast<int>(steps) : 0;
      if (g > 0) {
        q = std::min(q, g);
        spaced = true;
      }
    }
  }
  ++q;
  const auto param = [&](int v) { return spaced ? v * f : static_cast<double>(v) / q; };

  LockWriter w(*this);
  bool toggle = false;
  const auto across = [&] { return toggle ? 0.75 : 0.25; };
  const auto add = [&](double s, double t) { w.Add(QuadPoint(p, a, b, d, s, t)); };
  for (int v = 1; v <= q - 2; ++v) {
    add(across(), param(v));
    toggle = !toggle;
  }
  if (count % 2 != 0) {
    add(across(), param(q - 1));
    add(toggle ? 0.25 : 0.75, param(q - 1));
  } else {
    add(0.5, param(q - 1));
  }
  for (int v = q - 2; v >= 1; --v) {
    add(across(), param(v));
    toggle = !toggle;
  }
  add(0.5, param(0));
  int n = 0;
  w.Done(n);
  return n;
}

}  // namespace plintor
