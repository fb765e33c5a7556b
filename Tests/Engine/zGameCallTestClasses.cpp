#include "zGameCallTestClasses.h"

#include "Serialization/zISerializer.h"
#include "Serialization/zSTSerialize.h"

zCStatus zCTestSignalGo::Serialize(zISerializer& a_rSerializer)
{
    if (zCTestGo::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zCTestGo", zCODE_REF);
    if (a_rSerializer.SerializeValue(m_v3Position, "").IsFailure() ||
        m_oSignal.Serialize(a_rSerializer, "").IsFailure() || m_oSignal2.Serialize(a_rSerializer, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCTestSignalGo::OnGameRegister()
{
    zCTestGo::OnGameRegister();
    m_oSignal.OnGameRegister(*GetScene());
    m_oSignal2.OnGameRegister(*GetScene());
}

void zCTestSignalGo::OnSceneChanged()
{
    zCTestGo::OnSceneChanged();
    m_oSignal.OnSceneChanged();
    m_oSignal2.OnSceneChanged();
}

void zCTestSignalGo::OnGameUnregister()
{
    m_oSignal2.OnGameUnregister();
    m_oSignal.OnGameUnregister();
    zCTestGo::OnGameUnregister();
}

zCStatus zCTestRecordCall::Serialize(zISerializer& a_rSerializer)
{
    if (zIGameCall::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIGameCall", zCODE_REF);
    if (a_rSerializer.Serialize(m_sName, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCTestRecordCall::Call()
{
    const zCGameCallSignalInfo* pInfo = GetCurrentInfo();
    std::string sEvent =
        zToStd(m_sName) + "@" + std::to_string(GetSignalScene()->GetTime().m_fCurrentTime).substr(0, 3);
    if (pInfo != nullptr && pInfo->m_pGameObject != nullptr)
        sEvent += "[" + zToStd(pInfo->m_pGameObject->GetName()) + "]";
    zEngineTestEvents().push_back(sEvent);
    if (m_pFire != nullptr && pInfo != nullptr)
        m_pFire->Call(*pInfo);
    if (m_bUnregisterSignal)
        m_pSignal->OnGameUnregister();
}
