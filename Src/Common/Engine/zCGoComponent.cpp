#include "Engine/zCGoComponent.h"

#include "Engine/zCGameLevel.h"
#include "Serialization/zCSerializationChangeInfo.h"
#include "Serialization/zISerializer.h"

void zCGoComponent::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Component"));
    // 1.1 and 1.2 held a settings reference, 1.3 dropped it.
    a_rMetaClass.SetVersion(1, 3);
}

zCGoComponent::~zCGoComponent()
{
    zASSERT(zCTTinyNode<zCGoComponent, 0>::IsInList() == false);
}

zCStatus zCGoComponent::Serialize(zISerializer& a_rSerializer)
{
    if (zIGameAtom::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIGameAtom", zCODE_REF);
    if (a_rSerializer.IsSaving())
        return zSuccess;
    const zUInt32 uMinor = a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor;
    if ((uMinor == 1 || uMinor == 2) && a_rSerializer.IsObjectDataEnabled())
    {
        zCGoSettingsRef oDropped(this);
        if (a_rSerializer.Serialize(oDropped, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    }
    return zSuccess;
}

bool zCGoComponent::HandleSerializationChange(zCSerializationChangeInfo& a_rInfo)
{
    if (zIGameAtom::HandleSerializationChange(a_rInfo))
        return true;
    if (!(*a_rInfo.m_psRecordedClassName == zGetMetaClassName<zISerializable>()) ||
        !(*a_rInfo.m_psExpectedClassName == zGetMetaClassName<zIGameAtom>()))
        return false;
    *a_rInfo.m_psRecordedClassName = zGetMetaClassName<zIGameAtom>();
    a_rInfo.m_uRecordedClassId = zIGameAtom::c_uMetaClassId;
    ++*a_rInfo.m_puSkipCount;
    return true;
}

void zCGoComponent::GetDebugName(zCTString<char>& a_rsOut) const
{
    a_rsOut = m_sName.IsNotEmpty() ? m_sName : GetMetaClass().GetLabel();
}

zCTBuffer<zCGameObject*> zCGoComponent::GetContextGos(const zCTStr<char>& a_sContext) const
{
    return m_pGo != nullptr ? m_pGo->GetContextGos(a_sContext) : zCTBuffer<zCGameObject*>();
}

zCGameObject* zCGoComponent::FindGoInContext(const zCTStr<char>& a_sGoName, const zCTStr<char>& a_sContext) const
{
    return m_pGo != nullptr ? m_pGo->FindGoInContext(a_sGoName, a_sContext) : nullptr;
}

void zCGoComponent::ListContexts(zIGoPtrOwnerContextLister& a_rLister) const
{
    if (m_pGo != nullptr)
        m_pGo->ListContexts(a_rLister);
}

void zCGoComponent::_RegisterTransformCallbacks(const zCTCall1<zUInt32, void>& a_rInit,
                                                const zCTCall1<zUInt32, void>& a_rCur, bool a_bRegister)
{
    zASSERT(m_pGo != nullptr);
    if (m_pGo != nullptr) [[likely]]
        m_pGo->RegisterTransformChangedCallbacks(a_rInit, a_rCur, a_bRegister);
}

void zCGoComponent::GetComponentPath(zCTString<char>& a_rsOut, const zCGoComponent* a_pComponent)
{
    if (a_pComponent == nullptr)
        return;
    if (a_pComponent->m_pGo != nullptr)
        zAppendGameObjectContext(a_rsOut, a_pComponent->m_pGo, zCContextStackLogContext());
    a_rsOut += '.';
    a_rsOut += a_pComponent->m_sName.IsNotEmpty() ? a_pComponent->m_sName : a_pComponent->GetMetaClass().GetLabel();
}

void zCGoComponent::RefreshGo()
{
    if (m_pGo == nullptr || !m_pGo->HasLevel())
        return;
    zCGameObject& rGo = *m_pGo;
    rGo.OnGameUnregister();
    rGo.OnGameRegister();
    rGo.GetLevel()->NotifyModified(zCGameLevel::c_iModifModified);
}

zCStatus zCGoSettingsRef::Serialize(zISerializer& a_rSerializer)
{
    zASSERT(m_pOwner != 0);
    if (!a_rSerializer.IsObjectDataEnabled())
        return zSuccess;
    if (a_rSerializer.IsSaving())
    {
        if (m_oRef.Serialize(a_rSerializer, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }
    zCResourceRef oDropped;
    if (oDropped.Serialize(a_rSerializer, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}
