#include "Engine/zCConditionalGameCall.h"

#include "Engine/zCGameObject.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializer.h"

void zCConditionalGameCall::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Conditional"));
    zMETA_ATTRIBUTE(8933, m_oProbe);
    zMETA_ATTRIBUTE(8934, m_oSignalSuccess);
    zMETA_ATTRIBUTE(8935, m_oSignalFailure);
}

zCStatus zCConditionalGameCall::Serialize(zISerializer& a_rSerializer)
{
    if (zIGameCall::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIGameCall", zCODE_REF);
    if (a_rSerializer.Serialize(m_oProbe, "").IsFailure() ||
        m_oSignalSuccess.Serialize(a_rSerializer, "").IsFailure() ||
        m_oSignalFailure.Serialize(a_rSerializer, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCConditionalGameCall::Call()
{
    const zCGameCallSignalInfo* pInfo = GetCurrentInfo();
    zASSERT(pInfo != 0);
    if (pInfo == nullptr) [[unlikely]]
        return;
    zCContextStack& rStack = zLog::_zLogGetThreadContext().m_oContextStack;
    rStack.Push(&zAppendGameObjectContext, pInfo->m_pGameObject);
    const zIGameTest* pRoot = m_oProbe.GetRootTest();
    if (pRoot == nullptr)
        zLOG_WARN("Probe is empty");
    else
    {
        bool bAnswer = false;
        if (!pRoot->Test(bAnswer))
            zLOG_ERROR("Error calling probe");
        else if (bAnswer != pRoot->GetNegate())
            m_oSignalSuccess.Call(*pInfo);
        else
            m_oSignalFailure.Call(*pInfo);
    }
    rStack.Pop();
}

void zCConditionalGameCall::GetDebugName(zCTString<char>& a_rsOut) const
{
    m_oProbe.GetDebugName(a_rsOut);
    a_rsOut += " ?";
}

void zCConditionalGameCall::OnGameRegister()
{
    zCGameScene* pScene = GetSignalScene();
    zASSERT(pScene != 0);
    if (pScene == nullptr) [[unlikely]]
        return;
    m_oProbe.OnGameRegister();
    m_oSignalSuccess.OnGameRegister(*pScene);
    m_oSignalFailure.OnGameRegister(*pScene);
}

void zCConditionalGameCall::OnGameUnregister()
{
    if (m_oSignalSuccess.IsGameRegistered())
        m_oSignalSuccess.OnGameUnregister();
    if (m_oSignalFailure.IsGameRegistered())
        m_oSignalFailure.OnGameUnregister();
    if (m_oProbe.IsGameRegistered())
        m_oProbe.OnGameUnregister();
}

void zCConditionalGameCall::OnSceneChanged()
{
    m_oProbe.OnSceneChanged();
    m_oSignalSuccess.OnSceneChanged();
    m_oSignalFailure.OnSceneChanged();
}
