#include "Reflection/zCKindMetaClass.h"

#include "Kernel/zCTString.h"
#include "Kernel/zErrorStatus.h"

zCKindMetaClass::zCKindMetaClass(zUInt32 a_uId, bool a_bNative) : zIMetaClass(a_uId, a_bNative)
{
}

zCKindMetaClass::~zCKindMetaClass()
{
    _UnlinkDerivedClasses();
    // A class that dies before its super class leaves its list, so the super
    // class never walks a dead class.
    if (zCTNodeListNode<zCKindMetaClass, 0>::IsInList())
        zCTNodeListNode<zCKindMetaClass, 0>::GetList()->Remove(*this);
}

void zCKindMetaClass::Clear()
{
    zIMetaClass::Clear();
    _UnlinkDerivedClasses();
}

void zCKindMetaClass::_UnlinkDerivedClasses()
{
    m_lDerivedClasses.Clear();
}

void zCKindMetaClass::SetSuperClass(zIMetaClass& a_rSuperClass)
{
    zASSERT(m_pSuperClass == 0);
    if (m_pSuperClass != nullptr) [[unlikely]]
        return;
    m_pSuperClass = &a_rSuperClass;
    if (zCTNodeList<zCKindMetaClass, 0>* plDerived = a_rSuperClass._GrabDerivedClassList())
        plDerived->InsertFirst(*this);
}

bool zCKindMetaClass::IsKindOf(const zIMetaType& a_rType) const
{
    for (const zIMetaClass* pClass = this; pClass != nullptr; pClass = pClass->GetSuperClass())
        if (pClass == &a_rType)
            return true;
    return false;
}

const zIMetaType& zCKindMetaClass::GetObjectBestMetaClass(const void* a_pVal) const
{
    zASSERT(a_pVal != 0);
    if (a_pVal == nullptr || m_pfGetObjectBestMetaClass == nullptr)
        return *this;
    return m_pfGetObjectBestMetaClass(a_pVal);
}

bool zCKindMetaClass::DefaultConstructObject(void*) const
{
    return _RefuseObject(false);
}

bool zCKindMetaClass::CopyConstructObject(void*, const void*) const
{
    return _RefuseObject(true);
}

bool zCKindMetaClass::_RefuseObject(bool a_bCopy) const
{
    const char* szWhat = a_bCopy ? "copy" : "construct";
    if (IsAbstract())
    {
        // Copying an abstract class is a caller's fault, still refused when continued.
        if (a_bCopy)
        {
            zASSERT(IsAbstract() == false);
        }
        _zStartError(zCODE_REF, zCTString<char>("Cannot {0} an object of the abstract class {1}", szWhat, GetName()));
    }
    else
        _zStartError(zCODE_REF, zCTString<char>("Cannot {0} an object of the class {1}: it has no routine for it",
                                                szWhat, GetName()));
    return false;
}
