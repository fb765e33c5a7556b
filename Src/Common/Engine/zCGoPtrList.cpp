#include "Engine/zCGoPtrList.h"

#include "Engine/zCGameObject.h"
#include "Engine/zGameCheckGoPtr.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zSTSerialize.h"

void zCGoPtrList::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("GameObject Array"));
}

zCGoPtrList::zCGoPtrList(const zCGoPtrList& a_rOther)
    : zISerializable(), m_pTargetType(a_rOther.m_pTargetType), m_pOwner(a_rOther.m_pOwner)
{
    // Elements are bound one by one: a plain element is never copied.
    for (zUInt uIndex = 0; uIndex < a_rOther.m_vGoPtrs.GetLength(); ++uIndex)
        Add(a_rOther.m_vGoPtrs[uIndex]);
    m_bResolved = a_rOther.m_bResolved;
    if (m_bResolved)
        for (zUInt uIndex = 0; uIndex < m_vGoPtrs.GetLength(); ++uIndex)
            m_vGoPtrs[uIndex].Resolve();
}

void zCGoPtrList::_Bind(zTElement& a_rElement)
{
    const zCTString<char> sName(a_rElement.GetTargetName());
    a_rElement.Initialize(*m_pOwner, zSGoPtrContext::_Count);
    if (m_pTargetType != nullptr)
        a_rElement.SpecializeTargetType(*m_pTargetType);
    a_rElement.SetTargetName(sName);
}

void zCGoPtrList::Initialize(zIGoPtrOwner* a_pOwner, const zIMetaClass& a_rTargetType)
{
    m_pOwner = a_pOwner;
    m_pTargetType = &a_rTargetType;
    for (zUInt uIndex = 0; uIndex < m_vGoPtrs.GetLength(); ++uIndex)
        _Bind(m_vGoPtrs[uIndex]);
}

zCGoPtrList::zTElement& zCGoPtrList::Add(const zCTStr<char>& a_sTargetName)
{
    zTElement& rElement = m_vGoPtrs.Add();
    rElement.SetTargetName(a_sTargetName);
    if (m_pOwner != nullptr)
        _Bind(rElement);
    else if (m_pTargetType != nullptr)
    {
        rElement.SpecializeTargetType(*m_pTargetType);
        rElement.SetTargetName(a_sTargetName);
    }
    if (m_bResolved)
        rElement.Resolve();
    return rElement;
}

zCGoPtrList::zTElement& zCGoPtrList::Add(const zIGoPtr& a_rOther)
{
    return Add(a_rOther.GetTargetName());
}

void zCGoPtrList::ResolveAllGo()
{
    zASSERT(m_bResolved == false);
    for (zUInt uIndex = 0; uIndex < m_vGoPtrs.GetLength(); ++uIndex)
        m_vGoPtrs[uIndex].Resolve();
    m_bResolved = true;
}

void zCGoPtrList::UnresolveAllGo()
{
    zASSERT(m_bResolved);
    for (zUInt uIndex = 0; uIndex < m_vGoPtrs.GetLength(); ++uIndex)
        m_vGoPtrs[uIndex].Unresolve();
    m_bResolved = false;
}

void zCGoPtrList::SceneChange()
{
    zASSERT(m_bResolved);
    if (!m_bResolved) [[unlikely]]
        return;
    for (zUInt uIndex = 0; uIndex < m_vGoPtrs.GetLength(); ++uIndex)
        m_vGoPtrs[uIndex].SceneChanged();
}

zCGameObject* zCGoPtrList::GetRawGo(zUInt a_uIndex) const
{
    zASSERT(m_bResolved);
    zASSERT(a_uIndex < m_vGoPtrs.GetLength());
    if (a_uIndex >= m_vGoPtrs.GetLength()) [[unlikely]]
        return nullptr;
    return m_vGoPtrs[a_uIndex].GetResolved();
}

void zCGoPtrList::GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport, const zCTStr<char>& a_sName,
                            const zIGameAtom* a_pAtom) const
{
    if (a_eCheck != zSGameCheck::PreStart)
        return;
    for (zUInt uIndex = 0; uIndex < m_vGoPtrs.GetLength(); ++uIndex)
        zGameCheckGoPtrSet(a_rReport, m_vGoPtrs[uIndex], a_sName, zCODE_REF, a_pAtom);
}

void zCGoPtrList::SwapTargetNames(zUInt a_uFirst, zUInt a_uSecond)
{
    zASSERT(a_uFirst < m_vGoPtrs.GetLength() && a_uSecond < m_vGoPtrs.GetLength());
    if (a_uFirst >= m_vGoPtrs.GetLength() || a_uSecond >= m_vGoPtrs.GetLength()) [[unlikely]]
        return;
    const zCTString<char> sFirst(m_vGoPtrs[a_uFirst].GetTargetName());
    m_vGoPtrs[a_uFirst].SetTargetName(m_vGoPtrs[a_uSecond].GetTargetName());
    m_vGoPtrs[a_uSecond].SetTargetName(sFirst);
}

zCStatus zCGoPtrList::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (a_rSerializer.SerializeValue(m_vGoPtrs, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (a_rSerializer.IsLoading() && m_pOwner != nullptr)
        for (zUInt uIndex = 0; uIndex < m_vGoPtrs.GetLength(); ++uIndex)
            _Bind(m_vGoPtrs[uIndex]);
    return zSuccess;
}
