#include "plintor/stitch/stitch_renderer.h"

namespace plintor {

namespace {

C3DStitch g_libraryRenderer;
C3DStitch* g_pRenderer = &g_libraryRenderer;

}  // namespace

C3DStitch& Get3DStitch() { return *g_pRenderer; }

C3DStitch* Set3DStitch(C3DStitch* renderer) {
  C3DStitch* previous = g_pRenderer;
  g_pRenderer = renderer ? renderer : &g_libraryRenderer;
  return previous;
}

}  // namespace plintor
