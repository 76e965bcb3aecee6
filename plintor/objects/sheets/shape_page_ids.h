// Template and control ids of the shape property pages, and the string ids their texts come from.
#pragma once

#include "platform/base/types.h"

namespace plintor {

constexpr UINT IDD_CURVE_PAGE = 149;
constexpr UINT IDD_ARC3_PAGE = 156;
constexpr UINT IDD_ALTER_CURVE_PAGE = 313;
constexpr UINT IDD_CIRCLE_PAGE = 106;
constexpr UINT IDD_POLYLINE_PAGE = 152;
constexpr UINT IDD_POLYGON_PAGE = 150;
constexpr UINT IDD_RECTANGLE_PAGE = 153;
constexpr UINT IDD_SPLINE_PAGE = 154;
constexpr UINT IDD_BEZIER_PAGE = 155;
constexpr UINT IDD_SPIRAL_PAGE = 311;
constexpr UINT IDD_FAN_PAGE = 391;
constexpr UINT IDD_VECTOR_PATTERN_PAGE = 162;

// The frame's controls
constexpr int IDC_SHAPE_MIRROR_X = 1000;
constexpr int IDC_SHAPE_MIRROR_Y = 1001;
constexpr int IDC_SHAPE_AUTO_CLOSE = 1002;
constexpr int IDC_SHAPE_WIDTH = 1103;
constexpr int IDC_SHAPE_WIDTH_PERCENT = 1104;
constexpr int IDC_SHAPE_HEIGHT = 1105;
constexpr int IDC_SHAPE_HEIGHT_PERCENT = 1106;
constexpr int IDC_SHAPE_X = 1107;
constexpr int IDC_SHAPE_Y = 1108;
constexpr int IDC_SHAPE_ROTATION = 1109;
constexpr int IDC_SHAPE_LENGTH = 1110;
constexpr int IDC_SHAPE_SWAP_ENDS = 1129;
constexpr int IDC_SHAPE_KEEP_RATIO = 1257;
constexpr int IDC_SHAPE_LINK_LINE = 1307;

// The arc page's own controls (1110 is its type length there)
constexpr int IDC_ARC_TYPE_LENGTH = 1110;
constexpr int IDC_ARC_TYPE_RATIO = 1111;
constexpr int IDC_ARC_CURVE_LENGTH = 1112;
constexpr int IDC_ARC_TYPE = 1267;
constexpr int IDC_ARC_FORWARD = 1130;

// The circle page's own controls
constexpr int IDC_CIRCLE_RADIUS = 1004;
constexpr int IDC_CIRCLE_START_ANGLE = 1027;
constexpr int IDC_CIRCLE_CLOCKWISE = 1030;
constexpr int IDC_CIRCLE_COUNTERCLOCKWISE = 1031;

// The polyline page's own control
constexpr int IDC_POLYLINE_VERTEX_TYPE = 1308;

// The polygon page's own controls
constexpr int IDC_POLYGON_SIDES = 1010;
constexpr int IDC_POLYGON_SHARPNESS = 1011;
constexpr int IDC_POLYGON_SLIDER = 1012;
constexpr int IDC_POLYGON_PLAIN = 1013;
constexpr int IDC_POLYGON_STAR = 1014;
constexpr int IDC_POLYGON_SIDES_SPIN = 1020;
constexpr int IDC_POLYGON_SHARPNESS_SPIN = 1021;

// The rectangle page's own controls
constexpr int IDC_RECT_ROUNDING = 1016;
constexpr int IDC_RECT_ROUNDING_SLIDER = 1017;
constexpr int IDC_RECT_ROUNDING_SPIN = 1022;

// The spiral page's own controls
constexpr int IDC_SPIRAL_EQUAL_SPACING = 1170;
constexpr int IDC_SPIRAL_EXPANDING = 1171;
constexpr int IDC_SPIRAL_TURNS = 1172;
constexpr int IDC_SPIRAL_GROWTH_SPIN = 1173;
constexpr int IDC_SPIRAL_GROWTH_SLIDER = 1174;
constexpr int IDC_SPIRAL_GROWTH = 1175;
constexpr int IDC_SPIRAL_TURNS_SPIN = 1176;

// The fan page's own controls
constexpr int IDC_FAN_TOP_CHORD = 1111;
constexpr int IDC_FAN_TOP_RADIUS = 1112;
constexpr int IDC_FAN_BOTTOM_RADIUS = 1113;
constexpr int IDC_FAN_BOTTOM_CHORD = 5155;
constexpr int IDC_FAN_CAP_HEIGHT = 5156;
constexpr int IDC_FAN_PICTURE = 5157;

// The vector-pattern page's controls
constexpr int IDC_PATTERN_FIRST_MEMBER = 1000;
constexpr int IDC_PATTERN_MEMBER_KIND = 1008;
constexpr int IDC_PATTERN_MEMBER_PARAMS = 1009;
constexpr int IDC_PATTERN_PREVIEW = 1016;
constexpr int IDC_PATTERN_WIDTH = 1033;
constexpr int IDC_PATTERN_HEIGHT = 1034;
constexpr int IDC_PATTERN_REF_Y = 1036;
constexpr int IDC_PATTERN_ROW_SPACING = 1037;
constexpr int IDC_PATTERN_ROW_OFFSET = 1038;
constexpr int IDC_PATTERN_COLUMN_SPACING = 1039;
constexpr int IDC_PATTERN_COLUMN_OFFSET = 1040;
constexpr int IDC_PATTERN_NEXT_MEMBER = 1046;
constexpr int IDC_PATTERN_REF_X_SPIN = 1059;
constexpr int IDC_PATTERN_REF_Y_SPIN = 1060;
constexpr int IDC_PATTERN_REF_X = 1061;
constexpr int IDC_PATTERN_NAME = 1367;
constexpr int IDC_PATTERN_CHOOSE = 1368;

// String ids
constexpr int IDS_OBJECT_KIND_NAME_BASE = 3588;  // + the object-kind code
constexpr int IDS_LINK_JUMP = 3099;
constexpr int IDS_LINK_TURNED_JUMP = 3143;
constexpr int IDS_ARC_PLAIN = 2524;
constexpr int IDS_ARC_S_LINE = 2405;
constexpr int IDS_ARC_WAVE = 2428;
constexpr int IDS_ARC_ARCH = 2429;

// Registers the page templates (once); the pages' constructors do it too.
void RegisterShapePageTemplates();

}  // namespace plintor
