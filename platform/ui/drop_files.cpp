#include "platform/ui/drop_files.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/ui/ui_constants.h"

namespace plat {
namespace {

// Live drops by handle, so that a handle used after DragFinish (or after its message) reads as empty instead of
// freed memory.
struct DropRegistry {
  std::mutex mutex;
  std::unordered_map<HDROP, std::unique_ptr<HDROP__>> live;
};

DropRegistry& Registry() {
  static auto* registry = new DropRegistry;
  return *registry;
}

HDROP Register(std::unique_ptr<HDROP__> drop) {
  auto& registry = Registry();
  std::lock_guard lock(registry.mutex);
  HDROP handle = drop.get();
  registry.live.emplace(handle, std::move(drop));
  return handle;
}

bool Release(HDROP drop) {
  std::unique_ptr<HDROP__> owned;
  auto& registry = Registry();
  std::lock_guard lock(registry.mutex);
  auto it = registry.live.find(drop);
  if (it == registry.live.end()) return false;
  owned = std::move(it->second);
  registry.live.erase(it);
  return true;
}

// Runs `fn` on a live drop under the lock; `fallback` for a dead or null handle.
template <class R, class Fn>
R WithDrop(HDROP drop, R fallback, Fn&& fn) {
  auto& registry = Registry();
  std::lock_guard lock(registry.mutex);
  auto it = registry.live.find(drop);
  return it == registry.live.end() ? fallback : fn(*it->second);
}

HWND AcceptingWindow(HWND hwnd) {
  while (hwnd && IsLiveWindow(hwnd) && !(hwnd->exStyle & WS_EX_ACCEPTFILES))
    hwnd = (hwnd->style & WS_CHILD) ? hwnd->parent : nullptr;
  return hwnd && IsLiveWindow(hwnd) ? hwnd : nullptr;
}

}  // namespace

bool DropFiles(HWND hwnd, std::vector<CString> files, POINT point) {
  if (files.empty()) return false;
  HWND target = AcceptingWindow(hwnd);
  if (!target) return false;
  if (target != hwnd) {
    ::ClientToScreen(hwnd, &point);
    ::ScreenToClient(target, &point);
  }
  auto drop = std::make_unique<HDROP__>();
  drop->files = std::move(files);
  drop->point = point;
  CRect client;
  ::GetClientRect(target, &client);
  drop->inClient = client.PtInRect(CPoint(point)) != FALSE;
  HDROP handle = Register(std::move(drop));
  ::SendMessage(target, WM_DROPFILES, reinterpret_cast<WPARAM>(handle), 0);
  // The receiver normally frees it with DragFinish; one that did not must not leak it.
  Release(handle);
  return true;
}

}  // namespace plat

UINT DragQueryFile(HDROP drop, UINT index, char16_t* buffer, UINT chars) {
  return plat::WithDrop(drop, UINT(0), [&](const HDROP__& d) -> UINT {
    if (index == 0xFFFFFFFF) return UINT(d.files.size());
    if (index >= d.files.size()) return 0;
    const CString& file = d.files[index];
    if (!buffer) return UINT(file.GetLength());
    if (chars == 0) return 0;
    const UINT n = std::min(UINT(file.GetLength()), chars - 1);
    std::copy_n(file.GetString(), n, buffer);
    buffer[n] = 0;
    return n;
  });
}

BOOL DragQueryPoint(HDROP drop, POINT* point) {
  return plat::WithDrop(drop, BOOL(FALSE), [&](const HDROP__& d) -> BOOL {
    if (point) *point = d.point;
    return d.inClient ? TRUE : FALSE;
  });
}

void DragFinish(HDROP drop) { plat::Release(drop); }
