#include "Engine/zCSetMasterLevelGameCall.h"

#include "Engine/zCGameCallSignal.h"
#include "Engine/zCGameScene.h"
#include "Engine/zCGameStream.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializer.h"

void zCSetMasterLevelGameCall::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Set master level"));
    zMETA_ATTRIBUTE(1491, m_oLevelRef);
}

zCSetMasterLevelGameCall::zCSetMasterLevelGameCall()
    : m_oLevelRef(zCTStr<char>(), zCTStr<char>(), &zGetMetaClass<zCGameStream>())
{
}

zCStatus zCSetMasterLevelGameCall::Serialize(zISerializer& a_rSerializer)
{
    if (zIGameCall::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIGameCall", zCODE_REF);
    if (m_oLevelRef.Serialize(a_rSerializer, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCSetMasterLevelGameCall::Call()
{
    const zCGameCallSignalInfo* pInfo = GetCurrentInfo();
    if (pInfo == nullptr || pInfo->m_pScene == nullptr)
    {
        zLOG_WARN("No scene");
        return;
    }
    if (!m_oLevelRef.IsRefEmpty())
    {
        pInfo->m_pScene->RequestMasterLevel(m_oLevelRef);
        return;
    }
    if (pInfo->m_pGameObject == nullptr || pInfo->m_pGameObject->GetLevel() == nullptr)
    {
        zLOG_WARN("No game object");
        return;
    }
    pInfo->m_pScene->AsyncChangeMasterLevel(*pInfo->m_pGameObject->GetLevel());
}

void zCSetMasterLevelGameCall::GetDebugName(zCTString<char>& a_rsOut) const
{
    if (m_oLevelRef.IsRefEmpty())
        a_rsOut += "This level";
    else
        a_rsOut += m_oLevelRef.GetStreamId();
}
