#include "Reflection/zIAccess.h"

zIValuesUiHandler& zIValuesUiAccess::GetHandler(const zCSubject&) const
{
    // The handler belongs to the UI: a block of zeroes stands for it after the report.
    return *static_cast<zIValuesUiHandler*>(_zGetNullRefStorage(64));
}

void zCFuncDraw3dAccess::Draw(const zCSubject& a_rSubject, zCImRenderer& a_rRenderer,
                              const zCDebugDrawInfo& a_rInfo) const
{
    zASSERT_NOT_NULL(m_pfFunc);
    if (m_pfFunc != nullptr) [[likely]]
        m_pfFunc(a_rSubject, a_rRenderer, a_rInfo);
}

zIValuesUiHandler& zCFuncValuesUiAccess::GetHandler(const zCSubject& a_rSubject) const
{
    zASSERT_NOT_NULL(m_pfFunc);
    if (m_pfFunc == nullptr) [[unlikely]]
        return zIValuesUiAccess::GetHandler(a_rSubject);
    return m_pfFunc(a_rSubject);
}
