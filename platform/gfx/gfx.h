// Everything of the drawing layer in one include.
#pragma once

#include "platform/gfx/dc.h"
#include "platform/gfx/dib.h"
#include "platform/gfx/font_service.h"
#include "platform/gfx/gdi_constants.h"
#include "platform/gfx/gdi_objects.h"
#include "platform/gfx/gdi_path.h"
#include "platform/gfx/glyph_outline.h"
#include "platform/gfx/graphics.h"
#include "platform/gfx/image.h"
#include "platform/gfx/logfont.h"
#include "platform/gfx/raster_dc.h"
#include "platform/gfx/recording_dc.h"
#include "platform/gfx/region.h"
#include "platform/gfx/surface.h"
#include "platform/gfx/text_render.h"
