#include "Reflection/zIGoPtrMetaClass.h"

namespace
{
// "<prefix><target name>>" and "<label prefix><target label>".
void _SetTargetNames(zIMetaClass& a_rMetaClass, const zIMetaClass& a_rTarget, const zCTStr<char>& a_sPrefix,
                     const zCTStr<char>& a_sLabelPrefix)
{
    zCTString<char> sName(a_sPrefix);
    sName += a_rTarget.GetName();
    sName += '>';
    zCTString<char> sLabel(a_sLabelPrefix);
    sLabel += a_rTarget.GetLabel();
    a_rMetaClass.SetName(sName);
    a_rMetaClass.SetLabel(sLabel);
}
} // namespace

zIGoPtrMetaClass::zIGoPtrMetaClass(zUInt32 a_uPointedGoClassId)
    : zCMetaClass(c_uGoPtrClassId), m_uPointedGoClassId(a_uPointedGoClassId)
{
    zASSERT(IsNative() == false);
    zASSERT(IsAbstract() == false);
}

void zIGoPtrMetaClass::AppendFullId(zCMetaTypeFullId& a_rFullId) const
{
    a_rFullId.Append(c_uGoPtrClassId, false);
    a_rFullId.Append(m_uPointedGoClassId, false);
}

void zIGoPtrMetaClass::StaticConstructor(zIMetaClass& a_rIMetaClass)
{
    // Registered by the typed pointers' getters with their own meta-class.
    zIGoPtrMetaClass& a_rMetaClass = static_cast<zIGoPtrMetaClass&>(a_rIMetaClass);
    zASSERT(a_rMetaClass.m_pPointedGoClass == 0);
    zASSERT(a_rMetaClass.m_uPointedGoClassId != 0);
    a_rMetaClass.m_pPointedGoClass = zCMetaClassLister::GrabInstance().FindMetaClass(a_rMetaClass.m_uPointedGoClassId);
    if (a_rMetaClass.m_pPointedGoClass == nullptr) [[unlikely]]
        return;
    _SetTargetNames(a_rMetaClass, *a_rMetaClass.m_pPointedGoClass, zCTStrLiteral<char>("zCTGoPtr<"),
                    zCTStrLiteral<char>("Pointer to "));
}

void zIResourceRefMetaClass::Init(zUInt32 a_uResourceClassId)
{
    zASSERT(IsNative() == false);
    zASSERT(IsAbstract() == false);
    SetId(c_uResourceRefClassId);
    m_uResourceClassId = a_uResourceClassId;
}

void zIResourceRefMetaClass::AppendFullId(zCMetaTypeFullId& a_rFullId) const
{
    a_rFullId.Append(c_uResourceRefClassId, false);
    a_rFullId.Append(m_uResourceClassId, false);
}

void zIResourceRefMetaClass::StaticConstructor(zIMetaClass& a_rIMetaClass)
{
    // Registered by the typed references' getters with their own meta-class.
    zIResourceRefMetaClass& a_rMetaClass = static_cast<zIResourceRefMetaClass&>(a_rIMetaClass);
    zASSERT(a_rMetaClass.m_pResourceClass == 0);
    zASSERT(a_rMetaClass.m_uResourceClassId != 0);
    a_rMetaClass.m_pResourceClass = zCMetaClassLister::GrabInstance().FindMetaClass(a_rMetaClass.m_uResourceClassId);
    if (a_rMetaClass.m_pResourceClass == nullptr) [[unlikely]]
        return;
    _SetTargetNames(a_rMetaClass, *a_rMetaClass.m_pResourceClass, zCTStrLiteral<char>("zCTResourceRef<"),
                    zCTStrLiteral<char>("Reference to "));
}
