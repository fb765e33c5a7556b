#include "Engine/zIGameCall.h"

#include "Engine/zCGameCallSignal.h"
#include "Engine/zCGameObject.h"
#include "Kernel/zLog.h"
#include "Kernel/zUnits.h"
#include "Reflection/zMetaConstraints.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializer.h"

namespace
{
class zCGameCallRunContext
{
public:
    zCGameCallRunContext(const zCGameObject* a_pSender, const zIGameCall& a_rCall)
        : m_rStack(zLog::_zLogGetThreadContext().m_oContextStack)
    {
        m_rStack.Push(&zAppendGameObjectContext, a_pSender);
        m_rStack.Push(&_zGameCallAppendType, &a_rCall);
    }
    ~zCGameCallRunContext()
    {
        m_rStack.Pop();
        m_rStack.Pop();
    }
    zCGameCallRunContext(const zCGameCallRunContext&) = delete;
    zCGameCallRunContext& operator=(const zCGameCallRunContext&) = delete;

private:
    zCContextStack& m_rStack;
};
} // namespace

void _zGameCallAppendType(zCTString<char>& a_rsOut, const void* a_pData, const zCContextStackLogContext&)
{
    zASSERT_NOT_NULLPTR(a_pData);
    if (a_pData == nullptr) [[unlikely]]
        return;
    const zIMetaClass& rMetaClass = static_cast<const zIGameCall*>(a_pData)->GetMetaClass();
    a_rsOut += "GC:";
    if (rMetaClass.GetLabel().IsEmpty())
        a_rsOut += rMetaClass.GetName();
    else
        a_rsOut += rMetaClass.GetLabel();
}

void zIGameCall::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 1);
    zIMetaAttribute& rDelay = zMETA_ATTRIBUTE(5235, m_fDelay);
    rDelay.SetUnit(g_oUnitSecond);
    rDelay.AddConstraint(zCTMinMetaConstraint<float>::Create(0.0f));
}

zIGameCall::zIGameCall(const zIGameCall& a_rOther)
    : zISerializableCall0(a_rOther), zCTNodeListNode<zIGameCall, 0>(), zIGoPtrOwner(), m_fDelay(a_rOther.m_fDelay)
{
}

zIGameCall::~zIGameCall()
{
    zASSERT(m_pSignal == nullptr);
}

zCStatus zIGameCall::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializableCall0::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializableCall0", zCODE_REF);
    if (a_rSerializer.IsLoading() && a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor == 0)
        return zSuccess;
    if (a_rSerializer.Serialize(m_fDelay, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (a_rSerializer.IsLoading() && !(m_fDelay >= 0.0f))
        m_fDelay = _GetValidDelay();
    return zSuccess;
}

float zIGameCall::_GetValidDelay() const
{
    if (m_fDelay >= 0.0f) [[likely]]
        return m_fDelay;
    zLOG_ERROR("Game call {0} with the delay {1}: it runs without delay", GetMetaClass().GetName(), m_fDelay);
    return 0.0f;
}

void zIGameCall::AddedToSignal(zCSerializableCallSignal0& a_rSignal)
{
    if (a_rSignal.GetMetaClassId() != zCGameCallSignal::c_uMetaClassId)
        return;
    zCGameCallSignal& rSignal = static_cast<zCGameCallSignal&>(a_rSignal);
    zASSERT(m_pSignal == nullptr);
    if (m_pSignal != nullptr) [[unlikely]]
        return;
    m_pSignal = &rSignal;
    rSignal.m_lGameCalls.InsertLast(*this);
}

void zIGameCall::RemovingFromSignal(const zCSerializableCallSignal0& a_rSignal)
{
    zASSERT((m_pSignal == 0) || (m_pSignal == &a_rSignal));
    zASSERT((m_pSignal != 0) == (a_rSignal.GetMetaClassId() == zCGameCallSignal::c_uMetaClassId));
    if (m_pSignal == nullptr || m_pSignal != &a_rSignal) [[unlikely]]
        return;
    m_pSignal->m_lGameCalls.Remove(*this);
    m_pSignal = nullptr;
}

void zIGameCall::_Call(const zCGameCallSignalInfo& a_rInfo)
{
    const zCGameCallRunContext oContext(a_rInfo.m_pGameObject, *this);
    zASSERT(m_pSignal != 0);
    if (m_pSignal == nullptr) [[unlikely]]
        return;
    zCGameCallSignal* pSignal = m_pSignal;
    const zCGameCallSignalInfo* pPrevious = pSignal->m_pCurrentInfo;
    pSignal->m_pCurrentInfo = &a_rInfo;
    Call();
    // The call may have left its signal while it ran; the signal outlives the run.
    pSignal->m_pCurrentInfo = pPrevious;
}

const zCGameCallSignalInfo* zIGameCall::GetCurrentInfo() const
{
    return m_pSignal != nullptr ? m_pSignal->m_pCurrentInfo : nullptr;
}

zCGameScene* zIGameCall::GetSignalScene() const
{
    return m_pSignal != nullptr ? m_pSignal->GetScene() : nullptr;
}

zCTBuffer<zCGameObject*> zIGameCall::GetContextGos(const zCTStr<char>& a_sContext) const
{
    if (m_pSignal == nullptr || m_pSignal->GetPtrOwner() == nullptr)
        return zCTBuffer<zCGameObject*>();
    return m_pSignal->GetPtrOwner()->GetContextGos(a_sContext);
}

zCGameObject* zIGameCall::FindGoInContext(const zCTStr<char>& a_sGoName, const zCTStr<char>& a_sContext) const
{
    if (m_pSignal == nullptr || m_pSignal->GetPtrOwner() == nullptr)
        return nullptr;
    return m_pSignal->GetPtrOwner()->FindGoInContext(a_sGoName, a_sContext);
}

void zIGameCall::ListContexts(zIGoPtrOwnerContextLister& a_rLister) const
{
    if (m_pSignal != nullptr && m_pSignal->GetPtrOwner() != nullptr)
        m_pSignal->GetPtrOwner()->ListContexts(a_rLister);
}
