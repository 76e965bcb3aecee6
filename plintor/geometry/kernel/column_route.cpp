// The default route around a column's zigzag: the lead-in (start point, start cap and travel along the centre
// line to where the zigzag begins), the middle run between two passes and the lead-out (end cap and end
// point), and whether the zigzag must run with its rails exchanged.
#include <algorithm>

#include "plintor/geometry/kernel/region_kernel.h"
#include "plintor/geometry/kernel/route_list.h"

namespace plintor {

namespace {

bool Same(tagPOINT a, tagPOINT b) { return a.x == b.x && a.y == b.y; }

class RouteBuilder {
 public:
  RouteBuilder(CRegionKernel& k, const tagCOLUMN_ROUTE& route)
      : m_k(k), m_r(route), m_n(route.nRungs), m_a(k.m_pStitchA), m_b(k.m_pStitchB), m_step(k.m_runPara.dRunStep) {}

  tagPOINT Centre(int i) const { return CRegionKernel::Lerp(m_a[i], m_b[i], 0.5); }
  // Between the first two rungs, and between the last two.
  tagPOINT C0() const {
    return CRegionKernel::Lerp(CRegionKernel::Lerp(m_a[0], m_a[1], 0.5), CRegionKernel::Lerp(m_b[0], m_b[1], 0.5), 0.5);
  }
  tagPOINT CE() const {
    return CRegionKernel::Lerp(CRegionKernel::Lerp(m_a[m_n - 2], m_a[m_n - 1], 0.5),
                               CRegionKernel::Lerp(m_b[m_n - 2], m_b[m_n - 1], 0.5), 0.5);
  }

  // The start cap, handing over to the travel: T is where the travel starts, k the rung it starts from.
  void StartCapWithHandOver(RouteList& list, tagPOINT& t, int& k) {
    const tagCAP_PARA& cap = m_k.m_capPara;
    if (cap.nStartKind == 1 && m_n > 1) {
      tagPOINT p1, p2;
      list.Took(m_k.StartCapPointed(m_r, cap, p1, p2, t, 0.5, k, m_r.nEntryRung, m_r.nTurnDir));
      return;
    }
    if (cap.nStartKind != 0) {
      const int appended = m_k.StartCapAcross(m_r, cap);
      list.Took(appended);
      if (appended > 0) list.DropLast();
    }
    k = m_r.nTurnRung;
    if (m_r.nEntryFootAt) {
      const int rung = std::clamp(k, 0, m_n - 1);
      t = CRegionKernel::Midpoint(m_a[rung], m_b[rung]);
    } else {
      t = CRegionKernel::Midpoint(m_r.ptEntryFootA, m_r.ptEntryFootB);
    }
  }

  // T, the centres of rungs k down to 1, C0.
  void TravelToStart(RouteList& list, tagPOINT t, int k) {
    if (k <= 1) return;
    k = std::min(k, m_n - 1);
    RunThrough(list, k + 2, [&](tagPOINT* line) {
      line[0] = t;
      for (int i = k; i >= 1; --i) line[1 + k - i] = Centre(i);
      line[k + 1] = C0();
    });
  }
  // T, the centres of rungs k up to n - 2, CE. A cap that used its fallback hands over before the first rung.
  void TravelToEnd(RouteList& list, tagPOINT t, int k) {
    if (k >= m_n - 2) return;
    k = std::max(k, 0);
    const int centres = m_n - 1 - k;
    RunThrough(list, centres + 2, [&](tagPOINT* line) {
      line[0] = t;
      for (int i = 0; i < centres; ++i) line[1 + i] = Centre(k + i);
      line[centres + 1] = CE();
    });
  }
  // The centres of the exit rung down to 1, then C0.
  void MiddleRunToStart(RouteList& list) {
    const int e = m_r.nExitSecond;
    if (m_n <= 2 || e <= 0) return;
    const int from = std::min(e, m_n - 1);
    RunThrough(list, from + 1, [&](tagPOINT* line) {
      for (int i = from; i >= 1; --i) line[from - i] = Centre(i);
      line[from] = C0();
    });
  }
  // The centres of the exit rung up to n - 2, then CE.
  void MiddleRunToEnd(RouteList& list) {
    const int e = m_r.nExitSecond;
    if (m_n <= 2 || e >= m_n - 1) return;
    const int from = std::max(e, 0);
    const int centres = m_n - 1 - from;
    RunThrough(list, centres + 1, [&](tagPOINT* line) {
      for (int i = 0; i < centres; ++i) line[i] = Centre(from + i);
      line[centres] = CE();
    });
  }

  // The end cap, then the end point unless the end form is 3 or the column ends on it.
  void LeadOutPlain(RouteList& list) {
    const tagCAP_PARA& cap = m_k.m_capPara;
    if (cap.nEndKind != 0) list.Took(m_k.EndCap(m_r, cap));
    if (cap.nEndKind != 3 && !Same(m_r.ptExit, m_b[m_n - 1])) list.Append(m_r.ptExit);
  }
  // F0 first when the rails are exchanged; the end cap without its last point (the pointed one keeps it); the
  // end point always.
  void LeadOutTwoPass(RouteList& list) {
    const tagCAP_PARA& cap = m_k.m_capPara;
    if (m_k.m_bSwapRails) list.Append(m_r.ptExitFootOwn);
    if (cap.nEndKind != 0) {
      const int appended = m_k.EndCap(m_r, cap);
      list.Took(appended);
      if (appended > 0 && cap.nEndKind != 1) list.DropLast();
    }
    list.Append(m_r.ptExit);
  }

  const tagPOINT* A() const { return m_a; }
  const tagPOINT* B() const { return m_b; }

 private:
  // Running stitches of the run step along a polyline of `count` points built at the arena top by fill.
  template <class Fill>
  void RunThrough(RouteList& list, int count, Fill fill) {
    tagPOINT* line = reinterpret_cast<tagPOINT*>(m_k.AllocTop(static_cast<UINT>(count), sizeof(tagPOINT)));
    fill(line);
    list.Took(m_k.RunAlongPolyline(line, count, m_step, 0));
    m_k.FreeTop(count * static_cast<int>(sizeof(tagPOINT)));
  }

  CRegionKernel& m_k;
  const tagCOLUMN_ROUTE& m_r;
  int m_n;
  const tagPOINT* m_a;
  const tagPOINT* m_b;
  double m_step;
};

}  // namespace

void CRegionKernel::ResetColumnPieces() {
  m_bSwapRails = 0;
  m_nLeadInRung = m_entryExit.nRungs - 1;
  m_nMidRunRung = m_entryExit.nRungs - 1;
  m_bLeadInFlag = 1;
  m_bMidRunFlag = 1;
  m_pLeadIn = m_pMidRun = m_pLeadOut = nullptr;
  m_nLeadIn = m_nMidRun = m_nLeadOut = 0;
  m_nLeadInCode = 0;
  m_nMidRunCode = 3;
}

void CRegionKernel::BuildRouteParts(const tagCOLUMN_ROUTE& route, const tagKERNEL_RUN_PARA& /*run*/) {
  ResetColumnPieces();
  const int n = route.nRungs;
  if (n < 1 || !m_pStitchA || !m_pStitchB) return;
  RouteBuilder rb(*this, route);
  const tagPOINT a0 = rb.A()[0], b0 = rb.B()[0];
  const int startForm = m_capPara.nStartKind;

  RouteList leadIn(*this);
  const auto finishLeadIn = [&] {
    m_pLeadIn = leadIn.Points();
    m_nLeadIn = leadIn.Count();
  };

  if (!route.bSplit) {
    // A plain column: caps only.
    if (startForm == 1 && n > 1) {
      leadIn.Took(StartCapPointedPlain(route, m_capPara));
    } else if (startForm != 0) {
      leadIn.Append(route.ptEntry);
      leadIn.Took(StartCapAcross(route, m_capPara));
    }
    finishLeadIn();
    RouteList leadOut(*this);
    rb.LeadOutPlain(leadOut);
    m_pLeadOut = leadOut.Points();
    m_nLeadOut = leadOut.Count();
    return;
  }

  leadIn.Append(route.ptEntry);
  tagPOINT t{};
  int k = 0;
  rb.StartCapWithHandOver(leadIn, t, k);

  if (route.nExitRung == n - 1) {
    // One pass.
    rb.TravelToStart(leadIn, t, k);
    if (route.nEntryRail == route.nExitRail) {
      m_bSwapRails = 1;
      if (leadIn.EndsNear(b0)) leadIn.DropLast();
    } else if (leadIn.EndsNear(a0)) {
      m_bSwapRails = 1;
    }
    finishLeadIn();
    RouteList leadOut(*this);
    if (m_bSwapRails) leadOut.Append(route.ptExitFootOwn);
    rb.LeadOutPlain(leadOut);
    m_pLeadOut = leadOut.Points();
    m_nLeadOut = leadOut.Count();
    return;
  }

  // Two passes.
  int code = 0;
  if (route.nEntryRung == 0) {
    rb.TravelToStart(leadIn, t, k);
    if (route.nEntryRail == route.nExitRail) {
      if (leadIn.EndsNear(a0) && !Same(leadIn.Last(), a0)) m_bSwapRails = 1;
    } else {
      m_bSwapRails = 1;
      if (leadIn.EndsNear(b0)) leadIn.DropLast();
    }
  } else {
    code = route.bForward == 1 ? 0 : 3;
    m_nLeadInCode = code;
    if (code == 0)
      rb.TravelToStart(leadIn, t, k);
    else
      rb.TravelToEnd(leadIn, t, k);
    if ((code == 0 && route.nExitRail != 0) || (code == 3 && route.nExitRail != 1)) {
      m_bSwapRails = 1;
      if (leadIn.EndsNear(b0)) leadIn.DropLast();
    } else if (leadIn.EndsNear(a0)) {
      m_bSwapRails = 1;
    }
  }
  finishLeadIn();

  // Where the lead-in hands over to the zigzag: the route's lead-in rung with half spacing, else the exit rung.
  const int leadInFlag = code == 0 ? 1 : 0;
  if (m_bHalfSpacing) {
    m_nLeadInRung = route.nExitFirst;
    m_bLeadInFlag = leadInFlag;
  } else {
    m_nLeadInRung = route.nExitSecond;
    m_bLeadInFlag = 1 - leadInFlag;
  }

  RouteList midRun(*this);
  if (route.nEntryRung != 0 && route.bBackward != 0) {
    m_nMidRunCode = 0;
    rb.MiddleRunToStart(midRun);
  } else {
    m_nMidRunCode = 3;
    rb.MiddleRunToEnd(midRun);
  }
  m_nMidRunRung = route.nExitSecond;
  m_bMidRunFlag = m_nMidRunCode == 0 ? 1 : 0;
  m_pMidRun = midRun.Points();
  m_nMidRun = midRun.Count();

  RouteList leadOut(*this);
  rb.LeadOutTwoPass(leadOut);
  m_pLeadOut = leadOut.Points();
  m_nLeadOut = leadOut.Count();
}

}  // namespace plintor
