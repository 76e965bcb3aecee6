// The percentage progress of long file operations. The main frame installs its status-bar progress control while
// a design is stored or loaded; with none installed every call here does nothing.
#pragma once

#include <cstdint>

#include "platform/base/geometry.h"

class CDC;

namespace plintor {

// The status-bar progress control as the library's core reaches it (range 0 to 100).
class CProgressDisplay {
 public:
  virtual ~CProgressDisplay() = default;

  virtual void SetPos(int percent) = 0;
  virtual void GetClientRect(RECT& rect) = 0;
  // The control's device context, for a caption drawn over the bar; handed back through ReleaseDC.
  virtual CDC* GetDC() = 0;
  virtual void ReleaseDC(CDC* dc) = 0;
  // Invalidates the control and repaints it at once.
  virtual void RedrawNow() = 0;
  // The status bar's progress text ("position/total").
  virtual void ShowCounts(int position, int total) = 0;
};

// Set by the main frame while a progress is shown; not owned.
extern CProgressDisplay* g_pProgressCtrl;
// Objects to archive, and archived so far (each object's Serialize counts itself).
extern int g_nProgressTotal;
extern int g_nProgressCount;

// position * 100 / total percent (100 when total is 0), with an optional caption.
void SetProgressFraction(std::uint64_t position, std::uint64_t total, const char16_t* text = nullptr);
// Moves the bar; a caption is drawn in green, centred over the bar.
void ShowProgressPercent(int percent, const char16_t* text = nullptr);
// The status-bar counts, when the position reached the total or is a multiple of 10.
void UpdateStatusProgress(int position, int total);
// The same, measured against g_nProgressTotal.
void UpdateMainFrameProgress(int position, int total);
void ResetProgressCount(int total);

}  // namespace plintor
