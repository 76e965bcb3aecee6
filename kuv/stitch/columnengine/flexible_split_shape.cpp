#include "kuv/stitch/columnengine/flexible_split_shape.h"

#include <array>
#include <vector>

#include "kuv/geometry/curves/bezier_segment_flattening.h"
#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/points/design_distances.h"

namespace kuv::columnengine {

namespace {

constexpr double kShapeFlatness = 0.04;
constexpr double kNeverHalved = 60;
constexpr double kAlwaysHalved = 200;
constexpr double kMostDeviation = 4;
constexpr BYTE kClosedFigure = 1;
// A chain of absurd coordinates would halve for ever; far beyond any real shape the halving stops.
constexpr int kMostHalvings = 65536;

// The figures with usable indexes, as positions in the expanded list.
struct ExpandedFigure {
  POSITION first;
  POSITION last;
  bool closed;
};

void Expand(const DesignPointList& points, const GroupIndexList& figures, DesignPointList& out,
            std::vector<ExpandedFigure>* expanded) {
  out.RemoveAll();
  const INT count = INT(points.GetCount());
  for (const tagGROUP_INDEX& figure : figures) {
    const INT first = SlotToOrdinal(figure.first);
    const INT last = SlotToOrdinal(figure.last);
    if (first < 0 || last < 0 || first >= count || last >= count || last < first) continue;
    POSITION from = points.FindIndex(first);
    POSITION firstOut = nullptr, lastOut = nullptr;
    for (INT i = first; i <= last; ++i) {
      tagsu_dPOINT p = points.GetNext(from);
      p.mark = i == last ? kFigureEnd : 0;
      lastOut = out.AddTail(p);
      if (firstOut == nullptr) firstOut = lastOut;
    }
    if (expanded != nullptr) expanded->push_back({firstOut, lastOut, GroupLowByte(figure) == kClosedFigure});
  }
}

std::array<tagsu_dPOINT, 4> PieceAt(const DesignPointList& list, POSITION pos, POSITION* ends) {
  std::array<tagsu_dPOINT, 4> piece;
  for (int i = 0; i < 4; ++i) {
    ends[i] = pos;
    piece[i] = list.GetNext(pos);
  }
  return piece;
}

// Whether four points start at pos.
bool HasPiece(const DesignPointList& list, POSITION pos) {
  for (int i = 0; i < 4; ++i) {
    if (pos == nullptr) return false;
    list.GetNext(pos);
  }
  return true;
}

}  // namespace

void ExpandShapeFigures(const DesignPointList& points, const GroupIndexList& figures, DesignPointList& out) {
  Expand(points, figures, out, nullptr);
}

POSITION SplitBezierAtHalf(std::span<const tagsu_dPOINT, 4> quadruple, DesignPointList& list, POSITION position) {
  return InsertBezierHalves(quadruple, position, list);
}

double BezierMidDeviation(std::span<const tagsu_dPOINT, 4> q) {
  const double midX = (q[0].x + 3 * q[1].x + 3 * q[2].x + q[3].x) / 8;
  const double midY = (q[0].y + 3 * q[1].y + 3 * q[2].y + q[3].y) / 8;
  return GetDistance((q[0].x + q[3].x) / 2, (q[0].y + q[3].y) / 2, midX, midY);
}

void SubdivideBezierChain(const DesignPointList& chain, DesignPointList& out) {
  out.RemoveAll();
  DesignPointList work;
  for (const tagsu_dPOINT& p : chain) work.AddTail(p);
  int halvings = 0;
  for (POSITION pos = work.GetHeadPosition(); HasPiece(work, pos);) {
    POSITION at[4];
    const std::array<tagsu_dPOINT, 4> piece = PieceAt(work, pos, at);
    const double chord = PointDistance(piece[0], piece[3]);
    if (halvings < kMostHalvings && chord > kNeverHalved &&
        (chord > kAlwaysHalved || BezierMidDeviation(piece) > kMostDeviation)) {
      work.RemoveAt(at[1]);
      work.RemoveAt(at[2]);
      SplitBezierAtHalf(piece, work, pos);
      ++halvings;
    } else {
      pos = at[3];
    }
  }
  // The piece ends, every third point; a trailing pair stays whole.
  const INT_PTR count = work.GetCount();
  INT_PTR i = 0;
  for (const tagsu_dPOINT& p : work) {
    if (i % 3 == 0 || (count % 3 == 2 && i == count - 1)) out.AddTail(p);
    ++i;
  }
}

void FlattenSplitShape(const tagEffectParamBlock& effects, DesignPointList& out) {
  out.RemoveAll();
  const tagTextureEffectParm& split = effects.m_TextureEffect;
  DesignPointList work;
  std::vector<ExpandedFigure> figures;
  Expand(split.m_Points, split.m_Groups, work, &figures);
  for (const ExpandedFigure& figure : figures) {
    if (!figure.closed) continue;
    tagsu_dPOINT closing = work.GetAt(figure.first);
    closing.mark = kFigureEnd;
    closing.kind = kPointLine;
    work.InsertAfter(figure.last, closing);
  }

  DesignPointList piece, flat, thinned;
  for (POSITION pos = work.GetHeadPosition(); pos != nullptr;) {
    const POSITION here = pos;
    tagsu_dPOINT p = work.GetNext(pos);
    if (p.kind == kPointLine) {
      out.AddTail(p);
      continue;
    }
    if (p.kind != kPointBezier && p.kind != kPointBezierInRun) continue;
    if (!HasPiece(work, here)) return;
    POSITION at[4];
    const std::array<tagsu_dPOINT, 4> controls = PieceAt(work, here, at);
    piece.RemoveAll();
    for (const tagsu_dPOINT& c : controls) piece.AddTail(c);
    flat.RemoveAll();
    FlattenBezierSegment(piece, kShapeFlatness, flat);
    SubdivideBezierChain(flat, thinned);
    for (const tagsu_dPOINT& t : thinned) out.AddTail(t);
    pos = at[3];
  }
}

}  // namespace kuv::columnengine
