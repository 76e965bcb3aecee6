// The panes of a frame: its view (or MDI client) in the centre and its control bars around it, laid out by AUI
// over the frame's widget. Bar models and panes follow each other: a model change moves its pane, a pane the user
// moved or closed updates its model (SyncModels, on idle).
#pragma once

#include <vector>

#include "platform/base/cstring.h"
#include "platform/ui/hwnd.h"

class wxAuiManager;
class wxWindow;

namespace plat::wx {

class FrameLayout {
 public:
  // What the model said when the pane last followed it: a notice that changes nothing of it (the widget moved,
  // the text changed) leaves a pane the user has moved where it is.
  struct ModelSnapshot {
    bool shown = true;
    bool floating = false;
    int direction = 0;
    int row = 0;
    int position = 0;
    int floatingX = 0;
    int floatingY = 0;
    bool operator==(const ModelSnapshot&) const = default;
  };
  explicit FrameLayout(wxWindow* host);
  ~FrameLayout();
  FrameLayout(const FrameLayout&) = delete;
  FrameLayout& operator=(const FrameLayout&) = delete;

  // Null once detached.
  wxAuiManager* Manager() const { return m_manager; }

  // Whether the layout places `child`: the centre window (AFX_IDW_PANE_FIRST) and the control bars; with
  // `ownStatusBar` the status bars are left out (a top-level frame shows its own).
  static bool Places(HWND child, bool ownStatusBar);
  void Add(HWND child, wxWindow* widget);
  void Remove(HWND child, wxWindow* widget);
  // The child's model changed: its pane follows (shown, side, row, order, floating).
  void Follow(HWND child);
  // Panes the user moved, floated or closed: their bar models follow.
  void SyncModels();

  // The layout as AUI's perspective string; Restore applies one (and keeps it for bars added afterwards).
  CString Save();
  void Restore(const CString& perspective);

  // Lays the panes out now / once the current event is done.
  void UpdateNow();
  void ScheduleUpdate();
  // Ends the management: the host is going.
  void Detach();

  // SyncModels for every layout (the idle work).
  static void SyncAllModels();

 private:
  struct Pane {
    HWND hwnd;
    wxWindow* widget;
    ModelSnapshot model;
  };

  void ApplySaved(HWND child, wxWindow* widget);

  wxWindow* m_host;
  wxAuiManager* m_manager;
  std::vector<Pane> m_panes;  // a handful per frame
  CString m_restored;
  bool m_updatePending = false;
  bool m_syncing = false;
};

}  // namespace plat::wx
