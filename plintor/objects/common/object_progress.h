// The step every object's Serialize ends with: the global object counter grows by one and the progress display
// is told (by the counts when storing, by the file position when loading).
#pragma once

class CArchive;

namespace plintor {

void ReportObjectSerialized(CArchive& ar, int kind);

}  // namespace plintor
