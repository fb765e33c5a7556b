#pragma once

// The class tree: a super class set once, the list of direct derived classes
// (newest first) and the kind tests. Plain kind meta-classes describe interfaces
// declared as kinds only: they have no size, no object routines and no members.

#include "Reflection/zIMetaClass.h"

class zCKindMetaClass : public zIMetaClass, public zCTNodeListNode<zCKindMetaClass, 0>
{
public:
    // The class an object really is, read from the object.
    using zTGetObjectBestMetaClassFunc = const zIMetaClass& (*)(const void* a_pVal);

    explicit zCKindMetaClass(zUInt32 a_uId = 0, bool a_bNative = false);
    ~zCKindMetaClass() override;

    void Clear() override;

    zIMetaClass* GetSuperClass() const override { return m_pSuperClass; }
    const zCTNodeList<zCKindMetaClass, 0>& GetDerivedClasses() const override { return m_lDerivedClasses; }
    zCTNodeList<zCKindMetaClass, 0>* _GrabDerivedClassList() override { return &m_lDerivedClasses; }
    // Once: a second call is reported and changes nothing.
    void SetSuperClass(zIMetaClass& a_rSuperClass);

    // This class or one reached through the super classes.
    bool IsKindOf(const zIMetaType& a_rType) const override;
    const zIMetaType& GetObjectBestMetaClass(const void* a_pVal) const override;
    void SetObjectBestMetaClassFunction(zTGetObjectBestMetaClassFunc a_pfVal) { m_pfGetObjectBestMetaClass = a_pfVal; }

    // A kind has no objects: both refuse with an error line and build nothing.
    bool DefaultConstructObject(void* a_pVal) const override;
    bool CanDefaultConstructObject() const override { return false; }
    bool CopyConstructObject(void* a_pDst, const void* a_pSrc) const override;

protected:
    // Starts the error line of a refused construction (or copy) and answers false;
    // copying an abstract class also fails an assertion.
    bool _RefuseObject(bool a_bCopy) const;

    zIMetaClass* m_pSuperClass = nullptr;
    zCTNodeList<zCKindMetaClass, 0> m_lDerivedClasses;
    zTGetObjectBestMetaClassFunc m_pfGetObjectBestMetaClass = nullptr;

private:
    void _UnlinkDerivedClasses();
};
