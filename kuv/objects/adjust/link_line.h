// The link line: the connecting line object that every line object owns twice, as its entry and its exit link.
// Its operations are the drawing object's; the class gives them bodies of its own.
#pragma once

#include "kuv/geometry/points/stitch_point.h"
#include "kuv/model/drawobject.h"

namespace kuv {

class CLinkLine : public CDrawObject {
 public:
  CLinkLine() = default;

  // The link's two ends; each set keeps a copy of the given point.
  void SetLinkStart(const tagsu_dPOINT& point) override;
  tagsu_dPOINT* GetLinkStart() override;
  void SetLinkEnd(const tagsu_dPOINT& point) override;
  tagsu_dPOINT* GetLinkEnd() override;
  void SetLinkHost(CDrawObject* host) override;
  CDrawObject* GetLinkHost() override;
  void SetEntryLink(BYTE entry) override;
  bool IsEntryLink() override;
  StitchPointList* GetStitchList() override;
  INT GetStitchCount() override;
  void ClearStitches() override;
  // The recompute mark its owner sets through MarkEntryLinkOutdated / MarkExitLinkOutdated.
  void SetStitchesOutdated(BYTE outdated) override;
  bool AreStitchesOutdated() override;
  // Stitches between the two ends.
  void GenerateStitches(tagDocEditState& ctx) override;
  void GetStartStitch(tagSTITCH_PT& stitch) override;
  void GetEndStitch(tagSTITCH_PT& stitch) override;
  // A copy of the ends, the entry flag, the recompute mark and the stitches; a null target gets a new link line.
  void CloneForBackUp(tagDocEditState& ctx, CDrawObject*& target) override;
  void CopyStitchesFrom(tagDocEditState& ctx, CDrawObject*& target) override;

  // Sets both ends, makes the stitches between them and clears the recompute mark.
  void ComputeBetween(const tagSTITCH_PT& start, const tagSTITCH_PT& end);
  // The stored start becomes the first stitch, or the stored end without stitches.
  void ResetStoredStart();
  // Set to 1 after a recompute or a changed end point.
  void SetLinkMark(BYTE mark);
  BYTE GetLinkMark() const { return m_bLinkMark; }

 private:
  tagsu_dPOINT m_ptStart;
  tagsu_dPOINT m_ptEnd;
  CDrawObject* m_pHost = nullptr;
  BYTE m_bEntry = 0;
  BYTE m_bOutdated = 0;
  BYTE m_bLinkMark = 0;
  StitchPointList m_Stitches{10};
};

}  // namespace kuv
