#include "Engine/zCMultiStateApplyGo.h"

#include "Engine/zCMultiStateStoreGo.h"
#include "Kernel/zLog.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zOwnedObjectSerialization.h"
#include "Serialization/zSTSerialize.h"

void zCStateApplyTarget::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Multi State Apply Target"));
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, 112031190, "UiGetObject/UiSetObject", "UiSetObject",
                        &zCStateApplyTarget::UiGetObject, &zCStateApplyTarget::UiSetObject);
}

zCStateApplyTarget::zCStateApplyTarget()
{
    m_pGo.Initialize(static_cast<zIGoPtrOwner&>(*this), zSGoPtrContext::_Count);
}

zCStatus zCStateApplyTarget::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (m_pGo.Serialize(a_rSerializer, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCStateApplyTarget::GetDebugName(zCTString<char>& a_rsOut) const
{
    a_rsOut += m_pGo.GetTargetName();
}

void zCStateApplyTarget::SetOwner(zCMultiStateApplyGo* a_pOwner)
{
    m_pApplyGo = a_pOwner;
    SetRelayedOwner(a_pOwner != nullptr ? zIGoPtr::_GetOwnerOf(a_pOwner) : nullptr);
}

void zCStateApplyState::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("State"));
    zMETA_ATTRIBUTE(112030007, m_oState);
}

zCStatus zCStateApplyState::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (a_rSerializer.Serialize(m_oState, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCMultiStateApplyGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Multi State Apply"));
    zIGameObject::SetMetaClassCategory(a_rMetaClass, zIGameObject::GetScriptAndStructureCategory());
}

zCMultiStateApplyGo::zCMultiStateApplyGo()
{
    m_pStore.Initialize(*this, zSGoPtrContext::_Count);
}

zCMultiStateApplyGo::~zCMultiStateApplyGo()
{
    UnregisterStore();
    for (zUInt uIndex = 0; uIndex < m_vpTargets.GetLength(); ++uIndex)
        delete m_vpTargets[uIndex];
    for (zUInt uIndex = 0; uIndex < m_vpStates.GetLength(); ++uIndex)
        delete m_vpStates[uIndex];
}

zCStatus zCMultiStateApplyGo::Serialize(zISerializer& a_rSerializer)
{
    if (zIImmaterialGo::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIImmaterialGo", zCODE_REF);
    if (a_rSerializer.IsLoading())
    {
        for (zUInt uIndex = 0; uIndex < m_vpTargets.GetLength(); ++uIndex)
            delete m_vpTargets[uIndex];
        for (zUInt uIndex = 0; uIndex < m_vpStates.GetLength(); ++uIndex)
            delete m_vpStates[uIndex];
        m_vpTargets.Clear();
        m_vpStates.Clear();
    }
    if (m_pStore.Serialize(a_rSerializer, "").IsFailure() ||
        zSerializeOwnedObjects(a_rSerializer, m_vpTargets, *this, true).IsFailure() ||
        zSerializeOwnedObjects(a_rSerializer, m_vpStates, *this, true).IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCMultiStateApplyGo::OnPostLoad(zISerializerPostLoad& a_rSerializer)
{
    zIImmaterialGo::OnPostLoad(a_rSerializer);
    for (zUInt uIndex = 0; uIndex < m_vpTargets.GetLength(); ++uIndex)
        if (m_vpTargets[uIndex] != nullptr)
            m_vpTargets[uIndex]->SetOwner(this);
    for (zUInt uIndex = 0; uIndex < m_vpStates.GetLength(); ++uIndex)
        if (m_vpStates[uIndex] != nullptr)
            m_vpStates[uIndex]->m_pApplyGo = this;
}

void zCMultiStateApplyGo::GetDebugName(zCTString<char>& a_rsOut) const
{
    if (GetName().IsEmpty())
        a_rsOut += m_pStore.GetTargetName();
    else
        a_rsOut += GetName();
}

void zCMultiStateApplyGo::OnGameUnregister()
{
    zIImmaterialGo::OnGameUnregister();
    UnregisterStore();
}

void zCMultiStateApplyGo::GameStart()
{
    zIImmaterialGo::GameStart();
    zASSERT_MSG(m_pRegisteredStore == nullptr, "m_pRegisteredStore == 0");
    RegisterStore();
    if (m_pRegisteredStore != nullptr)
        LoadStateByIndex(m_pRegisteredStore->GetCurrentState());
}

void zCMultiStateApplyGo::RegisterStore()
{
    zASSERT_MSG(m_pRegisteredStore == nullptr, "m_pRegisteredStore == 0");
    if (m_pRegisteredStore != nullptr) [[unlikely]]
        return;
    const zCTString<char>& sName = m_pStore.GetTargetName();
    if (sName.IsEmpty() || sName.GetLast() == c_cGoPtrContextSeparator)
        return;
    zCGameObject* pGo = m_pStore.TestResolve();
    m_pRegisteredStore = pGo != nullptr && pGo->GetMetaClass().IsKindOf(zGetMetaClass<zCMultiStateStoreGo>())
                             ? static_cast<zCMultiStateStoreGo*>(pGo)
                             : nullptr;
    if (m_pRegisteredStore != nullptr)
        m_pRegisteredStore->RegisterApplyGo(*this);
}

void zCMultiStateApplyGo::UnregisterStore()
{
    if (m_pRegisteredStore == nullptr)
        return;
    m_pRegisteredStore->UnregisterApplyGo(*this);
    m_pRegisteredStore = nullptr;
}

void zCMultiStateApplyGo::GetTargetGos(zCTVector<zCGameObject*>& a_rvpGos) const
{
    a_rvpGos.Clear();
    for (zUInt uIndex = 0; uIndex < m_vpTargets.GetLength(); ++uIndex)
        a_rvpGos.AddLast(m_vpTargets[uIndex] != nullptr ? m_vpTargets[uIndex]->GetTargetGo() : nullptr);
}

void zCMultiStateApplyGo::LoadStateByIndex(zUInt32 a_uIndex)
{
    if (a_uIndex >= m_vpStates.GetLength())
    {
        zLOG_ERROR("Applying state #{0}, {1} only has {2} states. Skipping.", a_uIndex, GetName(),
                   m_vpStates.GetLength());
        return;
    }
    zCTVector<zCGameObject*> vpGos;
    GetTargetGos(vpGos);
    if (m_vpStates[a_uIndex] != nullptr)
        m_vpStates[a_uIndex]->Load(vpGos);
}

void zCMultiStateApplyGo::PrepareStates()
{
    zCGameObject* pGo = m_pStore.TestResolve();
    if (pGo == nullptr || !pGo->GetMetaClass().IsKindOf(zGetMetaClass<zCMultiStateStoreGo>()))
        return;
    constexpr zUInt c_uStateCount = 2;
    while (m_vpStates.GetLength() > c_uStateCount)
    {
        delete m_vpStates.GetLast();
        m_vpStates.RemoveAt(m_vpStates.GetLength() - 1);
    }
    while (m_vpStates.GetLength() < c_uStateCount)
    {
        zCStateApplyState* pState = new zCStateApplyState();
        pState->m_pApplyGo = this;
        m_vpStates.AddLast(pState);
    }
    zCTVector<zCGameObject*> vpGos;
    GetTargetGos(vpGos);
    for (zUInt uIndex = 0; uIndex < m_vpStates.GetLength(); ++uIndex)
        m_vpStates[uIndex]->Prepare(vpGos);
}

zCStateApplyTarget& zCMultiStateApplyGo::AddTarget(const zCTStr<char>& a_sTargetName)
{
    zCStateApplyTarget* pTarget = new zCStateApplyTarget();
    pTarget->SetOwner(this);
    pTarget->m_pGo.SetTargetName(a_sTargetName);
    m_vpTargets.AddLast(pTarget);
    return *pTarget;
}
