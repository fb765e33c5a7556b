#include "Engine/zCGoStateBuffer.h"

#include "Engine/zCGameObject.h"
#include "Kernel/zErrorStatus.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zOwnedObjectSerialization.h"
#include "Serialization/zSTSerialize.h"

void zCGoStateBuffer::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("GameObject States"));
    zMETA_ATTRIBUTE(112030076, m_vpGoStates);
}

zCGoStateBuffer::zCGoStateBuffer(const zCGoStateBuffer& a_rOther) : zISerializable(a_rOther)
{
    *this = a_rOther;
}

zCGoStateBuffer& zCGoStateBuffer::operator=(const zCGoStateBuffer& a_rOther)
{
    if (this == &a_rOther)
        return *this;
    Clear();
    const zUInt uCount = a_rOther.m_vpGoStates.GetLength();
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
    {
        zIGoState* pClone = nullptr;
        const zIGoState* pState = a_rOther.m_vpGoStates[uIndex];
        if (pState != nullptr && zISerializable::CloneObjectT(*pState, pClone).IsFailure())
        {
            _zAddErrorLine(zCODE_REF,
                           zCTString<char>("Error cloning state {0} {1}", uIndex, pState->GetMetaClass().GetName()));
            _zStopError();
            pClone = nullptr;
        }
        m_vpGoStates.AddLast(pClone);
    }
    return *this;
}

zCGoStateBuffer::~zCGoStateBuffer()
{
    Clear();
}

void zCGoStateBuffer::Clear()
{
    for (zUInt uIndex = 0; uIndex < m_vpGoStates.GetLength(); ++uIndex)
        delete m_vpGoStates[uIndex];
    m_vpGoStates.Clear();
}

zCStatus zCGoStateBuffer::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (a_rSerializer.IsLoading())
        Clear();
    if (zSerializeOwnedObjects(a_rSerializer, m_vpGoStates, *this, true).IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCGoStateBuffer::Prepare(const zCTBuffer<zCGameObject*>& a_rvpGos)
{
    const zUInt uCount = a_rvpGos.GetLength();
    for (zUInt uIndex = uCount; uIndex < m_vpGoStates.GetLength(); ++uIndex)
        delete m_vpGoStates[uIndex];
    while (m_vpGoStates.GetLength() > uCount)
        m_vpGoStates.RemoveAt(m_vpGoStates.GetLength() - 1);
    while (m_vpGoStates.GetLength() < uCount)
        m_vpGoStates.AddLast(nullptr);
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
    {
        zIGoState*& rpState = m_vpGoStates[uIndex];
        const zIMetaClass* pType = a_rvpGos[uIndex] != nullptr ? &a_rvpGos[uIndex]->GetGoStateType() : nullptr;
        if (pType == nullptr || pType == &zGetMetaClass<void>())
        {
            delete rpState;
            rpState = nullptr;
            continue;
        }
        if (rpState != nullptr && &rpState->GetMetaClass() == pType)
            continue;
        delete rpState;
        rpState = pType->CreateObjectPtrT<zIGoState>();
    }
}

void zCGoStateBuffer::Save(const zCTBuffer<zCGameObject*>& a_rvpGos)
{
    const zUInt uGoCount = a_rvpGos.GetLength();
    zASSERT(m_vpGoStates.GetLength() == uGoCount);
    const zUInt uCount = m_vpGoStates.GetLength() < uGoCount ? m_vpGoStates.GetLength() : uGoCount;
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
    {
        zIGoState* pState = m_vpGoStates[uIndex];
        zCGameObject* pGo = a_rvpGos[uIndex];
        if (pState == nullptr)
        {
            zASSERT(pGo == nullptr || &pGo->GetGoStateType() == &zGetMetaClass<void>());
            continue;
        }
        zASSERT(pGo != 0);
        if (pGo == nullptr) [[unlikely]]
            continue;
        zASSERT_MSG(&pGo->GetGoStateType() == &pState->GetMetaClass(),
                    "pGo->GetGoStateType().Equals(pState->GetMetaClass())");
        if (&pGo->GetGoStateType() == &pState->GetMetaClass())
            pGo->SaveGoState(*pState);
    }
}

void zCGoStateBuffer::Load(const zCTBuffer<zCGameObject*>& a_rvpGos) const
{
    const zUInt uCount =
        m_vpGoStates.GetLength() < a_rvpGos.GetLength() ? m_vpGoStates.GetLength() : a_rvpGos.GetLength();
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        if (a_rvpGos[uIndex] != nullptr && m_vpGoStates[uIndex] != nullptr)
            a_rvpGos[uIndex]->LoadGoState(*m_vpGoStates[uIndex]);
}
