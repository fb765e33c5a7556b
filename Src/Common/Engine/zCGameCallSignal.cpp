#include "Engine/zCGameCallSignal.h"

#include "Basis/zIGameAtom.h"
#include "Engine/zCGameObject.h"
#include "Engine/zCGameScene.h"
#include "Kernel/zErrorStatus.h"
#include "Serialization/zISerializer.h"

namespace
{
// While a call hears from its signal, log lines name the call.
class zCGameCallContext
{
public:
    explicit zCGameCallContext(const zIGameCall& a_rCall) : m_rStack(zLog::_zLogGetThreadContext().m_oContextStack)
    {
        m_rStack.Push(&_zGameCallAppendType, &a_rCall);
    }
    ~zCGameCallContext() { m_rStack.Pop(); }
    zCGameCallContext(const zCGameCallContext&) = delete;
    zCGameCallContext& operator=(const zCGameCallContext&) = delete;

private:
    zCContextStack& m_rStack;
};

// Layouts since format 1.8 carry two values after the calls.
constexpr zUInt16 c_u16TrailerFileMinor = 8;
} // namespace

zCGameCallSignalInfo::zCGameCallSignalInfo(zCGameObject& a_rGo)
    : m_pGame(a_rGo.GetGame()), m_pScene(a_rGo.GetScene()), m_pGameObject(&a_rGo), m_vPosition(a_rGo.GetPos())
{
}

zCGameCallSignalInfo::zCGameCallSignalInfo(zCGameObject& a_rGo, const zCVec3& a_rv3Position)
    : m_pGame(a_rGo.GetGame()), m_pScene(a_rGo.GetScene()), m_pGameObject(&a_rGo), m_vPosition(a_rv3Position)
{
}

void zCGameCallSignal::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Game signal"));
}

zCGameCallSignal::~zCGameCallSignal()
{
    // Cleared here, while the calls still see a game-call signal.
    Clear();
    zASSERT(m_lGameCalls.IsEmpty());
}

zCGameCallSignal& zCGameCallSignal::operator=(const zCGameCallSignal& a_rOther)
{
    if (this == &a_rOther)
        return *this;
    Clear();
    const zCTVector<zISerializableCall0*>& rvpCalls = a_rOther.GetCalls();
    const zUInt uCount = rvpCalls.GetLength();
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
    {
        zISerializable* pClone = nullptr;
        if (zISerializable::CloneObject(*rvpCalls[uIndex], pClone).IsFailure() || pClone == nullptr)
        {
            _zAddErrorLine(zCODE_REF, zCTString<char>("Error cloning call {} {}", uIndex,
                                                      rvpCalls[uIndex]->GetMetaClass().GetName()));
            _zStopError();
            continue;
        }
        _AddCall(static_cast<zISerializableCall0&>(*pClone), false);
    }
    return *this;
}

zCStatus zCGameCallSignal::Serialize(zISerializer& a_rSerializer, const char* a_szName)
{
    const bool bCallsDone = zCSerializableCallSignal0::Serialize(a_rSerializer, a_szName).IsSuccess();
    // The calls read are linked even when the rest failed: each is then owned and
    // linked once, whatever frees the signal.
    if (a_rSerializer.IsLoading())
        _LinkLoadedCalls();
    if (!bCallsDone)
        return _zAddParentClassErrorLine(a_rSerializer, "zCSerializableCallSignal0", zCODE_REF);
    if (a_rSerializer.IsSaving() || a_rSerializer.GetFileVersion().m_u16Minor >= c_u16TrailerFileMinor)
    {
        zUInt32 uVersion = 1;
        if (a_rSerializer.Serialize(uVersion, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        if (uVersion >= 1)
        {
            bool bUnused = false;
            if (a_rSerializer.Serialize(bUnused, "").IsFailure())
                return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        }
    }
    return zSuccess;
}

void zCGameCallSignal::_LinkLoadedCalls()
{
    // Whatever else the loaded data holds, a game-call signal holds game calls only.
    const zCTVector<zISerializableCall0*>& rvpCalls = GetCalls();
    for (zUInt uIndex = rvpCalls.GetLength(); uIndex-- > 0;)
        if (!rvpCalls[uIndex]->GetMetaClass().IsKindOf(zIGameCall::MetaClass()))
        {
            zLOG_ERROR("A game signal cannot hold a call of type {0}", rvpCalls[uIndex]->GetMetaClass().GetName());
            delete TakeCall(uIndex);
        }
        else if (zIGameCall* pCall = static_cast<zIGameCall*>(rvpCalls[uIndex]);
                 pCall->GetSignal() != nullptr && pCall->GetSignal() != this)
        {
            // Owned once: the signal that took it first keeps it.
            zLOG_ERROR("A game call of type {0} is held by another signal; dropped", pCall->GetMetaClass().GetName());
            _DetachLoadedCall(uIndex);
        }
    RelinkCalls();
}

void zCGameCallSignal::_ForgetCalls()
{
    for (zUInt uIndex = GetCalls().GetLength(); uIndex-- > 0;)
    {
        zISerializableCall0* pCall = GetCalls()[uIndex];
        if (pCall->GetMetaClass().IsKindOf(zIGameCall::MetaClass()) &&
            static_cast<zIGameCall*>(pCall)->GetSignal() == this)
            TakeCall(uIndex);
        else
            _DetachLoadedCall(uIndex);
    }
}

void zCGameCallSignal::OnCallAdded(zISerializableCall0& a_rCall, bool)
{
    if (!m_bGameRegistered || !a_rCall.GetMetaClass().IsKindOf(zIGameCall::MetaClass()))
        return;
    zIGameCall& rCall = static_cast<zIGameCall&>(a_rCall);
    const zCGameCallContext oContext(rCall);
    rCall.OnGameRegister();
}

void zCGameCallSignal::OnCallRemoving(zISerializableCall0& a_rCall)
{
    if (!m_bGameRegistered || !a_rCall.GetMetaClass().IsKindOf(zIGameCall::MetaClass()))
        return;
    zIGameCall& rCall = static_cast<zIGameCall&>(a_rCall);
    // No occurrence may outlive the call it names.
    m_pScene->GetGameCallStep().RemoveCall(rCall);
    const zCGameCallContext oContext(rCall);
    rCall.OnGameUnregister();
}

void zCGameCallSignal::Call(const zCGameCallSignalInfo& a_rInfo)
{
    zASSERT(m_pScene != 0);
    if (m_pScene == nullptr) [[unlikely]]
        return;
    const float fTime = m_pScene->GetTime().m_fCurrentTime;
    zCGameCallScheduleStep& rStep = m_pScene->GetGameCallStep();
    for (zIGameCall* pCall = m_lGameCalls.GetLastNode(); pCall != nullptr && pCall != m_lGameCalls.End();
         pCall = m_lGameCalls.Prev(pCall))
        if (pCall->m_bEnable)
            rStep.AddCallOccurrence(*pCall, a_rInfo, fTime + pCall->_GetValidDelay());
}

void zCGameCallSignal::OnGameRegister(zCGameScene& a_rScene)
{
    zASSERT(m_bGameRegistered == false);
    zASSERT(m_pPtrOwner != 0);
    zASSERT(m_pScene == 0);
    if (m_bGameRegistered || m_pPtrOwner == nullptr) [[unlikely]]
        return;
    m_pScene = &a_rScene;
    m_bGameRegistered = true;
    for (zIGameCall* pCall = m_lGameCalls.Begin(); pCall != m_lGameCalls.End(); pCall = m_lGameCalls.Next(pCall))
    {
        const zCGameCallContext oContext(*pCall);
        pCall->OnGameRegister();
    }
}

void zCGameCallSignal::OnSceneChanged()
{
    zASSERT(m_bGameRegistered);
    zASSERT(m_pScene != 0);
    if (!m_bGameRegistered) [[unlikely]]
        return;
    for (zIGameCall* pCall = m_lGameCalls.Begin(); pCall != m_lGameCalls.End(); pCall = m_lGameCalls.Next(pCall))
    {
        const zCGameCallContext oContext(*pCall);
        pCall->OnSceneChanged();
    }
}

void zCGameCallSignal::OnGameUnregister()
{
    zASSERT(m_bGameRegistered);
    zASSERT(m_pScene != 0);
    if (!m_bGameRegistered || m_pScene == nullptr) [[unlikely]]
        return;
    zCGameCallScheduleStep& rStep = m_pScene->GetGameCallStep();
    for (zIGameCall* pCall = m_lGameCalls.Begin(); pCall != m_lGameCalls.End(); pCall = m_lGameCalls.Next(pCall))
    {
        rStep.RemoveCall(*pCall);
        const zCGameCallContext oContext(*pCall);
        pCall->OnGameUnregister();
    }
    m_bGameRegistered = false;
    m_pScene = nullptr;
}

void zCGameCallSignal::GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport, const zIGameAtom* a_pAtom) const
{
    for (const zIGameCall* pCall = m_lGameCalls.Begin(); pCall != m_lGameCalls.End(); pCall = m_lGameCalls.Next(pCall))
        pCall->GameCheck(a_eCheck, a_rReport, a_pAtom);
}

zIGameAtom* zCGameCallSignal::GetOwnerAtom() const
{
    return dynamic_cast<zIGameAtom*>(m_pPtrOwner);
}

float zCGameCallSignal::GetMaxDelay() const
{
    float fMax = 0.0f;
    for (const zIGameCall* pCall = m_lGameCalls.Begin(); pCall != m_lGameCalls.End(); pCall = m_lGameCalls.Next(pCall))
        if (pCall->m_bEnable && pCall->m_fDelay > fMax)
            fMax = pCall->m_fDelay;
    return fMax;
}

void zCGameCallSignal::GetDescription(zCTString<char>& a_rsOut) const
{
    const zUInt uCount = GetCalls().GetLength();
    if (uCount == 0)
        a_rsOut += "empty";
    else if (uCount == 1)
        a_rsOut += "1 call";
    else
        a_rsOut += zCTString<char>("{0} calls", uCount);
}
