#include "Reflection/zCRecSubject.h"

#include "Reflection/zIAccess.h"
#include "Reflection/zIMetaAdapter.h"

zCRecSubject::zCRecSubject(const zCVariant& a_rvValue, const zIMetaAspect* a_pAspect, zUInt32 a_uAspectIndex,
                           zIMetaField* a_pField, zUInt32 a_uFieldIndex)
    : zCSubject(a_rvValue, a_pAspect, a_uAspectIndex), m_pMember(a_pField), m_pField(a_pField),
      m_uFieldIndex(a_uFieldIndex)
{
}

zCRecSubject& zCRecSubject::operator=(const zCRecSubject& a_rSubject)
{
    zCSubject::operator=(a_rSubject);
    m_pMember = a_rSubject.m_pMember;
    m_pField = a_rSubject.m_pField;
    m_uFieldIndex = a_rSubject.m_uFieldIndex;
    return *this;
}

void* zCRecSubject::GetAccess(const zIMetaClass& a_rAccessClass, bool a_bRecursive) const
{
    if (m_pField != nullptr)
        if (void* pAccess = m_pField->GetAccess(a_rAccessClass.GetId(), m_pAspect))
            return pAccess;
    return zCSubject::GetAccess(a_rAccessClass, a_bRecursive);
}

void zCRecSubject::Set(const zCVariant& a_rvValue, const zIMetaAspect* a_pAspect, zIMetaField* a_pField,
                       zUInt32 a_uFieldIndex)
{
    m_vValue = a_rvValue;
    m_pAspect =
        a_pAspect != nullptr || !a_rvValue.IsConstructed() ? a_pAspect : &a_rvValue.GetType().GetDefaultAspect();
    m_uAspectIndex = 0;
    m_pMember = a_pField;
    m_pField = a_pField;
    m_uFieldIndex = a_uFieldIndex;
}

void zCRecSubject::Set(void* a_pValue, const zIMetaType& a_rType, const zIMetaAspect* a_pAspect, zIMetaField* a_pField,
                       zUInt32 a_uFieldIndex)
{
    zCVariant vValue;
    vValue.Set(a_pValue, &a_rType, false);
    Set(vValue, a_pAspect, a_pField, a_uFieldIndex);
}

void zCRecSubject::SetMethod(const zIMetaMethod& a_rMethod)
{
    m_vValue.Clear();
    m_pAspect = nullptr;
    m_uAspectIndex = 0;
    m_pField = nullptr;
    m_pMember = &a_rMethod;
    m_uFieldIndex = zIMetaField::mc_uInvalidIndex;
}

void* zCRecSubject::_GetParentObject() const
{
    const zCRecSubject* pParent = GetParent();
    void* pObject = pParent != nullptr ? pParent->m_vValue.GetValuePtr() : nullptr;
    zASSERT_NOT_NULLPTR(pObject);
    return pObject;
}

void zCRecSubject::GetValue(zCVariant& a_rvValue) const
{
    if (m_pField == nullptr)
    {
        a_rvValue = m_vValue;
        return;
    }
    if (void* pObject = _GetParentObject())
        m_pField->GetValue(pObject, a_rvValue, m_uFieldIndex, m_uAspectIndex);
}

void zCRecSubject::SetValue(const zCVariant& a_rvValue) const
{
    zASSERT(HasField());
    zASSERT(HasParent());
    if (m_pField == nullptr || !HasParent()) [[unlikely]]
        return;
    void* pObject = _GetParentObject();
    if (pObject == nullptr) [[unlikely]]
        return;
    m_pField->SetValue(pObject, a_rvValue, m_uFieldIndex, GetParent()->m_uAspectIndex);
    // Copies on the way up (values of properties) are set back by their own setters.
    for (const zCRecSubject* pLevel = GetParent(); pLevel->HasParent() && pLevel->HasField();
         pLevel = pLevel->GetParent())
        if (pLevel->m_vValue.GetValuePtr() != nullptr && pLevel->m_vValue.IsCopy())
            pLevel->TrySetValue(pLevel->m_vValue);
}

bool zCRecSubject::TrySetValue(const zCVariant& a_rvValue) const
{
    if (m_pField == nullptr || !m_pField->CanSetValue())
        return false;
    SetValue(a_rvValue);
    return true;
}

void zCRecSubject::BuildFieldChild(zCRecSubject& a_rChild)
{
    zASSERT(a_rChild.m_pField != NULL);
    if (a_rChild.m_pField == nullptr) [[unlikely]]
        return;
    AddChildLast(a_rChild);
    a_rChild.m_pField->_GetValue(m_vValue.GetValuePtr(), a_rChild.m_vValue, zIMetaField::mc_uInvalidIndex, 0);
    // A child set up before its value was known views it through its type's default aspect.
    if (a_rChild.m_pAspect == nullptr && a_rChild.m_vValue.GetValuePtr() != nullptr)
        a_rChild.m_pAspect = &a_rChild.m_vValue.GetType().GetDefaultAspect();
}

const zIMetaMethod* zCRecSubject::GetMethod() const
{
    zASSERT(HasMethod());
    return HasMethod() ? static_cast<const zIMetaMethod*>(m_pMember) : nullptr;
}

void zCRecSubject::InvokeMethod(const zCTBuffer<zCVariant>& a_rvArguments, zCVariant* a_pResult) const
{
    void* pObject = _GetParentObject();
    const zIMetaMethod* pMethod = GetMethod();
    if (pObject != nullptr && pMethod != nullptr)
        pMethod->Invoke(pObject, a_rvArguments, a_pResult);
}

zCUnitConvert zCRecSubject::GetUnitConvert() const
{
    for (const zCRecSubject* pLevel = this; pLevel != nullptr && pLevel->m_pField != nullptr;
         pLevel = pLevel->GetParent())
    {
        const zCUnitConvert& rConvert = pLevel->m_pField->GetUnitConvert();
        if (rConvert.GetComputeUnit() != nullptr || rConvert.GetDisplayUnit() != nullptr)
            return rConvert;
    }
    return zCUnitConvert();
}

zCTStr<char> zCRecSubject::GetName() const
{
    if (m_pMember != nullptr)
        return m_pMember->GetLabel();
    if (m_vValue.GetValuePtr() != nullptr)
        return m_vValue.GetType().GetLabel();
    return zCTStr<char>();
}

void zCRecSubject::AppendPath(zCTString<char>& a_rsOut, const zCTStr<char>& a_sSeparator) const
{
    if (const zCRecSubject* pParent = GetParent())
    {
        pParent->AppendPath(a_rsOut, a_sSeparator);
        a_rsOut += a_sSeparator;
    }
    a_rsOut += GetName();
}

void zCRecSubject::NotifyChange(zUInt32 a_uCode) const
{
    const zIMetaClass& rAccessClass = zGetMetaClass<zIMemberNotificationAccess>();
    for (const zCRecSubject* pLevel = this; pLevel != nullptr; pLevel = pLevel->GetParent())
    {
        if (pLevel->m_pField != nullptr)
            if (void* pAccess = pLevel->m_pField->GetAccess(rAccessClass.GetId(), pLevel->m_pAspect))
                static_cast<zIMemberNotificationAccess*>(pAccess)->Notify(*pLevel, *this, a_uCode);
        if (pLevel->m_vValue.GetValuePtr() != nullptr)
            if (void* pAccess = pLevel->zCSubject::GetAccess(rAccessClass, true))
                static_cast<zIMemberNotificationAccess*>(pAccess)->Notify(*pLevel, *this, a_uCode);
    }
}

template <class t_Char>
void _zStringFormatRecSubject(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam&)
{
    zCTString<char> sPath;
    static_cast<const zCRecSubject*>(a_pValue)->AppendPath(sPath, zCTStrLiteral<char>("."));
    a_rsOut += t_Char('{');
    for (zUInt uIndex = 0; uIndex < sPath.GetLength(); ++uIndex)
        a_rsOut += t_Char(sPath[uIndex]);
    a_rsOut += t_Char('}');
}

template void _zStringFormatRecSubject<char>(const void*, zCTString<char>&, zITypeFormatParam&);
template void _zStringFormatRecSubject<wchar_t>(const void*, zCTString<wchar_t>&, zITypeFormatParam&);

void zCRecVariant::SetValue(void* a_pObject) const
{
    zASSERT(m_pField != NULL);
    if (m_pField != nullptr)
        m_pField->SetValue(a_pObject, m_vValue);
}
