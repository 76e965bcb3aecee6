// The templates of the shape pages.
#include <mutex>

#include "platform/io/resources.h"
#include "platform/ui/slider_ctrl.h"
#include "platform/ui/spin_ctrl.h"
#include "platform/ui/ui_constants.h"
#include "plintor/objects/sheets/shape_page_ids.h"

namespace plintor {

namespace {

using Control = plat::DialogControl;

constexpr DWORD kPage = WS_CHILD | WS_CAPTION | WS_DISABLED;
constexpr DWORD kEdit = DWORD(ES_AUTOHSCROLL) | WS_TABSTOP;
constexpr DWORD kCheck = DWORD(BS_AUTOCHECKBOX) | WS_TABSTOP;
constexpr DWORD kList = DWORD(CBS_DROPDOWNLIST) | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kGroup = DWORD(BS_GROUPBOX);
constexpr DWORD kLabel = SS_LEFT;
constexpr DWORD kButton = DWORD(BS_PUSHBUTTON) | WS_TABSTOP;
// A spin taking the field before it as buddy and keeping its number there.
constexpr DWORD kSpin = DWORD(UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS);

// Size, centre, rotation and mirrors: the rows every page has.
std::vector<Control> GeometryRows() {
  return {
      {u"BUTTON", IDC_STATIC, u"尺寸", {6, 4, 200, 44}, kGroup},
      {u"STATIC", IDC_STATIC, u"宽  度：", {12, 16, 34, 10}, kLabel},
      {u"EDIT", IDC_SHAPE_WIDTH, nullptr, {48, 14, 60, 12}, kEdit},
      {u"STATIC", IDC_STATIC, u"mm", {110, 16, 14, 10}, kLabel},
      {u"EDIT", IDC_SHAPE_WIDTH_PERCENT, nullptr, {128, 14, 56, 12}, kEdit},
      {u"STATIC", IDC_STATIC, u"%", {186, 16, 10, 10}, kLabel},
      {u"STATIC", IDC_STATIC, u"高  度：", {12, 32, 34, 10}, kLabel},
      {u"EDIT", IDC_SHAPE_HEIGHT, nullptr, {48, 30, 60, 12}, kEdit},
      {u"STATIC", IDC_STATIC, u"mm", {110, 32, 14, 10}, kLabel},
      {u"EDIT", IDC_SHAPE_HEIGHT_PERCENT, nullptr, {128, 30, 56, 12}, kEdit},
      {u"STATIC", IDC_STATIC, u"%", {186, 32, 10, 10}, kLabel},
      {u"BUTTON", IDC_STATIC, u"中心点坐标", {6, 50, 200, 28}, kGroup},
      {u"STATIC", IDC_STATIC, u"X:", {12, 62, 10, 10}, kLabel},
      {u"EDIT", IDC_SHAPE_X, nullptr, {24, 60, 60, 12}, kEdit},
      {u"STATIC", IDC_STATIC, u"mm", {86, 62, 14, 10}, kLabel},
      {u"STATIC", IDC_STATIC, u"Y:", {104, 62, 10, 10}, kLabel},
      {u"EDIT", IDC_SHAPE_Y, nullptr, {116, 60, 60, 12}, kEdit},
      {u"STATIC", IDC_STATIC, u"mm", {178, 62, 14, 10}, kLabel},
      {u"BUTTON", IDC_STATIC, u"变换", {6, 80, 200, 44}, kGroup},
      {u"STATIC", IDC_STATIC, u"旋  转:", {12, 92, 34, 10}, kLabel},
      {u"EDIT", IDC_SHAPE_ROTATION, nullptr, {48, 90, 60, 12}, kEdit},
      {u"STATIC", IDC_STATIC, u"度", {110, 92, 14, 10}, kLabel},
      {u"STATIC", IDC_STATIC, u"镜  象:", {12, 108, 34, 10}, kLabel},
      {u"BUTTON", IDC_SHAPE_MIRROR_X, u"水平", {48, 108, 40, 10}, kCheck},
      {u"BUTTON", IDC_SHAPE_MIRROR_Y, u"垂直", {92, 108, 40, 10}, kCheck},
  };
}

std::vector<Control> Join(std::vector<Control> rows, std::initializer_list<Control> more) {
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

const Control kKeepRatio{u"BUTTON", IDC_SHAPE_KEEP_RATIO, u"保持宽高比率", {12, 128, 80, 10}, kCheck};
const Control kAutoClose{u"BUTTON", IDC_SHAPE_AUTO_CLOSE, u"自动封闭", {96, 128, 50, 10}, kCheck};
const Control kSwapEnds{u"BUTTON", IDC_SHAPE_SWAP_ENDS, u"头尾交换", {150, 128, 50, 10}, kCheck};
const Control kLinkLabel{u"STATIC", IDC_STATIC, u"连接线:", {12, 144, 34, 10}, kLabel};
const Control kLinkList{u"COMBOBOX", IDC_SHAPE_LINK_LINE, nullptr, {48, 142, 80, 60}, kList};

}  // namespace

void RegisterShapePageTemplates() {
  static std::once_flag once;
  std::call_once(once, [] {
    static const plat::DialogTemplate templates[] = {
        {IDD_CURVE_PAGE, u"属性", {0, 0, 212, 180}, nullptr, 9, kPage, 0,
         Join(GeometryRows(),
              {kKeepRatio, kAutoClose, kSwapEnds, kLinkLabel, kLinkList,
               {u"STATIC", IDC_STATIC, u"长度:", {12, 162, 34, 10}, kLabel},
               {u"EDIT", IDC_SHAPE_LENGTH, nullptr, {48, 160, 60, 12}, DWORD(ES_READONLY) | kEdit},
               {u"STATIC", IDC_STATIC, u"mm", {110, 162, 14, 10}, kLabel}})},
        {IDD_SPLINE_PAGE, u"属性", {0, 0, 212, 180}, nullptr, 9, kPage, 0,
         Join(GeometryRows(),
              {kKeepRatio, kAutoClose, kSwapEnds, kLinkLabel, kLinkList,
               {u"STATIC", IDC_STATIC, u"长度:", {12, 162, 34, 10}, kLabel},
               {u"EDIT", IDC_SHAPE_LENGTH, nullptr, {48, 160, 60, 12}, DWORD(ES_READONLY) | kEdit},
               {u"STATIC", IDC_STATIC, u"mm", {110, 162, 14, 10}, kLabel}})},
        {IDD_BEZIER_PAGE, u"属性", {0, 0, 212, 180}, nullptr, 9, kPage, 0,
         Join(GeometryRows(),
              {kKeepRatio, kAutoClose, kSwapEnds, kLinkLabel, kLinkList,
               {u"STATIC", IDC_STATIC, u"长度:", {12, 162, 34, 10}, kLabel},
               {u"EDIT", IDC_SHAPE_LENGTH, nullptr, {48, 160, 60, 12}, DWORD(ES_READONLY) | kEdit},
               {u"STATIC", IDC_STATIC, u"mm", {110, 162, 14, 10}, kLabel}})},
        {IDD_SPIRAL_PAGE, u"属性", {0, 0, 212, 214}, nullptr, 9, kPage, 0,
         Join(GeometryRows(),
              {kKeepRatio, kLinkLabel, kLinkList,
               {u"BUTTON", IDC_SPIRAL_EQUAL_SPACING, u"等距螺旋线", {12, 160, 70, 10},
                DWORD(BS_AUTORADIOBUTTON) | WS_GROUP | WS_TABSTOP},
               {u"BUTTON", IDC_SPIRAL_EXPANDING, u"指数扩展螺旋线", {90, 160, 90, 10}, DWORD(BS_AUTORADIOBUTTON)},
               {u"STATIC", IDC_STATIC, u"圈数：", {12, 178, 34, 10}, kLabel},
               {u"EDIT", IDC_SPIRAL_TURNS, nullptr, {48, 176, 30, 12}, kEdit | WS_GROUP},
               {u"msctls_updown32", IDC_SPIRAL_TURNS_SPIN, nullptr, {78, 176, 10, 12}, kSpin},
               {u"STATIC", IDC_STATIC, u"扩展因子：", {96, 178, 44, 10}, kLabel},
               {u"EDIT", IDC_SPIRAL_GROWTH, nullptr, {142, 176, 30, 12}, kEdit},
               {u"msctls_updown32", IDC_SPIRAL_GROWTH_SPIN, nullptr, {172, 176, 10, 12}, kSpin},
               {u"msctls_trackbar32", IDC_SPIRAL_GROWTH_SLIDER, nullptr, {12, 194, 188, 14},
                DWORD(TBS_AUTOTICKS) | WS_TABSTOP}})},
        {IDD_POLYLINE_PAGE, u"属性", {0, 0, 212, 196}, nullptr, 9, kPage, 0,
         Join(GeometryRows(),
              {kKeepRatio, kAutoClose, kSwapEnds, kLinkLabel, kLinkList,
               {u"STATIC", IDC_STATIC, u"顶点类型:", {12, 162, 40, 10}, kLabel},
               {u"COMBOBOX", IDC_POLYLINE_VERTEX_TYPE, nullptr, {54, 160, 80, 60}, kList},
               {u"STATIC", IDC_STATIC, u"长度:", {12, 180, 34, 10}, kLabel},
               {u"EDIT", IDC_SHAPE_LENGTH, nullptr, {48, 178, 60, 12}, DWORD(ES_READONLY) | kEdit},
               {u"STATIC", IDC_STATIC, u"mm", {110, 180, 14, 10}, kLabel}})},
        {IDD_POLYGON_PAGE, u"属性", {0, 0, 212, 224}, nullptr, 9, kPage, 0,
         Join(GeometryRows(),
              {kKeepRatio, kLinkLabel, kLinkList,
               {u"STATIC", IDC_STATIC, u"长度:", {12, 162, 34, 10}, kLabel},
               {u"EDIT", IDC_SHAPE_LENGTH, nullptr, {48, 160, 60, 12}, DWORD(ES_READONLY) | kEdit},
               {u"STATIC", IDC_STATIC, u"mm", {110, 162, 14, 10}, kLabel},
               {u"BUTTON", IDC_POLYGON_PLAIN, u"多边形", {12, 178, 40, 10},
                DWORD(BS_AUTORADIOBUTTON) | WS_GROUP | WS_TABSTOP},
               {u"BUTTON", IDC_POLYGON_STAR, u"星形", {56, 178, 40, 10}, DWORD(BS_AUTORADIOBUTTON)},
               {u"STATIC", IDC_STATIC, u"顶点数：", {12, 194, 34, 10}, kLabel},
               {u"EDIT", IDC_POLYGON_SIDES, nullptr, {48, 192, 30, 12}, kEdit | WS_GROUP},
               {u"msctls_updown32", IDC_POLYGON_SIDES_SPIN, nullptr, {78, 192, 10, 12}, kSpin},
               {u"STATIC", IDC_STATIC, u"尖锐度：", {96, 194, 34, 10}, kLabel},
               {u"EDIT", IDC_POLYGON_SHARPNESS, nullptr, {132, 192, 30, 12}, kEdit},
               {u"msctls_updown32", IDC_POLYGON_SHARPNESS_SPIN, nullptr, {162, 192, 10, 12}, kSpin},
               {u"msctls_trackbar32", IDC_POLYGON_SLIDER, nullptr, {12, 208, 188, 14},
                DWORD(TBS_AUTOTICKS) | WS_TABSTOP}})},
        {IDD_RECTANGLE_PAGE, u"属性", {0, 0, 212, 214}, nullptr, 9, kPage, 0,
         Join(GeometryRows(),
              {kKeepRatio, kLinkLabel, kLinkList,
               {u"STATIC", IDC_STATIC, u"长度:", {12, 162, 34, 10}, kLabel},
               {u"EDIT", IDC_SHAPE_LENGTH, nullptr, {48, 160, 60, 12}, DWORD(ES_READONLY) | kEdit},
               {u"STATIC", IDC_STATIC, u"mm", {110, 162, 14, 10}, kLabel},
               {u"STATIC", IDC_STATIC, u"圆角：", {12, 180, 34, 10}, kLabel},
               {u"EDIT", IDC_RECT_ROUNDING, nullptr, {48, 178, 30, 12}, kEdit},
               {u"msctls_updown32", IDC_RECT_ROUNDING_SPIN, nullptr, {78, 178, 10, 12}, kSpin},
               {u"STATIC", IDC_STATIC, u"%", {90, 180, 10, 10}, kLabel},
               {u"msctls_trackbar32", IDC_RECT_ROUNDING_SLIDER, nullptr, {12, 196, 188, 14},
                DWORD(TBS_AUTOTICKS) | WS_TABSTOP}})},
        {IDD_FAN_PAGE, u"`", {0, 0, 330, 200}, nullptr, 9, kPage, 0,
         {{u"BUTTON", IDC_STATIC, u"尺寸", {6, 4, 200, 76}, kGroup},
          {u"STATIC", IDC_STATIC, u"高  度:", {12, 16, 34, 10}, kLabel},
          {u"EDIT", IDC_FAN_CAP_HEIGHT, nullptr, {48, 14, 60, 12}, kEdit},
          {u"STATIC", IDC_STATIC, u"上半径:", {12, 32, 34, 10}, kLabel},
          {u"EDIT", IDC_FAN_TOP_RADIUS, nullptr, {48, 30, 60, 12}, kEdit},
          {u"STATIC", IDC_STATIC, u"下半径:", {12, 48, 34, 10}, kLabel},
          {u"EDIT", IDC_FAN_BOTTOM_RADIUS, nullptr, {48, 46, 60, 12}, kEdit},
          {u"STATIC", IDC_STATIC, u"连接线:", {12, 64, 34, 10}, kLabel},
          {u"COMBOBOX", IDC_SHAPE_LINK_LINE, nullptr, {48, 62, 80, 60}, kList},
          {u"STATIC", IDC_STATIC, u"上弦宽:", {120, 16, 34, 10}, kLabel},
          {u"EDIT", IDC_FAN_TOP_CHORD, nullptr, {156, 14, 44, 12}, DWORD(ES_READONLY) | kEdit},
          {u"STATIC", IDC_STATIC, u"下弦宽:", {120, 32, 34, 10}, kLabel},
          {u"EDIT", IDC_FAN_BOTTOM_CHORD, nullptr, {156, 30, 44, 12}, DWORD(ES_READONLY) | kEdit},
          {u"BUTTON", IDC_STATIC, u"中心点坐标", {6, 84, 200, 28}, kGroup},
          {u"STATIC", IDC_STATIC, u"X:", {12, 96, 10, 10}, kLabel},
          {u"EDIT", IDC_SHAPE_X, nullptr, {24, 94, 60, 12}, kEdit},
          {u"STATIC", IDC_STATIC, u"Y:", {104, 96, 10, 10}, kLabel},
          {u"EDIT", IDC_SHAPE_Y, nullptr, {116, 94, 60, 12}, kEdit},
          {u"BUTTON", IDC_STATIC, u"变换", {6, 116, 200, 44}, kGroup},
          {u"STATIC", IDC_STATIC, u"旋  转:", {12, 128, 34, 10}, kLabel},
          {u"EDIT", IDC_SHAPE_ROTATION, nullptr, {48, 126, 60, 12}, kEdit | WS_DISABLED},
          {u"STATIC", IDC_STATIC, u"度", {110, 128, 14, 10}, kLabel},
          {u"STATIC", IDC_STATIC, u"镜  象:", {12, 144, 34, 10}, kLabel},
          {u"BUTTON", IDC_SHAPE_MIRROR_X, u"水平", {48, 144, 40, 10}, kCheck | WS_DISABLED},
          {u"BUTTON", IDC_SHAPE_MIRROR_Y, u"垂直", {92, 144, 40, 10}, kCheck | WS_DISABLED},
          {u"BUTTON", IDC_STATIC, u"输入参数说明", {212, 4, 112, 190}, kGroup},
          {u"STATIC", IDC_STATIC, u"上半径:  r1", {218, 16, 60, 10}, kLabel},
          {u"STATIC", IDC_STATIC, u"下半径:  r2", {218, 28, 60, 10}, kLabel},
          {u"STATIC", IDC_STATIC, u"帽高度:  h", {218, 40, 60, 10}, kLabel},
          {u"STATIC", IDC_FAN_PICTURE, nullptr, {218, 54, 100, 110}, DWORD(SS_BLACKFRAME)}}},
        {IDD_VECTOR_PATTERN_PAGE, u"图案", {0, 0, 260, 200}, nullptr, 9, kPage, 0,
         {{u"STATIC", IDC_STATIC, u"名称:", {12, 8, 34, 10}, kLabel},
          {u"EDIT", IDC_PATTERN_NAME, nullptr, {48, 6, 100, 12}, kEdit},
          {u"BUTTON", IDC_PATTERN_CHOOSE, u"选择", {154, 5, 40, 14}, kButton},
          {u"STATIC", IDC_STATIC, u"宽  度：", {12, 26, 34, 10}, kLabel},
          {u"EDIT", IDC_PATTERN_WIDTH, nullptr, {48, 24, 60, 12}, kEdit},
          {u"STATIC", IDC_STATIC, u"高  度：", {12, 42, 34, 10}, kLabel},
          {u"EDIT", IDC_PATTERN_HEIGHT, nullptr, {48, 40, 60, 12}, kEdit},
          {u"BUTTON", IDC_STATIC, u"行", {6, 58, 120, 44}, kGroup},
          {u"STATIC", IDC_STATIC, u"间  距：", {12, 70, 34, 10}, kLabel},
          {u"EDIT", IDC_PATTERN_ROW_SPACING, nullptr, {48, 68, 60, 12}, kEdit},
          {u"STATIC", IDC_STATIC, u"偏  移：", {12, 86, 34, 10}, kLabel},
          {u"EDIT", IDC_PATTERN_ROW_OFFSET, nullptr, {48, 84, 60, 12}, kEdit},
          {u"BUTTON", IDC_STATIC, u"列", {6, 104, 120, 44}, kGroup},
          {u"STATIC", IDC_STATIC, u"间  距：", {12, 116, 34, 10}, kLabel},
          {u"EDIT", IDC_PATTERN_COLUMN_SPACING, nullptr, {48, 114, 60, 12}, kEdit},
          {u"STATIC", IDC_STATIC, u"偏  移：", {12, 132, 34, 10}, kLabel},
          {u"EDIT", IDC_PATTERN_COLUMN_OFFSET, nullptr, {48, 130, 60, 12}, kEdit},
          {u"BUTTON", IDC_STATIC, u"参考点", {6, 150, 120, 44}, kGroup},
          {u"STATIC", IDC_STATIC, u"坐 标 X：", {12, 162, 34, 10}, kLabel},
          {u"EDIT", IDC_PATTERN_REF_X, nullptr, {48, 160, 50, 12}, kEdit},
          {u"msctls_updown32", IDC_PATTERN_REF_X_SPIN, nullptr, {98, 160, 10, 12}, kSpin},
          {u"STATIC", IDC_STATIC, u"坐 标 Y：", {12, 178, 34, 10}, kLabel},
          {u"EDIT", IDC_PATTERN_REF_Y, nullptr, {48, 176, 50, 12}, kEdit},
          {u"msctls_updown32", IDC_PATTERN_REF_Y_SPIN, nullptr, {98, 176, 10, 12}, kSpin},
          {u"STATIC", IDC_PATTERN_PREVIEW, nullptr, {140, 26, 60, 60}, DWORD(SS_BITMAP)},
          {u"STATIC", IDC_STATIC, u"图形类型：", {140, 92, 44, 10}, kLabel},
          {u"STATIC", IDC_PATTERN_MEMBER_KIND, nullptr, {186, 92, 60, 10}, kLabel},
          {u"BUTTON", IDC_PATTERN_NEXT_MEMBER, u"下一图案", {140, 108, 50, 14}, kButton},
          {u"BUTTON", IDC_PATTERN_FIRST_MEMBER, u"第一图案", {196, 108, 50, 14}, kButton},
          {u"BUTTON", IDC_PATTERN_MEMBER_PARAMS, u"图形参数", {140, 126, 50, 14}, kButton}}},
        {IDD_ARC3_PAGE, u"属性", {0, 0, 212, 230}, nullptr, 9, kPage, 0,
         Join(GeometryRows(),
              {kKeepRatio, kAutoClose, kSwapEnds, kLinkLabel, kLinkList,
               {u"STATIC", IDC_STATIC, u"曲线长度:", {12, 162, 40, 10}, kLabel},
               {u"EDIT", IDC_ARC_CURVE_LENGTH, nullptr, {54, 160, 60, 12}, DWORD(ES_READONLY) | kEdit},
               {u"STATIC", IDC_STATIC, u"mm", {116, 162, 14, 10}, kLabel},
               {u"STATIC", IDC_STATIC, u"类型:", {12, 180, 34, 10}, kLabel},
               {u"COMBOBOX", IDC_ARC_TYPE, nullptr, {48, 178, 80, 60}, kList},
               {u"BUTTON", IDC_ARC_FORWARD, u"正向", {136, 180, 40, 10}, kCheck},
               {u"STATIC", IDC_STATIC, u"长度:", {12, 198, 34, 10}, kLabel},
               {u"EDIT", IDC_ARC_TYPE_LENGTH, nullptr, {48, 196, 50, 12}, kEdit},
               {u"STATIC", IDC_STATIC, u"高度/长度:", {104, 198, 44, 10}, kLabel},
               {u"EDIT", IDC_ARC_TYPE_RATIO, nullptr, {150, 196, 50, 12}, kEdit}})},
        {IDD_ALTER_CURVE_PAGE, u"属性", {0, 0, 212, 160}, nullptr, 9, kPage, 0,
         Join(GeometryRows(),
              {kSwapEnds,
               {u"STATIC", IDC_STATIC, u"轮廓线长度:", {12, 144, 46, 10}, kLabel},
               {u"EDIT", IDC_SHAPE_LENGTH, nullptr, {60, 142, 60, 12}, DWORD(ES_READONLY) | kEdit},
               {u"STATIC", IDC_STATIC, u"mm", {122, 144, 14, 10}, kLabel}})},
        {IDD_CIRCLE_PAGE, u"属性", {0, 0, 212, 216}, nullptr, 9, kPage, 0,
         Join(GeometryRows(),
              {kKeepRatio, kLinkLabel, kLinkList,
               {u"STATIC", IDC_STATIC, u"半径：", {12, 162, 34, 10}, kLabel},
               {u"EDIT", IDC_CIRCLE_RADIUS, nullptr, {48, 160, 60, 12}, kEdit},
               {u"STATIC", IDC_STATIC, u"mm", {110, 162, 14, 10}, kLabel},
               {u"STATIC", IDC_STATIC, u"起始角:", {12, 178, 34, 10}, kLabel},
               {u"EDIT", IDC_CIRCLE_START_ANGLE, nullptr, {48, 176, 60, 12}, kEdit},
               {u"STATIC", IDC_STATIC, u"度", {110, 178, 14, 10}, kLabel},
               {u"BUTTON", IDC_STATIC, u"转向", {128, 150, 78, 40}, kGroup},
               {u"BUTTON", IDC_CIRCLE_CLOCKWISE, u"顺时针", {134, 162, 60, 10},
                DWORD(BS_AUTORADIOBUTTON) | WS_GROUP | WS_TABSTOP},
               {u"BUTTON", IDC_CIRCLE_COUNTERCLOCKWISE, u"逆时针", {134, 176, 60, 10}, DWORD(BS_AUTORADIOBUTTON)},
               {u"STATIC", IDC_STATIC, u"长度:", {12, 196, 34, 10}, kLabel},
               {u"EDIT", IDC_SHAPE_LENGTH, nullptr, {48, 194, 60, 12}, DWORD(ES_READONLY) | kEdit},
               {u"STATIC", IDC_STATIC, u"mm", {110, 196, 14, 10}, kLabel}})},
    };
    plat::Resources::Global().Register({.dialogs = templates});
  });
}

}  // namespace plintor
