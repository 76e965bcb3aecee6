// The object-kind code of any drawing object and the pattern kind, told from the run-time class name, and the small
// questions on kinds and heads that the curve code asks.
#include <string_view>
#include <unordered_map>
#include <utility>

#include "plintor/objects/curves/curve.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor {

namespace {

// Each name matches exactly one code, so a lookup gives what comparing the table in its order gives.
const std::unordered_map<std::string_view, OBJECT_KIND>& KindsByClassName() {
  static const std::unordered_map<std::string_view, OBJECT_KIND> kinds = {
      {"CRectangle", 6},       {"CTrapezia", 20},      {"CGrid", 0},           {"CGuideLine", 1},
      {"CCurve", 4},           {"CPolyLine", 11},      {"CLine", 3},           {"CPOINT", 2},
      {"CPolygon", 8},         {"CSpline", 12},        {"CTBezier", 13},       {"CArc3", 14},
      {"CCircle", 15},         {"CEdCurve", 5},        {"CAlterCurve", 19},    {"CEllipse", 7},
      {"CMesh", 10},           {"CSpiral", 9},         {"CWord", 16},          {"CText", 17},
      {"CStroke", 18},         {"CGroup", 10000},      {"CImage", 100},        {"CStitchRun", 150},
      {"CManual", 200},        {"CRun", 201},          {"CStitchFill", 151},   {"CCeed", 209},
      {"CSatin", 202},         {"CEdgeSat", 212},      {"CTASatin", 203},      {"CStereo", 204},
      {"CJumpSat", 205},       {"CEChar", 206},        {"CTurnCeed", 207},     {"CCurveCeed", 208},
      {"CMotifFill", 211},     {"CDupFill", 210},      {"CTape", 600},         {"CMaltShape", 213},
      {"CWaveShape", 214},     {"CTriangleShape", 215}, {"CSquareShape", 216},  {"CLinksShape", 217},
      {"CTwoLinksShape", 223}, {"CBirdShape", 218},    {"CAstroidShape", 219}, {"CCrossShape", 220},
      {"CHelicedShape", 221},  {"CSpecialShape", 222}, {"COleObj", 10100},
  };
  return kinds;
}

}  // namespace

int GetPatternKind(const CObject* object) {
  if (!object) return -1;
  static constexpr std::pair<std::string_view, int> kPatterns[] = {
      {"CSlantTexture", 703}, {"CVectorPattern", 700}, {"CBitmapPattern", 701}, {"CMotif", 704}};
  const std::string_view name = object->GetRuntimeClass()->m_lpszClassName;
  for (const auto& [className, kind] : kPatterns) {
    if (name == className) return kind;
  }
  return -1;
}

OBJECT_KIND GetObjectKind(const CObject* object) {
  if (!object) return OBJKIND_NONE;
  const auto& kinds = KindsByClassName();
  const auto found = kinds.find(object->GetRuntimeClass()->m_lpszClassName);
  return found != kinds.end() ? found->second : GetPatternKind(object);
}

int HasCurvePointList(OBJECT_KIND kind) {
  switch (kind) {
    case 4: case 5: case 7: case 8: case 11: case 12: case 13: case 14:
      return 1;
    default:
      return 0;
  }
}

CCurvePointList* GetCurvePointList(CObject* object) {
  if (!HasCurvePointList(GetObjectKind(object))) return nullptr;
  return &static_cast<CCurve*>(object)->m_points;
}

int IsHeadSelectable(const tagOBJ_HEAD* head) {
  return !head || (head->m_byState[HEAD_SHOWN] && head->m_byState[HEAD_SELECTABLE]) ? 1 : 0;
}

void ReverseCurvePoints(CCurvePointList& list) {
  if (list.GetCount() < 2) return;
  POSITION front = list.GetHeadPosition();
  POSITION back = list.GetTailPosition();
  for (INT_PTR n = list.GetCount() / 2; n > 0; --n) {
    std::swap(list.GetAt(front), list.GetAt(back));
    list.GetNext(front);
    list.GetPrev(back);
  }
}

}  // namespace plintor
