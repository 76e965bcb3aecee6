#include "kuv/model/snap_points.h"

#include <cmath>
#include <utility>

#include "kuv/model/editstate.h"

namespace kuv {

namespace {

constexpr double kSameCrossing = 1e-6;

}  // namespace

SnapPointArray& SnapPointArray::operator=(SnapPointArray&& other) noexcept {
  if (this != &other) {
    FreeSnapPoints(this);
    CArray::operator=(std::move(other));
  }
  return *this;
}

SnapPointArray::~SnapPointArray() { FreeSnapPoints(this); }

void AddSnapPoint(SnapPointArray& list, const void* first, const void* second, double x, double y) {
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    const tagSnapPoint* entry = list[i];
    if (entry->pFirst == first && entry->pSecond == second && std::fabs(x - entry->x) < kSameCrossing &&
        std::fabs(y - entry->y) < kSameCrossing) {
      return;
    }
  }
  list.Add(new tagSnapPoint{first, second, x, y, {}});
}

int SnapToNearestPoint(tagDocEditState& state, double tolerance) {
  const SnapPointArray& list = state.m_SnapPoints;
  const double cx = state.m_ptCursor.x;
  const double cy = state.m_ptCursor.y;
  double best = tolerance;
  const tagSnapPoint* nearest = nullptr;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    const tagSnapPoint& entry = *list[i];
    const double dx = entry.x - cx;
    const double dy = entry.y - cy;
    if (!(std::fabs(dx) < tolerance) || !(std::fabs(dy) < tolerance)) continue;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d < best) {
      best = d;
      nearest = &entry;
    }
  }
  if (nearest == nullptr) return 0;
  state.m_ptCursor.x = nearest->x;
  state.m_ptCursor.y = nearest->y;
  return 1;
}

void FreeSnapPoints(SnapPointArray* list) {
  if (list == nullptr) return;
  for (INT_PTR i = 0; i < list->GetSize(); ++i) delete (*list)[i];
  list->RemoveAll();
}

}  // namespace kuv
