#pragma once

// Places a UI window on the screen projection of a world point, clamped so that
// the whole window stays on the screen: a point off the screen (or behind the
// camera, mirrored first) presses the window against the border in its
// direction, the direction from the screen centre kept. Coordinates are relative
// to a reference window's position; both position pairs of the window are set.
// Answers the border touched: 1 top, 2 bottom, 4 left, 8 right, 0 none.

#include "Math/zCUInt2.h"
#include "Math/zCVec3.h"

class zCCamera;
class zCUIWindow;

// Edge mask bits.
inline constexpr zUInt32 c_uUIPlaceEdgeTop = 1;
inline constexpr zUInt32 c_uUIPlaceEdgeBottom = 2;
inline constexpr zUInt32 c_uUIPlaceEdgeLeft = 4;
inline constexpr zUInt32 c_uUIPlaceEdgeRight = 8;

// On the main render window's client size (none: an empty screen).
zUInt32 zPlaceUIWindowAtWorldPoint(zCUIWindow& a_rWindow, const zCUIWindow& a_rReference, const zCVec3& a_rv3Point,
                                   const zCCamera& a_rCamera);
// On a screen of the given size in pixels. An empty screen, a point on the
// camera plane or a window larger than the screen still place the window at
// finite coordinates.
zUInt32 zPlaceUIWindowAtWorldPoint(zCUIWindow& a_rWindow, const zCUIWindow& a_rReference, const zCVec3& a_rv3Point,
                                   const zCCamera& a_rCamera, const zCUInt2& a_ru2Viewport);
