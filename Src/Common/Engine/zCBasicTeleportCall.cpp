#include "Engine/zCBasicTeleportCall.h"

#include "Engine/zCGameCallSignal.h"
#include "Engine/zGameCheckGoPtr.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializer.h"

void zCBasicTeleportCall::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Basic Teleport"));
    zMETA_ATTRIBUTE(239195600, m_pObject);
    zMETA_ATTRIBUTE(239195601, m_pDestination);
    zMETA_ATTRIBUTE(239195602, m_bApplyRotation);
}

zCBasicTeleportCall::zCBasicTeleportCall()
{
    m_pObject.Initialize(*static_cast<zIGoPtrOwner*>(this), zSGoPtrContext::_Count);
    m_pDestination.Initialize(*static_cast<zIGoPtrOwner*>(this), zSGoPtrContext::_Count);
}

zCStatus zCBasicTeleportCall::Serialize(zISerializer& a_rSerializer)
{
    if (zIGameCall::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIGameCall", zCODE_REF);
    if (m_pObject.Serialize(a_rSerializer, "").IsFailure() || m_pDestination.Serialize(a_rSerializer, "").IsFailure() ||
        a_rSerializer.Serialize(m_bApplyRotation, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCBasicTeleportCall::Call()
{
    zCGameObject* pObject = m_pObject.IsResolved() ? m_pObject.GetResolved() : m_pObject.Resolve();
    if (pObject == nullptr)
        return;
    zCGameObject* pDestination = m_pDestination.IsResolved() ? m_pDestination.GetResolved() : m_pDestination.Resolve();
    if (pDestination == nullptr)
        return;
    pObject->SetPos(pDestination->GetPos());
    pObject->FireCurTransformChanged(zCGameObject::c_uTransformPosition);
    if (m_bApplyRotation)
    {
        pObject->SetRot(pDestination->GetRot());
        pObject->FireCurTransformChanged(zCGameObject::c_uTransformRotation);
    }
}

void zCBasicTeleportCall::GetDebugName(zCTString<char>& a_rsOut) const
{
    a_rsOut += zCTString<char>("Teleport {0} to {1}", m_pObject.GetTargetName(), m_pDestination.GetTargetName());
}

void zCBasicTeleportCall::GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport,
                                    const zIGameAtom* a_pAtom) const
{
    if (a_eCheck != zSGameCheck::PreStart)
        return;
    const zIGameAtom* pAtom = a_pAtom;
    if (pAtom == nullptr && m_pSignal != nullptr)
        pAtom = m_pSignal->GetOwnerAtom();
    zGameCheckGoPtrNotInScene(m_pObject, a_eCheck, a_rReport, pAtom, zCODE_REF);
    zGameCheckGoPtrSet(a_rReport, m_pObject, zCTStrLiteral<char>("Teleport Call object ptr"), zCODE_REF, pAtom);
    if (m_pDestination.IsNotEmpty())
        zGameCheckGoPtrFound(a_rReport, m_pDestination, zCTStrLiteral<char>("Teleport Call dest ptr"), zCODE_REF,
                             pAtom);
}
