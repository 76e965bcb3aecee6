// Off-screen images of the design.
#pragma once

namespace kuv {

class CDesignContent;
struct tagDesignFileHeader;
struct tagDocEditState;

// Renders the design's preview picture into the header: in, the picture size in dWidth and dHeight; out, pPreview,
// nPreviewBytes, the design's size in mm and its stitch and colour-change counts.
void RenderDesignPreview(tagDocEditState& state, CDesignContent& canvas, tagDesignFileHeader& header);

}  // namespace kuv
