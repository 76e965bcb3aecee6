// What the background kinds of a column share: the named points of the column's ends, polylines built at the
// arena top and stitched into the lead-in, the start of the lead-in with its tie-in, and its end (the split
// column's re-plan, or the plain column's lead-out).
#pragma once

#include "plintor/geometry/kernel/region_kernel.h"
#include "plintor/geometry/kernel/route_list.h"

namespace plintor {

// Points of a column given by the rails A, B of n rungs (n >= 2). t measures along the end segments of a rail
// or across a rung from rail A; d is a distance.
class ColumnShape {
 public:
  ColumnShape(const tagPOINT* a, const tagPOINT* b, int n) : m_a(a), m_b(b), m_n(n) {}

  int N() const { return m_n; }
  tagPOINT A(int i) const { return m_a[i]; }
  tagPOINT B(int i) const { return m_b[i]; }
  // On the first segments of the rails, and on the last ones.
  tagPOINT SA(double t) const { return CRegionKernel::Lerp(m_a[0], m_a[1], t); }
  tagPOINT SB(double t) const { return CRegionKernel::Lerp(m_b[0], m_b[1], t); }
  tagPOINT EA(double t) const { return CRegionKernel::Lerp(m_a[m_n - 2], m_a[m_n - 1], t); }
  tagPOINT EB(double t) const { return CRegionKernel::Lerp(m_b[m_n - 2], m_b[m_n - 1], t); }
  // Across the start quarter (t = 0.25 of the first segments) and the end quarter (t = 0.75 of the last ones).
  tagPOINT Start(double u) const { return CRegionKernel::Lerp(SA(0.25), SB(0.25), u); }
  tagPOINT End(double u) const { return CRegionKernel::Lerp(EA(0.75), EB(0.75), u); }
  // Those quarter points moved d toward the other rail, stopped there.
  tagPOINT StartInsetA(double d) const { return Inset(SA(0.25), SB(0.25), d); }
  tagPOINT StartInsetB(double d) const { return Inset(SB(0.25), SA(0.25), d); }
  tagPOINT EndInsetA(double d) const { return Inset(EA(0.75), EB(0.75), d); }
  tagPOINT EndInsetB(double d) const { return Inset(EB(0.75), EA(0.75), d); }
  // Across rung i.
  tagPOINT R(int i, double t) const { return CRegionKernel::Lerp(m_a[i], m_b[i], t); }
  // Rail A's (fromB: rail B's) inset line at rung i: not stopped at the far rail.
  tagPOINT InsetLine(int i, double d, int fromB) const {
    return fromB ? CRegionKernel::StepToward(m_b[i], m_a[i], d, 1) : CRegionKernel::StepToward(m_a[i], m_b[i], d, 1);
  }
  // The point d from p toward q; q when that lies beyond it.
  static tagPOINT Inset(tagPOINT p, tagPOINT q, double d) { return CRegionKernel::StepToward(p, q, d, 0); }

 private:
  const tagPOINT* m_a;
  const tagPOINT* m_b;
  int m_n;
};

// A polyline of at most `capacity` points at the arena top, given back when it goes.
class TopLine {
 public:
  TopLine(CRegionKernel& k, const ColumnShape& shape, int capacity);
  ~TopLine() { m_k.SetTop(m_mark); }
  TopLine(const TopLine&) = delete;
  TopLine& operator=(const TopLine&) = delete;

  TopLine& Add(tagPOINT p);
  // Rungs first to last (down when last < first) at fraction t across.
  TopLine& AddFractions(int first, int last, double t);
  // Rail A's (fromB: rail B's) inset line at d over the rungs first to last.
  TopLine& AddInsets(int first, int last, double d, int fromB);
  const tagPOINT* Points() const { return m_points; }
  int Count() const { return m_count; }

 private:
  CRegionKernel& m_k;
  const ColumnShape& m_shape;
  BYTE* m_mark;
  tagPOINT* m_points;
  int m_capacity;
  int m_count = 0;
};

// Every kind starts with empty pieces and builds nothing for a column of fewer than two rungs.
bool BeginBackground(CRegionKernel& k, const tagCOLUMN_ROUTE& plan);

// The lead-in of one background kind, from the entry point to the end of the background, and the frame around
// it.
class BackgroundBuilder {
 public:
  BackgroundBuilder(CRegionKernel& k, tagCOLUMN_ROUTE& plan, const tagKERNEL_RUN_PARA& background);

  // How a split column's start rung moves on from the plan's turn rung.
  enum class RungMove { kOnWhenForward, kBackWhenBackward };

  // The entry point and the tie-in. A travelling tie-in (start mode 1) walks in at travelFraction and hands
  // over F, its rung h and its two points P1, P2; otherwise a split column starts on the moved turn rung at
  // splitFraction (at that fraction of the entry feet without a tie-in), a plain one at plainStart on rung 1.
  void StartLead(double travelFraction, double splitFraction, tagPOINT plainStart, RungMove move);
  // The entry point and, for a tie-in that does not travel, its lock stitches.
  void StartPlainLead();

  // The run from F along the t line of the rungs from H to the last inner one, then to end.
  void InnerRun(double t, tagPOINT end);
  // Running stitches of the background's step along the polyline, into the lead-in.
  void Stitch(const TopLine& line) { m_lead.Took(m_k.RunAlongPolyline(line.Points(), line.Count(), m_step, 0)); }
  void Append(tagPOINT p) { m_lead.Append(p); }
  void Took(int appended) { m_lead.Took(appended); }
  RouteList& Lead() { return m_lead; }
  TopLine Line() { return TopLine(m_k, m_shape, m_shape.N() + 2); }

  // The upright zigzag between rail B's and rail A's inset lines at inset, from the column's end down to rung 1,
  // each line closed by the two given points (B's first), into the lead-in.
  void UprightFill(double inset, tagPOINT fromB, tagPOINT toB, tagPOINT fromA, tagPOINT toA);
  // The slanted zigzag between the inset lines at inset: from where a 30 degree line meets rail A's near the
  // end to the start, against rail B's from the end to where it meets it near the start; mirrored runs rail A's
  // from near the start to the end and rail B's from the start to near the end.
  void SlantedFill(double inset, bool mirrored);

  // Closes the lead-in and ends the frame: a split column is re-planned at its start (exchanging the rails
  // first when swap is set), a plain one gets its lead-out and m_bSwapRails = swap.
  void Finish(bool swap);

  bool Travelled() const { return m_bTravelled; }
  bool Split() const { return m_plan.bSplit != 0; }
  const ColumnShape& Shape() const { return m_shape; }
  tagPOINT F() const { return m_f; }
  int H() const { return m_h; }
  tagPOINT P1() const { return m_p1; }
  tagPOINT P2() const { return m_p2; }
  double Inset() const { return m_bg.dLength1; }
  double NearDist() const { return m_k.m_dMinLen; }
  const tagCOLUMN_ROUTE& Plan() const { return m_plan; }

 private:
  CRegionKernel& m_k;
  tagCOLUMN_ROUTE& m_plan;
  const tagKERNEL_RUN_PARA& m_bg;
  ColumnShape m_shape;
  double m_step;
  RouteList m_lead;
  tagPOINT m_f{};
  int m_h = 1;
  tagPOINT m_p1{}, m_p2{};
  bool m_bTravelled = false;
};

}  // namespace plintor
