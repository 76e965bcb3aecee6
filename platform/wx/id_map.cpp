#include "platform/wx/id_map.h"

#include <wx/defs.h>
#include <wx/window.h>

#include <mutex>
#include <unordered_map>

#include "platform/ui/ui_constants.h"

namespace plat::wx {
namespace {

// wx's user range: above the stock ids, below the limit wx sets for window ids; past it, wx's own reserved ids.
constexpr int kFirstFreshId = wxID_HIGHEST + 1;
constexpr int kLastFreshId = 32766;

struct IdTable {
  std::mutex lock;
  std::unordered_map<UINT, int> toWx;
  std::unordered_map<int, UINT> toCore;
  int next = kFirstFreshId;
};

IdTable& Table() {
  static IdTable table;
  return table;
}

bool HasNoIdentity(UINT coreId) { return coreId == 0 || coreId == 0xFFFFu || coreId == UINT(IDC_STATIC); }

}  // namespace

int WxIdOf(UINT coreId) {
  if (coreId == UINT(IDOK)) return wxID_OK;
  if (coreId == UINT(IDCANCEL)) return wxID_CANCEL;
  if (HasNoIdentity(coreId)) return wxID_ANY;
  IdTable& table = Table();
  std::lock_guard guard(table.lock);
  if (auto it = table.toWx.find(coreId); it != table.toWx.end()) return it->second;
  const int wxId = table.next <= kLastFreshId ? table.next++ : wxWindow::NewControlId();
  table.toWx.emplace(coreId, wxId);
  table.toCore.emplace(wxId, coreId);
  return wxId;
}

bool FindCoreId(int wxId, UINT* coreId) {
  if (wxId == wxID_OK) {
    *coreId = IDOK;
    return true;
  }
  if (wxId == wxID_CANCEL) {
    *coreId = IDCANCEL;
    return true;
  }
  IdTable& table = Table();
  std::lock_guard guard(table.lock);
  auto it = table.toCore.find(wxId);
  if (it == table.toCore.end()) return false;
  *coreId = it->second;
  return true;
}

UINT CoreIdOf(int wxId) {
  UINT coreId = 0;
  return FindCoreId(wxId, &coreId) ? coreId : 0;
}

}  // namespace plat::wx
