#include "Reflection/zCMetaClass.h"

#include "Reflection/zCBasicMetaAspect.h"
#include "Reflection/zIMetaAdapter.h"
#include "Reflection/zIMetaAttribute.h"
#include "Reflection/zIMetaFunction.h"
#include "Reflection/zIMetaMethod.h"
#include "Reflection/zIMetaProperty.h"

namespace
{
// Clears every member and deletes those the class owns; empties the vector.
template <class T>
void _ReleaseMemberVector(zCTVector<T*>& a_rvpMembers)
{
    for (zUInt uIndex = 0; uIndex < a_rvpMembers.GetLength(); ++uIndex)
    {
        T* ptMember = a_rvpMembers[uIndex];
        ptMember->Clear();
        if (!ptMember->_GetFlag(zIMetaItem::eFlagNotOwned))
            delete ptMember;
    }
    a_rvpMembers.Clear();
}
} // namespace

zCMetaClass::zCMetaClass(zUInt32 a_uId, bool a_bNative) : zCKindMetaClass(a_uId, a_bNative)
{
}

zCMetaClass::~zCMetaClass()
{
    _ReleaseMembers();
}

void zCMetaClass::Clear()
{
    zCKindMetaClass::Clear();
    _ReleaseMembers();
}

void zCMetaClass::_ReleaseMembers()
{
    // Fields leave the field list before they die.
    while (m_lFields.IsNotEmpty())
        m_lFields.RemoveFirst();
    _ReleaseMemberVector(m_vpAttributes);
    _ReleaseMemberVector(m_vpProperties);
    _ReleaseMemberVector(m_vpMethods);
    _ReleaseMemberVector(m_vpFunctions);
    _ReleaseMemberVector(m_vpAspects);
    while (m_lAdapters.IsNotEmpty())
    {
        zIMetaAdapter& rAdapter = m_lAdapters.RemoveFirst();
        rAdapter.Clear();
        if (!rAdapter._GetFlag(eFlagNotOwned))
            delete &rAdapter;
    }
}

void zCMetaClass::SetObjectSizeAndAlign(zUInt64 a_stSize, zUInt64 a_stAlign)
{
    m_oSizeAlign.m_stSize = a_stSize;
    m_oSizeAlign.m_stAlign = a_stAlign;
}

bool zCMetaClass::DefaultConstructObject(void* a_pVal) const
{
    zASSERT(a_pVal != 0);
    if (a_pVal == nullptr) [[unlikely]]
        return false;
    // Registered abstract or without a routine: refused, never built.
    if (IsAbstract() || m_pfDefaultConstructObject == nullptr) [[unlikely]]
        return _RefuseObject(false);
    m_pfDefaultConstructObject(a_pVal);
    return true;
}

bool zCMetaClass::CopyConstructObject(void* a_pDst, const void* a_pSrc) const
{
    zASSERT(a_pDst != 0);
    zASSERT(a_pSrc != 0);
    if (a_pDst == nullptr || a_pSrc == nullptr) [[unlikely]]
        return false;
    if (IsAbstract() || m_pfCopyConstructObject == nullptr) [[unlikely]]
        return _RefuseObject(true);
    m_pfCopyConstructObject(a_pDst, a_pSrc);
    return true;
}

void zCMetaClass::DestructObject(void* a_pVal) const
{
    zASSERT(a_pVal != 0);
    zASSERT(m_pfDestructObject != 0);
    if (a_pVal == nullptr || m_pfDestructObject == nullptr) [[unlikely]]
        return;
    m_pfDestructObject(a_pVal);
}

bool zCMetaClass::TestObjectsEquality(const void* a_pVal1, const void* a_pVal2) const
{
    zASSERT(a_pVal1 != 0);
    zASSERT(a_pVal2 != 0);
    zASSERT(m_pfTestObjectsEquality != 0);
    if (a_pVal1 == nullptr || a_pVal2 == nullptr || m_pfTestObjectsEquality == nullptr) [[unlikely]]
        return false;
    return m_pfTestObjectsEquality(a_pVal1, a_pVal2);
}

void zCMetaClass::Initialize()
{
    const bool bWasInitialized = IsInitialized();
    zCKindMetaClass::Initialize();
    if (bWasInitialized || GetSuperClass() != nullptr)
        return;
    const zUInt32 uId = _zTakeAutomaticMemberId();
    zCBasicMetaAspect* pAspect = new zCBasicMetaAspect();
    AddAspect(*pAspect, uId, zCTStrLiteral<char>("Default aspect"));
    pAspect->SetDefault(true);
}

void zCMetaClass::GetFields(zCTVector<const zIMetaField*>& a_rvpFields, bool a_bRecursive) const
{
    if (a_bRecursive && GetSuperClass() != nullptr)
        GetSuperClass()->GetFields(a_rvpFields, true);
    const zUInt uFieldsCount = m_vpAttributes.GetLength() + m_vpProperties.GetLength();
    const zUInt uListLength = m_lFields.GetLength();
    zASSERT_OP_AS(uFieldsCount, ==, uListLength, "uFieldsCount", "m_lFields.ComputeLength()");
    // Filled from the end while walking the newest-first list: registration order.
    const zUInt uStart = a_rvpFields.GetLength();
    a_rvpFields.InsertDefaultAt(uStart, uFieldsCount);
    zUInt uIndex = uStart + uFieldsCount;
    for (const zIMetaField* pField = m_lFields.GetFirst(); pField != nullptr && uIndex > uStart;
         pField = pField->GetNext())
        a_rvpFields[--uIndex] = pField;
}

void zCMetaClass::CollectMethods(zCTVector<const zIMetaMethod*>& a_rvpMethods, bool a_bRecursive) const
{
    if (a_bRecursive && GetSuperClass() != nullptr)
        GetSuperClass()->CollectMethods(a_rvpMethods, true);
    for (zUInt uIndex = 0; uIndex < m_vpMethods.GetLength(); ++uIndex)
        a_rvpMethods.AddCopy(m_vpMethods[uIndex]);
}

void zCMetaClass::AddMetaMember(zIMetaMember& a_rMember, zUInt32 a_uId, const zCTStr<char>& a_sName)
{
    a_rMember.SetClass(this);
    if (a_uId != 0)
    {
        zASSERT(FindMember(a_uId, true) == 0);
        a_rMember.SetId(a_uId);
    }
    else if (a_rMember.GetId() == 0)
    {
        a_rMember.SetId(_zTakeAutomaticMemberId());
    }
    if (a_sName.IsEmpty())
    {
        if (a_rMember.GetName().IsNotEmpty())
            return;
        a_rMember.SetName(zCTStrLiteral<char>("<unnamed meta member>"));
        return;
    }
    a_rMember.SetName(a_sName);
}

void zCMetaClass::_AddMember(zIMetaMember& a_rMember)
{
    a_rMember.SetClass(this);
    if (a_rMember.GetId() == 0)
        a_rMember.SetId(_zTakeAutomaticMemberId());
    if (a_rMember.GetName().IsEmpty())
        a_rMember.SetName(zCTStrLiteral<char>("<unnamed meta member>"));
}

void zCMetaClass::_AddField(zIMetaField& a_rField)
{
    _AddMember(a_rField);
    m_lFields.InsertFirst(a_rField);
    a_rField.SetAspect(&GetDefaultAspect());
}

void zCMetaClass::AddField(zIMetaAttribute& a_rAttribute)
{
    _AddField(a_rAttribute);
    m_vpAttributes.AddCopy(&a_rAttribute);
}

void zCMetaClass::AddProperty(zIMetaProperty& a_rProperty)
{
    _AddField(a_rProperty);
    m_vpProperties.AddCopy(&a_rProperty);
}

void zCMetaClass::AddMethod(zIMetaMethod& a_rMethod)
{
    _AddMember(a_rMethod);
    m_vpMethods.AddCopy(&a_rMethod);
}

void zCMetaClass::AddFunction(zIMetaFunction& a_rFunction)
{
    _AddMember(a_rFunction);
    m_vpFunctions.AddCopy(&a_rFunction);
}

void zCMetaClass::AddAspect(zIMetaAspect& a_rAspect, zUInt32 a_uId, const zCTStr<char>& a_sName)
{
    AddMetaMember(a_rAspect, a_uId, a_sName.IsNotEmpty() ? a_sName : zCTStrLiteral<char>("<unnamed aspect>"));
    m_vpAspects.AddCopy(&a_rAspect);
    a_rAspect.SetClass(this);
}

void zCMetaClass::AddAdapter(zIMetaAdapter& a_rAdapter, zIMetaAspect* a_pAspect, zUInt32 a_uId,
                             const zCTStr<char>& a_sName)
{
    a_rAdapter.SetAspect(a_pAspect != nullptr ? a_pAspect : &GetDefaultAspect());
    AddMetaMember(a_rAdapter, a_uId, a_sName.IsNotEmpty() ? a_sName : zCTStrLiteral<char>("<unnamed meta adapter>"));
    m_lAdapters.InsertFirst(a_rAdapter);
}

void zCMetaClass::AddFileExtensions(const zCTStr<char>& a_sExtensions)
{
    if (zCTString<char>* psExtensions = FindUserDataValue<zCTString<char>>(c_uFileExtensionsMetaItemUserDataId))
    {
        *psExtensions += ';';
        *psExtensions += a_sExtensions;
        return;
    }
    AddUserDataValue(c_uFileExtensionsMetaItemUserDataId, zCTString<char>(a_sExtensions));
}

const zCTString<char>* zCMetaClass::GetFileExtensions() const
{
    return FindUserDataValue<zCTString<char>>(c_uFileExtensionsMetaItemUserDataId);
}

void zCMetaClass::AddParagraph(const zCTStr<char>& a_sParagraph)
{
    if (zCTString<char>* psParagraphs = FindUserDataValue<zCTString<char>>(c_uParagraphsMetaItemUserDataId))
    {
        if (psParagraphs->IsNotEmpty())
            *psParagraphs += zCTStrLiteral<char>("\n\n");
        *psParagraphs += a_sParagraph;
        return;
    }
    AddUserDataValue(c_uParagraphsMetaItemUserDataId, zCTString<char>(a_sParagraph));
}

zCTStr<char> zCMetaClass::GetParagraphs() const
{
    if (const zCTString<char>* psParagraphs = FindUserDataValue<zCTString<char>>(c_uParagraphsMetaItemUserDataId))
        return *psParagraphs;
    return zCTStr<char>();
}

void zCMetaClass::SetResourceEditor(zIResourceEditor* a_pEditor)
{
    if (zIResourceEditor** ppEditor = FindUserDataValue<zIResourceEditor*>(c_uResourceEditorMetaItemUserDataId))
    {
        *ppEditor = a_pEditor;
        return;
    }
    AddUserDataValue(c_uResourceEditorMetaItemUserDataId, a_pEditor);
}

zIResourceEditor* zCMetaClass::GetResourceEditor() const
{
    zIResourceEditor** ppEditor = FindUserDataValue<zIResourceEditor*>(c_uResourceEditorMetaItemUserDataId);
    return ppEditor != nullptr ? *ppEditor : nullptr;
}

void zCMetaClass::RemoveResourceEditor()
{
    RemoveUserData(c_uResourceEditorMetaItemUserDataId);
}

void zCMetaClass::RemoveResourceEditor(zIResourceEditor* a_pEditor)
{
    zIResourceEditor** ppEditor = FindUserDataValue<zIResourceEditor*>(c_uResourceEditorMetaItemUserDataId);
    if (ppEditor != nullptr && *ppEditor == a_pEditor)
        RemoveUserData(c_uResourceEditorMetaItemUserDataId);
}
