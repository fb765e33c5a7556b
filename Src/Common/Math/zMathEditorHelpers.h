#pragma once

// The editor-control service the math code needs before the editor offers it:
// the singleton that may be absent and its current edit target, which is told
// when data changed under it. In zMathStandIn and brought in by name, as in
// zMathKernelHelpers.h.

#include "Kernel/zTypes.h"

namespace zMathStandIn
{
class zIUiEditTarget
{
public:
    virtual ~zIUiEditTarget() = default;

    bool IsChanged() const { return m_bChanged; }
    void SetChanged(bool a_bChanged) { m_bChanged = a_bChanged; }
    virtual void NotifyChange(bool a_bChanged) = 0;

private:
    bool m_bChanged = false;
};

class zCUiEditorControl
{
public:
    // Null while no editor runs.
    static zCUiEditorControl* GetInstance() { return s_pInstance; }
    static void SetInstance(zCUiEditorControl* a_pInstance) { s_pInstance = a_pInstance; }

    zIUiEditTarget* GetCurrentEditTarget() const { return m_pCurrentEditTarget; }
    void SetCurrentEditTarget(zIUiEditTarget* a_pTarget) { m_pCurrentEditTarget = a_pTarget; }

private:
    static inline zCUiEditorControl* s_pInstance = nullptr;
    zIUiEditTarget* m_pCurrentEditTarget = nullptr;
};
} // namespace zMathStandIn

using zMathStandIn::zCUiEditorControl;
using zMathStandIn::zIUiEditTarget;
