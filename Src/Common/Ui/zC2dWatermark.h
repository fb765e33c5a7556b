#pragma once

// A text drawn over the screen at a corner of the window, kept in one
// process-wide list. Watermarks are drawn only while the process-wide switch is
// set.

#include "Kernel/zCColor.h"
#include "Kernel/zCTGlobalListNode.h"
#include "Kernel/zCTString.h"
#include "Math/zCVec2.h"

class zC2dWatermark;
zDECLARE_GLOBAL_NODE_LIST(zC2dWatermark, 0)

    class zC2dWatermark : public zCTGlobalListNode<zC2dWatermark, 0>
{
public:
    // Alignments: measured from the left or top edge, or from the right or bottom one.
    static constexpr zUInt32 c_uAlignNear = 0;
    static constexpr zUInt32 c_uAlignFar = 2;

    zC2dWatermark() = default;
    zC2dWatermark(const zC2dWatermark&) = delete;
    zC2dWatermark& operator=(const zC2dWatermark&) = delete;

    void SetText(const zCTStr<char>& a_sText)
    {
        m_sText = a_sText;
        m_bLayoutDirty = true;
    }
    const zCTString<char>& GetText() const { return m_sText; }

    static bool IsDrawEnabled() { return ms_bDrawEnabled; }
    static void SetDrawEnabled(bool a_bVal) { ms_bDrawEnabled = a_bVal; }

    zCTString<char> m_sText;
    zCColor m_oColor = zCColor(1.0f, 1.0f, 1.0f, 1.0f);
    zCVec2 m_v2Anchor{0.0f, 0.0f};
    zCVec2 m_v2Offset{0.0f, 0.0f};
    zUInt32 m_uHAlign = c_uAlignNear;
    zUInt32 m_uVAlign = c_uAlignNear;
    bool m_bVisible = false;
    bool m_bLayoutDirty = true;

private:
    static inline bool ms_bDrawEnabled = true;
};
