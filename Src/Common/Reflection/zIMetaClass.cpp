#include "Reflection/zIMetaClass.h"

#include "Kernel/zIDocWriter.h"
#include "Reflection/zCKindMetaClass.h"
#include "Reflection/zCMetaClassLister.h"
#include "Reflection/zIMetaAdapter.h"
#include "Reflection/zIMetaAspect.h"
#include "Reflection/zIMetaAttribute.h"
#include "Reflection/zIMetaFunction.h"
#include "Reflection/zIMetaMethod.h"
#include "Reflection/zIMetaProperty.h"

namespace
{
template <class T>
T* _FindById(const zCTVector<T*>& a_rvpMembers, zUInt32 a_uId)
{
    for (zUInt uIndex = 0; uIndex < a_rvpMembers.GetLength(); ++uIndex)
        if (a_rvpMembers[uIndex]->GetId() == a_uId)
            return a_rvpMembers[uIndex];
    return nullptr;
}

// The search through a class and, when asked, its super classes.
template <class T, const zCTVector<T*>& (zIMetaClass::*t_pfGetMembers)() const>
T* _FindInClasses(const zIMetaClass* a_pClass, zUInt32 a_uId, bool a_bRecursive)
{
    for (; a_pClass != nullptr; a_pClass = a_bRecursive ? a_pClass->GetSuperClass() : nullptr)
        if (T* ptMember = _FindById((a_pClass->*t_pfGetMembers)(), a_uId))
            return ptMember;
    return nullptr;
}

constinit const zCTStrLiteral<char> c_sPadding("--padding--");

// One row per byte of an object: the class level, the member and its type.
class _zCClassMemoryLayout
{
public:
    struct zSRow
    {
        zCTString<char> m_sClassName;
        zCTString<char> m_sMember;
        const zIMetaType* m_pType = nullptr;
        zUInt32 m_uId = 0;
    };

    // Replaces any previous table; a size of 0 is reported and leaves it empty.
    void Init(zUInt64 a_stSize)
    {
        m_vRows.Clear();
        zASSERT(a_stSize > 0);
        if (a_stSize == 0) [[unlikely]]
            return;
        m_vRows.Resize(zUInt(a_stSize));
        for (zUInt uIndex = 0; uIndex < m_vRows.GetLength(); ++uIndex)
            m_vRows[uIndex].m_sMember = c_sPadding;
    }

    // The rows from a_stBegin up to a_stEnd, cut to the table.
    template <class t_Func>
    void ForRange(zUInt64 a_stBegin, zUInt64 a_stEnd, t_Func a_oFunc)
    {
        const zUInt64 stEnd = a_stEnd < m_vRows.GetLength() ? a_stEnd : m_vRows.GetLength();
        for (zUInt64 stIndex = a_stBegin; stIndex < stEnd; ++stIndex)
            a_oFunc(m_vRows[zUInt(stIndex)]);
    }

    zCTVector<zSRow> m_vRows;
};
} // namespace

zIMetaClass::zIMetaClass(zUInt32 a_uId, bool a_bNative) : zIMetaType(a_uId, false)
{
    SetNative(a_bNative);
}

void zIMetaClass::SetName(const zCTStr<char>& a_sName)
{
    zIMetaType::SetName(a_sName);
    zCMetaClassLister::_OnClassNamesChanged();
}

void zIMetaClass::ClearNames()
{
    zIMetaType::ClearNames();
    zCMetaClassLister::_OnClassNamesChanged();
}

zIMetaAspect& zIMetaClass::GetDefaultAspect() const
{
    if (GetSuperClass() != nullptr)
        return GetRootClass().GetDefaultAspect();
    const zCTVector<zIMetaAspect*>& rvpAspects = GetAspects();
    if (rvpAspects.IsEmpty()) [[unlikely]]
        return zIMetaAspect::_GetNullAspect();
    zIMetaAspect& rDefaultAspect = *rvpAspects[0];
    zASSERT(rDefaultAspect.IsDefault());
    return rDefaultAspect;
}

zIMetaAdapter* zIMetaClass::FindAdapter(const zIMetaClass* a_pAccessType, const zIMetaAspect* a_pAspect,
                                        bool a_bRecursive) const
{
    const zCTNodeList<zIMetaAdapter, 0>& rlAdapters = GetAdapters();
    for (zIMetaAdapter* pAdapter = rlAdapters.Begin(); pAdapter != rlAdapters.End();
         pAdapter = zCTNodeList<zIMetaAdapter, 0>::Next(pAdapter))
        if (pAdapter->GetAspect() == a_pAspect && pAdapter->GetAccessClass() == a_pAccessType)
            return pAdapter;
    if (a_bRecursive && GetSuperClass() != nullptr)
        return GetSuperClass()->FindAdapter(a_pAccessType, a_pAspect, true);
    return nullptr;
}

zIMetaItemUserData* zIMetaClass::GetIconData() const
{
    for (const zIMetaClass* pClass = this; pClass != nullptr; pClass = pClass->GetSuperClass())
        if (zIMetaItemUserData* pIconData = pClass->zIMetaItem::GetIconData())
            return pIconData;
    return nullptr;
}

void zIMetaClass::Initialize()
{
    zASSERT(IsInitialized() == false);
    _SetFlagTrue(eFlagInitialized);
}

const zCTTinyNodeList<zIMetaField, 0>& zIMetaClass::GetFieldList() const
{
    static const zCTTinyNodeList<zIMetaField, 0> s_lEmpty;
    return s_lEmpty;
}

const zCTVector<zIMetaAttribute*>& zIMetaClass::GetAttributes() const
{
    static constinit const zCTVector<zIMetaAttribute*> s_vEmpty;
    return s_vEmpty;
}

const zCTVector<zIMetaProperty*>& zIMetaClass::GetProperties() const
{
    static constinit const zCTVector<zIMetaProperty*> s_vEmpty;
    return s_vEmpty;
}

const zCTVector<zIMetaMethod*>& zIMetaClass::GetMethods() const
{
    static constinit const zCTVector<zIMetaMethod*> s_vEmpty;
    return s_vEmpty;
}

const zCTVector<zIMetaFunction*>& zIMetaClass::GetFunctions() const
{
    static constinit const zCTVector<zIMetaFunction*> s_vEmpty;
    return s_vEmpty;
}

const zCTVector<zIMetaAspect*>& zIMetaClass::GetAspects() const
{
    static constinit const zCTVector<zIMetaAspect*> s_vEmpty;
    return s_vEmpty;
}

const zCTNodeList<zIMetaAdapter, 0>& zIMetaClass::GetAdapters() const
{
    static const zCTNodeList<zIMetaAdapter, 0> s_lEmpty;
    return s_lEmpty;
}

const zCTNodeList<zCKindMetaClass, 0>& zIMetaClass::GetDerivedClasses() const
{
    static const zCTNodeList<zCKindMetaClass, 0> s_lEmpty;
    return s_lEmpty;
}

void zIMetaClass::PropagateToDerived()
{
    zCTNodeList<zCKindMetaClass, 0>* plDerived = _GrabDerivedClassList();
    if (plDerived == nullptr)
        return;
    for (zCKindMetaClass* pDerived = plDerived->Begin(); pDerived != plDerived->End();
         pDerived = zCTNodeList<zCKindMetaClass, 0>::Next(pDerived))
        pDerived->PropagateToDerived();
}

bool zIMetaClass::InheritsFrom(const zIMetaClass& a_rClass) const
{
    for (const zIMetaClass* pClass = GetSuperClass(); pClass != nullptr; pClass = pClass->GetSuperClass())
        if (pClass == &a_rClass)
            return true;
    return false;
}

const zIMetaClass& zIMetaClass::GetRootClass() const
{
    const zIMetaClass* pClass = this;
    while (pClass->GetSuperClass() != nullptr)
        pClass = pClass->GetSuperClass();
    return *pClass;
}

zIMetaAttribute* zIMetaClass::FindAttribute(zUInt32 a_uId, bool a_bRecursive) const
{
    return _FindInClasses<zIMetaAttribute, &zIMetaClass::GetAttributes>(this, a_uId, a_bRecursive);
}

zIMetaProperty* zIMetaClass::FindProperty(zUInt32 a_uId, bool a_bRecursive) const
{
    return _FindInClasses<zIMetaProperty, &zIMetaClass::GetProperties>(this, a_uId, a_bRecursive);
}

zIMetaMethod* zIMetaClass::FindMethod(zUInt32 a_uId) const
{
    return _FindInClasses<zIMetaMethod, &zIMetaClass::GetMethods>(this, a_uId, true);
}

static zIMetaAdapter* _FindAdapterById(const zIMetaClass* a_pClass, zUInt32 a_uId, bool a_bRecursive)
{
    for (; a_pClass != nullptr; a_pClass = a_bRecursive ? a_pClass->GetSuperClass() : nullptr)
    {
        const zCTNodeList<zIMetaAdapter, 0>& rlAdapters = a_pClass->GetAdapters();
        for (zIMetaAdapter* pAdapter = rlAdapters.Begin(); pAdapter != rlAdapters.End();
             pAdapter = zCTNodeList<zIMetaAdapter, 0>::Next(pAdapter))
            if (pAdapter->GetId() == a_uId)
                return pAdapter;
    }
    return nullptr;
}

zIMetaFunction* zIMetaClass::FindFunction(zUInt32 a_uId) const
{
    return _FindInClasses<zIMetaFunction, &zIMetaClass::GetFunctions>(this, a_uId, true);
}

zIMetaAspect* zIMetaClass::FindAspect(zUInt32 a_uId) const
{
    return _FindInClasses<zIMetaAspect, &zIMetaClass::GetAspects>(this, a_uId, true);
}

zIMetaAdapter* zIMetaClass::FindAdapterById(zUInt32 a_uId) const
{
    return _FindAdapterById(this, a_uId, true);
}

zIMetaMember* zIMetaClass::FindMember(zUInt32 a_uId, bool a_bRecursive) const
{
    if (zIMetaMember* pMember = FindAttribute(a_uId, a_bRecursive))
        return pMember;
    if (zIMetaMember* pMember = FindProperty(a_uId, a_bRecursive))
        return pMember;
    if (zIMetaMember* pMember = _FindInClasses<zIMetaMethod, &zIMetaClass::GetMethods>(this, a_uId, a_bRecursive))
        return pMember;
    if (zIMetaMember* pMember = _FindAdapterById(this, a_uId, a_bRecursive))
        return pMember;
    return _FindInClasses<zIMetaAspect, &zIMetaClass::GetAspects>(this, a_uId, a_bRecursive);
}

zIMetaField* zIMetaClass::FindField(zUInt32 a_uId, bool a_bRecursive) const
{
    if (zIMetaField* pField = FindAttribute(a_uId, a_bRecursive))
        return pField;
    return FindProperty(a_uId, a_bRecursive);
}

zIMetaItemUserData* zIMetaClass::FindInheritedUserData(zUInt32 a_uId) const
{
    for (const zIMetaClass* pClass = this; pClass != nullptr; pClass = pClass->GetSuperClass())
        if (zIMetaItemUserData* pUserData = pClass->FindUserData(a_uId))
            return pUserData;
    return nullptr;
}

void zIMetaClass::CollectAspects(zCTVector<zIMetaAspect*>& a_rvpAspects) const
{
    for (const zIMetaClass* pClass = this; pClass != nullptr; pClass = pClass->GetSuperClass())
    {
        const zCTVector<zIMetaAspect*>& rvpAspects = pClass->GetAspects();
        a_rvpAspects.InsertCopies(a_rvpAspects.GetLength(), rvpAspects.GetBuffer(), rvpAspects.GetLength());
    }
}

void zIMetaClass::CollectAdapterAspects(zCTVector<zIMetaAspect*>& a_rvpAspects) const
{
    for (const zIMetaClass* pClass = this; pClass != nullptr; pClass = pClass->GetSuperClass())
    {
        const zCTNodeList<zIMetaAdapter, 0>& rlAdapters = pClass->GetAdapters();
        for (zIMetaAdapter* pAdapter = rlAdapters.Begin(); pAdapter != rlAdapters.End();
             pAdapter = zCTNodeList<zIMetaAdapter, 0>::Next(pAdapter))
            a_rvpAspects.AddUnique(pAdapter->GetAspect());
    }
}

zUInt zIMetaClass::CollectAdapterAspects(zIMetaAspect** a_apAspects, zUInt a_uCapacity) const
{
    zCTVector<zIMetaAspect*> vpAspects;
    CollectAdapterAspects(vpAspects);
    const zUInt uCount = vpAspects.GetLength() < a_uCapacity ? vpAspects.GetLength() : a_uCapacity;
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        a_apAspects[uIndex] = vpAspects[uIndex];
    return uCount;
}

void zIMetaClass::ComputeAllInheritedClasses(zCTVector<const zIMetaClass*>& a_rvpClasses) const
{
    zCMetaClassLister::GrabInstance().ComputeAllInheritedClasses(*this, a_rvpClasses, false);
}

void zIMetaClass::ComputeAllInheritedClassesWithAbstract(zCTVector<const zIMetaClass*>& a_rvpClasses) const
{
    zCMetaClassLister::GrabInstance().ComputeAllInheritedClasses(*this, a_rvpClasses, true);
}

void zIMetaClass::IterateAllInheritedClasses(const zTMetaClassVisitor& a_rVisitor) const
{
    zCMetaClassLister::GrabInstance().IterateAllInheritedClasses(*this, a_rVisitor);
}

void zIMetaClass::PrintLayout(zIDocWriter& a_rWriter) const
{
    _zCClassMemoryLayout oLayout;
    const zUInt64 stSize = GetSizeAlign().m_stSize;
    oLayout.Init(stSize);

    for (const zIMetaClass* pLevel = this; pLevel != nullptr; pLevel = pLevel->GetSuperClass())
    {
        const zIMetaClass* pSuper = pLevel->GetSuperClass();
        const zUInt64 stBegin = pSuper != nullptr ? pSuper->GetSizeAlign().m_stSize : 0;
        oLayout.ForRange(stBegin, pLevel->GetSizeAlign().m_stSize,
                         [pLevel](_zCClassMemoryLayout::zSRow& a_rRow) { a_rRow.m_sClassName = pLevel->GetName(); });
        if (pSuper == nullptr && !IsNative())
            oLayout.ForRange(
                0, 8, [](_zCClassMemoryLayout::zSRow& a_rRow) { a_rRow.m_sMember = zCTStrLiteral<char>("vftp"); });
        const zCTVector<zIMetaAttribute*>& rvpAttributes = pLevel->GetAttributes();
        for (zUInt uIndex = 0; uIndex < rvpAttributes.GetLength(); ++uIndex)
        {
            const zIMetaAttribute& rAttribute = *rvpAttributes[uIndex];
            const zIMetaType* pType = rAttribute.GetType();
            const zUInt64 stAttributeSize = pType != nullptr ? pType->GetSizeAlign().m_stSize : 0;
            zCTString<char> sMember(rAttribute.GetName());
            sMember += zCTStrLiteral<char>(" : ");
            if (pType != nullptr)
                sMember += pType->GetName();
            oLayout.ForRange(rAttribute.GetOffset(), zUInt64(rAttribute.GetOffset()) + stAttributeSize,
                             [&](_zCClassMemoryLayout::zSRow& a_rRow)
                             {
                                 a_rRow.m_sMember = sMember;
                                 a_rRow.m_pType = pType;
                                 a_rRow.m_uId = rAttribute.GetId();
                             });
        }
    }

    zUInt uPadding = 0;
    for (zUInt uIndex = 0; uIndex < oLayout.m_vRows.GetLength(); ++uIndex)
        if (oLayout.m_vRows[uIndex].m_sMember == c_sPadding)
            ++uPadding;

    a_rWriter.Title2(GetName());
    a_rWriter.Text(zStringPrint("Size : %d", int(stSize)), nullptr);
    a_rWriter.Text(zStringPrint("Align : %d", int(GetSizeAlign().m_stAlign)), nullptr);
    a_rWriter.Text(zStringPrint("Padding : %d", int(uPadding)), nullptr);
    a_rWriter.BeginTable(zCTStrLiteral<char>("Address"), zCTStrLiteral<char>("Class"), zCTStrLiteral<char>("Attribute"),
                         zCTStrLiteral<char>("Type"), zCTStrLiteral<char>("Id"));
    for (zUInt uIndex = 0; uIndex < oLayout.m_vRows.GetLength(); ++uIndex)
    {
        const _zCClassMemoryLayout::zSRow& rRow = oLayout.m_vRows[uIndex];
        zCTString<char> sType;
        zCTString<char> sId;
        if (rRow.m_pType != nullptr)
        {
            sType = rRow.m_pType->GetName();
            sId = zStringPrint("%u", rRow.m_uId);
        }
        a_rWriter.Row(zStringPrint("%03d", int(uIndex)), rRow.m_sClassName, rRow.m_sMember, sType, sId);
    }
    a_rWriter.EndTable();
}

bool __zCheckIsKindOf(const zIMetaClass& a_rThisVisibleClass, const zIMetaClass& a_rThisActualClass,
                      const zIMetaClass& a_rTestClass)
{
    if (a_rThisActualClass.IsKindOf(a_rTestClass)) [[likely]]
        return true;
    const zAssertion::zSOperand aOperands[] = {
        _zASSERT_OPERAND("a_rThisVisibleClass.GetName()", a_rThisVisibleClass.GetName()),
        _zASSERT_OPERAND("a_rThisActualClass.GetName()", a_rThisActualClass.GetName()),
        _zASSERT_OPERAND("a_rTestClass.GetName()", a_rTestClass.GetName())};
    zAssertion::_FailWithOperands("a_rThisActualClass.IsKindOf(a_rTestClass)",
                                  "a_rThisActualClass.IsKindOf(a_rTestClass)", zCODE_REF, aOperands, 3);
    return false;
}
