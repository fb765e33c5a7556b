#pragma once

// Type testers: whether an object's class is a certain type (or derives from
// it), for searches over lists of objects of mixed classes. Built on the stack by
// the searching code, with m_pMetaClass set to T's meta-class before use; the
// objects answer their class through their own GetMetaClass.

#include "Kernel/zITTester.h"
#include "Reflection/zMetaClassOf.h"

// Accepts objects of T and of classes derived from T.
template <class T, class B>
class _zCTKindOfTypeTester : public zITTester<B>
{
public:
    bool Test(const B& a_rObject) const override { return a_rObject.GetMetaClass().IsKindOf(*m_pMetaClass); }

    const zIMetaClass* m_pMetaClass = nullptr;
};

// Accepts objects whose class is T exactly.
template <class T, class B>
class _zCTSameTypeTester : public zITTester<B>
{
public:
    bool Test(const B& a_rObject) const override { return a_rObject.GetMetaClass().IsSameType(*m_pMetaClass); }

    const zIMetaClass* m_pMetaClass = nullptr;
};
