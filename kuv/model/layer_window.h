// What the core asks of the layer window, the pane that lists the design's layers. The application installs the
// window; without one every request does nothing.
#pragma once

#include "kuv/model/layers.h"
#include "platform/base/array.h"
#include "platform/base/cstring.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// A stored layer table the window can rebuild its entries from: the layer names in order.
struct tagLayerNamesRecord {
  CArray<CString, const CString&> Names;
};

class ILayerWindow {
 public:
  virtual ~ILayerWindow() = default;
  // Exchanges the entries of its layer table with `layers` and redraws its list.
  virtual void ExchangeLayerList(tagDocEditState& state, LayerArray& layers) {}
  // Appends an entry named by its layer text and the new number of entries ("%s%d"), then redraws.
  virtual void AddLayerEntry(tagDocEditState& state, BYTE flag) {}
  // Removes the last entry of the layer table (its name freed), then redraws.
  virtual void RemoveLastLayerEntry(tagDocEditState& state) {}
  // Rebuilds the layer table from a stored record, then redraws.
  virtual void RebuildLayerTable(tagDocEditState& state, const tagLayerNamesRecord& record) {}
  // Invalidates the window and updates it at once.
  virtual void Redraw() {}
};

// Null removes the window. The window is not owned.
void InstallLayerWindow(ILayerWindow* window);
bool HasLayerWindow();
// The installed window's operations; nothing without a window or without the editing state's layer table.
void ExchangeLayerList(tagDocEditState& state, LayerArray& layers);
void AddLayerEntry(tagDocEditState& state, BYTE flag);
void RemoveLastLayerEntry(tagDocEditState& state);
void RebuildLayerTable(tagDocEditState& state, const tagLayerNamesRecord& record);
void RedrawLayerWindow();

}  // namespace kuv
