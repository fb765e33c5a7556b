#include "Engine/zCMultiStateStoreGo.h"

#include "Engine/zCGameScene.h"
#include "Engine/zCMultiStateApplyGo.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializer.h"

void zCMultiStateStoreGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Multi State Store"));
    zMETA_ATTRIBUTE(112063178, m_sStateName0);
    zMETA_ATTRIBUTE(112063179, m_sStateName1);
}

zCMultiStateStoreGo::zCMultiStateStoreGo()
    : m_sStateName0(zCTStrLiteral<char>("Off")), m_sStateName1(zCTStrLiteral<char>("On"))
{
}

zCMultiStateStoreGo::~zCMultiStateStoreGo()
{
    while (m_lApplyGos.IsNotEmpty())
    {
        zCMultiStateApplyGo& rApplyGo = m_lApplyGos.GetFirstObject();
        m_lApplyGos.Remove(rApplyGo);
        rApplyGo._OnStoreDestroyed();
    }
}

zCStatus zCMultiStateStoreGo::Serialize(zISerializer& a_rSerializer)
{
    if (zIImmaterialGo::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIImmaterialGo", zCODE_REF);
    if (a_rSerializer.Serialize(m_sStateName0, "").IsFailure() ||
        a_rSerializer.Serialize(m_sStateName1, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCMultiStateStoreGo::OnGameRegister()
{
    zIImmaterialGo::OnGameRegister();
    GetScene()->GetMultiStateStoreGos().InsertFirst(*this);
}

void zCMultiStateStoreGo::OnGameUnregister()
{
    zIImmaterialGo::OnGameUnregister();
    GetScene()->GetMultiStateStoreGos().Remove(*this);
}

zCTStr<char> zCMultiStateStoreGo::GetStateName(zUInt32 a_uIndex) const
{
    return a_uIndex == 0 ? zCTStr<char>(m_sStateName0) : zCTStr<char>(m_sStateName1);
}

void zCMultiStateStoreGo::SetCurrentState(zUInt32 a_uIndex, bool a_bApply)
{
    m_uCurrentState = a_uIndex;
    if (a_bApply)
        LoadStateByIndex(a_uIndex);
}

void zCMultiStateStoreGo::LoadStateByIndex(zUInt32 a_uIndex)
{
    for (zCMultiStateApplyGo* pApplyGo = m_lApplyGos.Begin(); pApplyGo != m_lApplyGos.End();
         pApplyGo = m_lApplyGos.Next(pApplyGo))
        pApplyGo->LoadStateByIndex(a_uIndex);
}

void zCMultiStateStoreGo::RegisterApplyGo(zCMultiStateApplyGo& a_rApplyGo)
{
    m_lApplyGos.InsertFirst(a_rApplyGo);
}

void zCMultiStateStoreGo::UnregisterApplyGo(zCMultiStateApplyGo& a_rApplyGo)
{
    m_lApplyGos.Remove(a_rApplyGo);
}
