#include "kuv/model/store/object_builders.h"

#include <memory>

#include "kuv/model/drawobject.h"
#include "kuv/model/store/conversion_paths.h"
#include "kuv/model/stitch_line.h"
#include "kuv/objects/adjust/makers.h"

namespace kuv {

bool BuildStitchLineFromStitches(CDrawObject& source, CDrawObject*& out, tagDocEditState& state) {
  const StitchPointList* stitches = source.HasStitches() ? source.GetStitchList() : nullptr;
  if (stitches == nullptr || stitches->IsEmpty()) return false;
  auto line = std::make_unique<CStitchLine>(&state);
  StitchPointList& copy = *line->GetStitchList();
  copy.RemoveAll();
  for (const tagSTITCH_PT& stitch : *stitches) copy.AddTail(stitch);
  line->SetHasStitchData(true);
  line->RefreshStitchDisplay();
  line->OnOutlineChanged();
  line->SetModified(true);
  line->StoreEndStitches();
  line->Select(state, true);
  line->SetStitchesOutdated(1);
  line->MarkEntryLinkOutdated(1);
  line->MarkExitLinkOutdated(1);
  out = line.release();
  return true;
}

bool BuildAdjustLineFromRails(CDrawObject& source, CDrawObject*& out, tagDocEditState& state) {
  std::unique_ptr<CDrawObject> line(NewAdjustLine(state));
  if (line == nullptr || line->GetOutlineList() == nullptr) return false;
  SecondaryDataToPointPath(*line->GetOutlineList(), source, 0);
  line->StoreEndPoints();
  line->OnOutlineChanged();
  line->SetModified(true);
  line->SetClosed(true);
  out = line.release();
  return true;
}

}  // namespace kuv
