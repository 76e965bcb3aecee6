// The library's string table: the texts its code loads by id. Add an entry here together with the code that
// loads it.
#include <mutex>

#include "platform/io/resources.h"
#include "plintor/base/strings.h"

namespace plintor {
namespace {

const plat::StringEntry kStrings[] = {
    {2041, u"自定义"},  // custom paper size
    // Shape panels of the attribute bar: titles, labels and tool tips
    {2067, u"置  前"},  // bring forward
    {2068, u"置  后"},  // send back
    {2071, u"属性条"},  // attribute bar
    {2072, u"对象中心点的X坐标\n中心点的X坐标"},
    {2073, u"对象中心点的Y坐标\n中心点的Y坐标"},
    {2076, u"对象尺寸大小"},
    {2077, u"对象的宽度\n对象宽度"},
    {2079, u"对象的高度\n对象高度"},
    {2081, u"把当前对象宽度放大的倍数\n宽度放大倍数"},
    {2082, u"把当前对象高度放大的倍数\n高度放大倍数"},
    {2085, u"当前对象旋转角度"},
    {2086, u"当前对象旋转角度，为正则顺时针旋转\n旋转角度"},
    {2088, u"对当前对象作水平镜象变换\n水平镜象"},
    {2089, u"对当前对象作垂直镜象变换\n垂直镜象"},
    {2091, u"将当前对象首尾连接\n自动封闭"},
    {2097, u"对象中心点的X坐标\n中心点的X坐标"},
    {2098, u"对象中心点的Y坐标\n中心点的Y坐标"},
    {2101, u"对象尺寸大小"},
    {2102, u"对象的宽度\n对象宽度"},
    {2104, u"对象的高度\n对象高度"},
    {2105, u"把当前对象转化为星形或多边形\n转化为星形或多边形"},
    {2107, u"把当前对象宽度放大的倍数\n宽度放大倍数"},
    {2108, u"把当前对象高度放大的倍数\n高度放大倍数"},
    {2111, u"当前对象旋转角度"},
    {2112, u"当前对象旋转角度，为正则顺时针旋转\n旋转角度"},
    {2114, u"对当前对象作水平镜象变换\n水平镜象"},
    {2115, u"对当前对象作垂直镜象变换\n垂直镜象"},
    {2116, u"当前对象边角光滑度"},
    {2117, u"当前对象边角光滑度，值越大，光滑度越高\n边角光滑度"},
    {2118, u"当前对象边角光滑度，值越大，光滑度越高\n边角光滑度"},
    {2119, u"将当前对象置前\n置前"},
    {2120, u"前当前对象置后\n置后"},
    {2125, u"当前对象的顶点数\n顶点数"},
    {2126, u"当前对象的顶点数\n顶点数"},
    {2220, u"对象中心点的X坐标\n中心点的X坐标"},
    {2221, u"对象中心点的Y坐标\n中心点的Y坐标"},
    {2224, u"对象尺寸大小"},
    {2225, u"对象的宽度\n对象宽度"},
    {2227, u"对象的高度\n对象高度"},
    {2229, u"把当前对象宽度放大的倍数\n宽度放大倍数"},
    {2230, u"把当前对象高度放大的倍数\n高度放大倍数"},
    {2233, u"当前对象旋转角度"},
    {2234, u"当前对象旋转角度，为正则顺时针旋转\n旋转角度"},
    {2236, u"对当前对象作水平镜象变换\n水平镜象"},
    {2237, u"对当前对象作垂直镜象变换\n垂直镜象"},
    {2238, u"将当前对象首尾连接\n自动封闭"},
    {2240, u"对象中心点的X坐标\n中心点的X坐标"},
    {2241, u"对象中心点的Y坐标\n中心点的Y坐标"},
    {2244, u"对象尺寸大小"},
    {2245, u"对象的宽度\n对象宽度"},
    {2247, u"对象的高度\n对象高度"},
    {2249, u"把当前对象宽度放大的倍数\n宽度放大倍数"},
    {2250, u"把当前对象高度放大的倍数\n高度放大倍数"},
    {2253, u"当前对象旋转角度"},
    {2254, u"当前对象旋转角度，为正则顺时针旋转\n旋转角度"},
    {2256, u"对当前对象作水平镜象变换\n水平镜象"},
    {2257, u"对当前对象作垂直镜象变换\n垂直镜象"},
    {2258, u"将当前对象首尾连接\n自动封闭"},
    {2260, u"对象中心点的X坐标\n中心点的X坐标"},
    {2261, u"对象中心点的Y坐标\n中心点的Y坐标"},
    {2264, u"对象尺寸大小"},
    {2265, u"对象的宽度\n对象宽度"},
    {2267, u"对象的高度\n对象高度"},
    {2269, u"把当前对象宽度放大的倍数\n宽度放大倍数"},
    {2270, u"把当前对象高度放大的倍数\n高度放大倍数"},
    {2273, u"当前对象旋转角度"},
    {2274, u"当前对象旋转角度，为正则顺时针旋转\n旋转角度"},
    {2276, u"对当前对象作水平镜象变换\n水平镜象"},
    {2277, u"对当前对象作垂直镜象变换\n垂直镜象"},
    {2278, u"将当前对象首尾连接\n自动封闭"},
    {2280, u"对象中心点的X坐标\n中心点的X坐标"},
    {2281, u"对象中心点的Y坐标\n中心点的Y坐标"},
    {2284, u"对象尺寸大小"},
    {2285, u"对象的宽度\n对象宽度"},
    {2287, u"对象的高度\n对象高度"},
    {2289, u"把当前对象宽度放大的倍数\n宽度放大倍数"},
    {2290, u"把当前对象高度放大的倍数\n高度放大倍数"},
    {2293, u"当前对象旋转角度"},
    {2294, u"当前对象旋转角度，为正则顺时针旋转\n旋转角度"},
    {2296, u"对当前对象作水平镜象变换\n水平镜象"},
    {2297, u"对当前对象作垂直镜象变换\n垂直镜象"},
    {2298, u"将当前对象首尾连接\n自动封闭"},
    {2318, u"半径:"},                  // radius
    {2323, u"转化为曲线\n转化为曲线"},  // convert to curve
    {2346, u"转向\n转向"},              // turn direction
    {2404, u"类型\n类型"},
    {2405, u"S型线"},   // S-line
    {2428, u"波浪线"},  // wave line
    {2429, u"拱型线"},  // arch
    {2524, u"普通型"},  // plain
    {2525, u"长度\n长度"},
    {2988, u"高度"},    // height
    {3003, u"高度\n高度"},
    {3069, u"正向"},    // forward
    {3095, u"正向\n正向"},
    // Range messages of the numeric fields
    {2473, u"所 输 入 的 值 应"},              // the value entered should be
    {2474, u" 且 小 于 等 于 "},               // and at most
    {2475, u" ！"},
    {2476, u" 的 值 ！"},                      // (a) value!
    {2478, u" 请 输 入 一 个"},                // please enter a
    {2479, u" 大 于 等 于 "},                  // at least
    {2480, u" 小 于 等 于 "},                  // at most
    {2483, u" 请 输 入 任 意 一 个 数 ！  "},  // please enter any number!
    // Link lines of the shape pages
    {3099, u"跨步"},      // jump
    {3143, u"翻头跨步"},  // jump with the head turned
    {3264, u"类型:"},     // type
    // Object kind names (3588 + the kind code)
    {3592, u"组合曲线"},    // curve
    {3596, u"多边形"},      // polygon
    {3599, u"折线"},        // polyline
    {3600, u"样条曲线"},    // spline
    {3601, u"Bezier曲线"},  // Bezier curve
    {3602, u"圆弧"},        // arc
    {3603, u"圆"},          // circle
    {3607, u"对边曲线"},    // opposite-edge curve
    {3813, u"毫米"},    // millimetre
    {3814, u"厘米"},    // centimetre
    {3815, u"米"},      // metre
    {3816, u"英寸"},    // inch
    {3861, u"长度"},    // length
    // File kinds
    {4085, u"FerolinKadoro"},
    {4086, u"Ferolin打版"},
    {4087, u"田岛"},
    {4088, u"百灵达"},
    {4089, u"ZSK"},
    {4090, u"美高"},
    {4091, u"万佳"},
    {4092, u"AutoCAD"},
    {4093, u"Windows Metafile"},
    {4094, u"Enhanced Windows Metafile"},
    {4095, u"图案库文件"},    // pattern library file
    {4096, u"小花样库文件"},  // small motif library file
    {4097, u"参数库文件"},    // parameter library file
    // Thread colour names and the basic table's brand
    {4180, u"黑色"},          // black
    {4181, u"蓝色"},          // blue
    {4182, u"绿色"},          // green
    {4184, u"红色"},          // red
    {4186, u"深黄"},          // deep yellow
    {4188, u"灰色"},          // grey
    {4196, u"缺省"},          // default
    {4197, u"黄色"},          // yellow
    {4198, u"青色"},          // cyan
    {4199, u"橙色"},          // orange
    {4200, u"紫色"},          // purple
    {4223, u"褐色"},          // brown
    {4227, u"粉色"},          // pink
    {4228, u"黄褐色"},        // tan
    {4229, u"青绿色"},        // turquoise
    {4230, u"洋红"},          // magenta
    {4231, u"深绿"},          // dark green
    {4232, u"深蓝"},          // dark blue
    {4233, u"深红"},          // dark red
    {4234, u"白色"},          // white
    {4235, u"沙黄"},          // sand yellow
    {4236, u"粉蓝"},          // powder blue
    {4237, u"黄色"},          // yellow
    {4238, u"中黄"},          // medium yellow
    {4239, u"橘黄"},          // orange yellow
    {4240, u"深褐色"},        // dark brown
    {4241, u"深褐色"},        // dark brown
    {4242, u"深红"},          // dark red
    {4243, u"褐红色"},        // maroon
    {4244, u"深紫色"},        // dark purple
    {4245, u"紫黑色"},        // purple black
    {4246, u"深粉紫色"},      // deep pink purple
    {4247, u"粉紫色"},        // pink purple
    {4248, u"海蓝色"},        // sea blue
    {4249, u"海军蓝"},        // navy blue
    {4250, u"海绿色"},        // sea green
    {4251, u"叶绿色"},        // leaf green
    {4252, u"浅灰褐色"},      // light grey brown
    {4253, u"灰绿色"},        // grey green
    {4254, u"金黄色"},        // golden yellow
    {4255, u"深灰色"},        // dark grey
    {4256, u"银灰色"},        // silver grey
    {4283, u"空设备"},        // no device
    {4284, u"绣花机"},        // embroidery machine
    {4285, u"飞梭机"},        // schiffli machine
    {4286, u"绗缝机"},        // quilting machine
    {4287, u"苏拉"},
    {4288, u"考曼利奥"},
    {4289, u"平冈"},
    {4290, u"丽绣"},
    {4291, u"苍克斯"},
    {4292, u"羽岛"},
    {4293, u"苏州单头"},
    {4294, u"Ferolin"},
    {4310, u"韩国Micro"},
    {4356, u"EPROM"},
    {4364, u"元昌"},
    {4382, u"绣线表文件"},  // thread table file
    {4397, u"HPGL Plotter File"},
    {4398, u"志成"},
    {4404, u"WEMS"},
};

}  // namespace

void RegisterStringTable() {
  static std::once_flag once;
  std::call_once(once, [] { plat::Resources::Global().Register({.strings = kStrings}); });
}

}  // namespace plintor
