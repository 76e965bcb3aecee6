#include "platform/ui/cursor_service.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/sys/system_info.h"

namespace plat {
namespace {

struct CursorState {
  std::mutex mutex;
  std::map<std::pair<int, UINT>, HCURSOR__> handles;  // node-based: handles stay valid
  HCURSOR current = nullptr;
  int waitDepth = 0;
  CursorBackend* backend = nullptr;
  POINT position{0, 0};
  bool confined = false;
  RECT confinement{0, 0, 0, 0};
};

RECT ScreenRect() {
  const SystemMetrics m = SystemInfo::Metrics();
  return RECT{0, 0, m.screenWidth, m.screenHeight};
}

// Where the pointer may be: the confinement, else the screen.
RECT Allowed(const CursorState& s) { return s.confined ? s.confinement : ScreenRect(); }

POINT KeepInside(POINT p, const RECT& r) {
  return POINT{std::clamp(p.x, r.left, std::max(r.left, r.right - 1)),
               std::clamp(p.y, r.top, std::max(r.top, r.bottom - 1))};
}

CursorState& State() {
  static auto* state = new CursorState;
  return *state;
}

HCURSOR Handle(int standard, UINT resourceId) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  auto [it, inserted] = s.handles.try_emplace({standard, resourceId}, HCURSOR__{standard, resourceId});
  return &it->second;
}

}  // namespace

HCURSOR CursorService::Standard(int idc) { return Handle(idc, 0); }
HCURSOR CursorService::FromResource(UINT resourceId) { return Handle(0, resourceId); }

HCURSOR CursorService::Set(HCURSOR cursor) {
  auto& s = State();
  HCURSOR previous;
  CursorBackend* backend;
  {
    std::lock_guard lock(s.mutex);
    previous = s.current;
    s.current = cursor;
    backend = s.backend;
  }
  if (backend) backend->Show(cursor);
  return previous;
}

HCURSOR CursorService::Current() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.current;
}

void CursorService::BeginWait() {
  auto& s = State();
  CursorBackend* backend;
  bool first;
  {
    std::lock_guard lock(s.mutex);
    first = s.waitDepth++ == 0;
    backend = s.backend;
  }
  if (first && backend) backend->WaitChanged(true);
}

void CursorService::EndWait() {
  auto& s = State();
  CursorBackend* backend;
  bool last;
  {
    std::lock_guard lock(s.mutex);
    if (s.waitDepth == 0) return;
    last = --s.waitDepth == 0;
    backend = s.backend;
  }
  if (last && backend) backend->WaitChanged(false);
}

void CursorService::RestoreWait() {
  auto& s = State();
  CursorBackend* backend;
  bool waiting;
  {
    std::lock_guard lock(s.mutex);
    waiting = s.waitDepth > 0;
    backend = s.backend;
  }
  if (waiting && backend) backend->WaitChanged(true);
}

bool CursorService::Waiting() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.waitDepth > 0;
}

void CursorService::SetPosition(POINT screen) {
  auto& s = State();
  CursorBackend* backend;
  POINT at;
  {
    std::lock_guard lock(s.mutex);
    at = s.position = KeepInside(screen, Allowed(s));
    backend = s.backend;
  }
  if (backend) backend->MovePointer(at);
}

POINT CursorService::Position() {
  auto& s = State();
  CursorBackend* backend;
  {
    std::lock_guard lock(s.mutex);
    backend = s.backend;
  }
  POINT real;
  if (backend && backend->PointerPosition(real)) {
    std::lock_guard lock(s.mutex);
    s.position = real;
    return real;
  }
  std::lock_guard lock(s.mutex);
  return s.position;
}

void CursorService::Confine(const RECT* screen) {
  auto& s = State();
  CursorBackend* backend;
  RECT confinement{};
  bool moved = false;
  POINT at;
  {
    std::lock_guard lock(s.mutex);
    backend = s.backend;
    if (screen) {
      // The part of the rectangle on the screen; a rectangle off the screen confines to its nearest edge.
      const RECT area = ScreenRect();
      const RECT r = {std::min(screen->left, screen->right), std::min(screen->top, screen->bottom),
                      std::max(screen->left, screen->right), std::max(screen->top, screen->bottom)};
      confinement.left = std::clamp(r.left, area.left, area.right - 1);
      confinement.top = std::clamp(r.top, area.top, area.bottom - 1);
      confinement.right = std::clamp(r.right, confinement.left + 1, area.right);
      confinement.bottom = std::clamp(r.bottom, confinement.top + 1, area.bottom);
      s.confined = true;
      s.confinement = confinement;
      at = KeepInside(s.position, confinement);
      moved = at.x != s.position.x || at.y != s.position.y;
      s.position = at;
    } else {
      s.confined = false;
    }
  }
  if (!backend) return;
  backend->ConfinementChanged(screen ? &confinement : nullptr);
  if (moved) backend->MovePointer(at);
}

bool CursorService::Confinement(RECT& rect) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  rect = Allowed(s);
  return s.confined;
}

void CursorService::SetBackend(CursorBackend* backend) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.backend = backend;
}

}  // namespace plat

BOOL SetCursorPos(int x, int y) {
  plat::CursorService::SetPosition(POINT{x, y});
  return TRUE;
}

BOOL GetCursorPos(LPPOINT point) {
  if (!point) return FALSE;
  *point = plat::CursorService::Position();
  return TRUE;
}

BOOL ClipCursor(const RECT* rect) {
  plat::CursorService::Confine(rect);
  return TRUE;
}

BOOL GetClipCursor(LPRECT rect) {
  if (!rect) return FALSE;
  plat::CursorService::Confinement(*rect);
  return TRUE;
}
