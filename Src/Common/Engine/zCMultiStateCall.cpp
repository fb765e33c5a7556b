#include "Engine/zCMultiStateCall.h"

#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializer.h"

void zCMultiStateCall::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Progress modify"));
}

zCMultiStateCall::zCMultiStateCall()
{
    m_pStore.Initialize(*static_cast<zIGoPtrOwner*>(this), zSGoPtrContext::_Count);
}

zCStatus zCMultiStateCall::Serialize(zISerializer& a_rSerializer)
{
    if (zIGameCall::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIGameCall", zCODE_REF);
    if (m_pStore.Serialize(a_rSerializer, "").IsFailure() || a_rSerializer.Serialize(m_uStateIndex, "").IsFailure() ||
        a_rSerializer.Serialize(m_bApply, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCMultiStateCall::Call()
{
    zCGameObject* pGo = m_pStore.TestResolve();
    if (pGo == nullptr || !pGo->GetMetaClass().IsKindOf(zCMultiStateStoreGo::MetaClass()))
        return;
    static_cast<zCMultiStateStoreGo*>(pGo)->SetCurrentState(m_uStateIndex, m_bApply);
}
