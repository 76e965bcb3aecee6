#include "kuv/stitch/columnengine/underlay_output.h"

#include "kuv/model/globals.h"

namespace kuv::columnengine {

namespace {

constexpr BYTE kUnderlayRunning = 1;

}  // namespace

void AppendUnderlayPiece(const DesignPointList& piece, StitchPointList& out) {
  POSITION at = piece.GetHeadPosition();
  if (at != nullptr && !out.IsEmpty()) piece.GetNext(at);
  while (at != nullptr) {
    const tagsu_dPOINT& p = piece.GetNext(at);
    tagSTITCH_PT s = StitchPointAt(p.x, p.y);
    s.role = kUnderlayRunning;
    out.AddTail(s);
  }
}

void CopyUnderlayStitches(const StitchPointList& stitches, StitchPointList& out) {
  POSITION at = stitches.GetHeadPosition();
  if (at != nullptr && !out.IsEmpty()) stitches.GetNext(at);
  while (at != nullptr) {
    tagSTITCH_PT s = stitches.GetNext(at);
    s.role = kUnderlayRunning;
    if (!g_bMachineImport) s.subCode = 0;
    out.AddTail(s);
  }
}

tagsu_dPOINT PlainPoint(const tagsu_dPOINT& p) {
  tagsu_dPOINT plain;
  plain.x = p.x;
  plain.y = p.y;
  return plain;
}

tagsu_dPOINT Midpoint(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  tagsu_dPOINT m;
  m.x = (a.x + b.x) / 2;
  m.y = (a.y + b.y) / 2;
  return m;
}

}  // namespace kuv::columnengine
