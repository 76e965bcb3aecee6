#include "platform/ui/cursor_service.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace plat {
namespace {

struct CursorState {
  std::mutex mutex;
  std::map<std::pair<int, UINT>, HCURSOR__> handles;  // node-based: handles stay valid
  HCURSOR current = nullptr;
  int waitDepth = 0;
  bool clipped = false;
  RECT clip{};
  CursorBackend* backend = nullptr;
};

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

void CursorService::SetClip(const RECT* clip) {
  auto& s = State();
  CursorBackend* backend;
  RECT normalised{};
  {
    std::lock_guard lock(s.mutex);
    s.clipped = clip != nullptr;
    if (clip) {
      normalised = {std::min(clip->left, clip->right), std::min(clip->top, clip->bottom),
                    std::max(clip->left, clip->right), std::max(clip->top, clip->bottom)};
      s.clip = normalised;
    }
    backend = s.backend;
  }
  if (backend) backend->ClipChanged(clip ? &normalised : nullptr);
}

bool CursorService::GetClip(RECT& clip) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (s.clipped) clip = s.clip;
  return s.clipped;
}

void CursorService::SetBackend(CursorBackend* backend) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.backend = backend;
}

}  // namespace plat
