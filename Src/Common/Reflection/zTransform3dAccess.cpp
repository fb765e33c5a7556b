#include "Reflection/zTransform3dAccess.h"

#include "Reflection/zIMetaField.h"

void zCFuncMove3dAccess::Move(const zCSubject& a_rSubject, const zCVec3& a_rv3Delta)
{
    zASSERT_NOT_NULL(m_pfFunc);
    if (m_pfFunc != nullptr) [[likely]]
        m_pfFunc(a_rSubject, a_rv3Delta);
}

void zCFieldMove3dAccess::Move(const zCSubject& a_rSubject, const zCVec3& a_rv3Delta)
{
    const zIMetaField& rMetaField = GetField(a_rSubject, a_rv3Delta);
    if (!(rMetaField.GetType() == &zGetMetaClass<zCVec3>())) [[unlikely]]
    {
        zAssertion::_Fail("rMetaField.GetType() == zCVec3::MetaClass()", "rMetaField.GetType() == zCVec3::MetaClass()",
                          zCODE_REF);
        return;
    }
    void* pObj = a_rSubject.GetVariant().GetValuePtr();
    zASSERT_NOT_NULL(pObj);
    if (pObj == nullptr) [[unlikely]]
        return;
    zCVariant vValue;
    rMetaField.GetValue(pObj, vValue);
    zCVariant vMoved;
    vMoved.SetCopy(vValue.GetValue<zCVec3>() + a_rv3Delta);
    rMetaField.SetValue(pObj, vMoved);
}
