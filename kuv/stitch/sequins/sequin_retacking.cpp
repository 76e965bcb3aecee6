#include "kuv/stitch/sequins/sequin_retacking.h"

#include <utility>
#include <vector>

#include "kuv/stitch/sequins/scheme_codes.h"
#include "kuv/stitch/sequins/sequin_tack_expansion.h"

namespace kuv {

namespace {

bool IsMarkedDrop(const tagSTITCH_PT& s) { return s.sequinNumber != 0 && s.mark == 1 && s.kind == kSequinDropKind; }

// Removes the stitches right after and then right before the drop that carry its number.
void StripNeighbourhood(StitchPointList& stitches, POSITION drop) {
  const WORD number = stitches.GetAt(drop).sequinNumber;
  POSITION after = drop;
  stitches.GetNext(after);
  while (after != nullptr && stitches.GetAt(after).sequinNumber == number) {
    const POSITION gone = after;
    stitches.GetNext(after);
    stitches.RemoveAt(gone);
  }
  POSITION before = drop;
  stitches.GetPrev(before);
  while (before != nullptr && stitches.GetAt(before).sequinNumber == number) {
    const POSITION gone = before;
    stitches.GetPrev(before);
    stitches.RemoveAt(gone);
  }
}

}  // namespace

void RetackMarkedSequins(StitchPointList& stitches, const tagSequinSchemeSet& schemes, tagDocEditState*, INT code,
                         CDrawObject*) {
  if (schemes.m_Schemes.IsEmpty()) return;
  SequinEdgeTables tables;
  BuildSequinEdgeTables(schemes, tables);

  const WORD stored = StoredSchemeCode(code);
  for (POSITION at = stitches.GetHeadPosition(); at != nullptr;) {
    const POSITION current = at;
    tagSTITCH_PT& s = stitches.GetNext(at);
    if (!IsMarkedDrop(s)) continue;
    s.formMask = stored;
    StripNeighbourhood(stitches, current);
  }

  // The expansion runs on a copy; only the neighbourhoods of the marked drops come back.
  StitchPointList work;
  std::vector<std::pair<POSITION, POSITION>> marked;
  for (POSITION at = stitches.GetHeadPosition(); at != nullptr;) {
    const POSITION current = at;
    const tagSTITCH_PT& s = stitches.GetNext(at);
    const POSITION copy = work.AddTail(s);
    if (IsMarkedDrop(s)) marked.emplace_back(current, copy);
  }
  ExpandSequinDrops(work, schemes, tables);

  for (const auto& [drop, copy] : marked) {
    const WORD number = stitches.GetAt(drop).sequinNumber;
    POSITION insertAfter = drop;
    POSITION at = copy;
    work.GetNext(at);
    while (at != nullptr && work.GetAt(at).sequinNumber == number)
      insertAfter = stitches.InsertAfter(insertAfter, work.GetNext(at));
    POSITION insertBefore = drop;
    at = copy;
    work.GetPrev(at);
    while (at != nullptr && work.GetAt(at).sequinNumber == number)
      insertBefore = stitches.InsertBefore(insertBefore, work.GetPrev(at));
  }
}

}  // namespace kuv
