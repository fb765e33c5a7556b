#pragma once

// The reflection records of a table of types: id, name, super-class, abstract
// flag, copying of concrete classes and the order in which start-up registers
// them; the getters build nothing new when run again.

#include "Kernel/zErrorStatus.h"
#include "Reflection/zCMetaClass.h"
#include "Reflection/zCMetaClassLister.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct zSTestMetaRecord
{
    zUInt m_uPlace;
    const char* m_szName;
    zUInt32 m_uId;
    const char* m_szSuperName; // null for a root class
    bool m_bAbstract;
    bool m_bCopyable; // for concrete classes
    void (*m_pfGetter)();
    zIMetaClass** m_ppMetaClass;
};

template <class T>
zSTestMetaRecord zTestMetaRecord(zUInt a_uPlace, const char* a_szName, zUInt32 a_uId, const char* a_szSuperName,
                                 bool a_bAbstract, bool a_bCopyable)
{
    return {a_uPlace,         a_szName, a_uId, a_szSuperName, a_bAbstract, a_bCopyable, &T::InitializeMetaClass,
            &T::ms_pMetaClass};
}

inline std::string zTestClassName(const zIMetaClass& a_rClass)
{
    return std::string(a_rClass.GetName().GetBuffer(), a_rClass.GetName().GetLength());
}

// The place of the class in the registry, or -1.
inline zInt zTestRegistryIndex(const zIMetaClass& a_rClass)
{
    const zCTBuffer<const zIMetaClass*> vpClasses = zCMetaClassLister::GrabInstance().GetMetaClasses();
    for (zUInt uIndex = 0; uIndex < vpClasses.GetLength(); ++uIndex)
        if (vpClasses[uIndex] == &a_rClass)
            return zInt(uIndex);
    return -1;
}

// Finds the class registered under the id and checks its name, abstract flag and
// super class (null name for a root class); a_rpClass is null when none is found.
inline void zExpectRegisteredClass(zUInt32 a_uId, const char* a_szName, const char* a_szSuperName, bool a_bAbstract,
                                   const zIMetaClass*& a_rpClass)
{
    a_rpClass = zCMetaClassLister::GrabInstance().TryFindMetaClass(a_uId);
    ASSERT_NE(a_rpClass, nullptr);
    const zIMetaClass& rClass = *a_rpClass;
    EXPECT_EQ(zTestClassName(rClass), a_szName);
    EXPECT_EQ(rClass.IsAbstract(), a_bAbstract);
    if (a_szSuperName == nullptr)
        EXPECT_EQ(rClass.GetSuperClass(), nullptr);
    else if (rClass.GetSuperClass() == nullptr)
        ADD_FAILURE() << "no super class, expected " << a_szSuperName;
    else
        EXPECT_EQ(zTestClassName(*rClass.GetSuperClass()), a_szSuperName);
}

inline void zExpectMetaRecords(const std::vector<zSTestMetaRecord>& a_rvRecords)
{
    zInt iPrevious = -1;
    for (const zSTestMetaRecord& rRecord : a_rvRecords)
    {
        SCOPED_TRACE(rRecord.m_szName);
        const zIMetaClass* pClass = nullptr;
        zExpectRegisteredClass(rRecord.m_uId, rRecord.m_szName, rRecord.m_szSuperName, rRecord.m_bAbstract, pClass);
        if (pClass == nullptr)
            return;
        EXPECT_EQ(pClass, *rRecord.m_ppMetaClass);
        EXPECT_FALSE(pClass->IsNative());
        if (!rRecord.m_bAbstract)
        {
            const zCMetaClass* pConcrete = dynamic_cast<const zCMetaClass*>(pClass);
            ASSERT_NE(pConcrete, nullptr);
            EXPECT_EQ(pConcrete->GetCopyConstructFunction() != nullptr, rRecord.m_bCopyable);
        }
        const zInt iIndex = zTestRegistryIndex(*pClass);
        EXPECT_GT(iIndex, iPrevious) << "place " << rRecord.m_uPlace;
        iPrevious = iIndex;
    }
}

inline void zExpectMetaGettersBuildNothingNew(const std::vector<zSTestMetaRecord>& a_rvRecords)
{
    const zUInt uCount = zCMetaClassLister::GrabInstance().GetMetaClasses().GetLength();
    for (const zSTestMetaRecord& rRecord : a_rvRecords)
    {
        const zIMetaClass* pBefore = *rRecord.m_ppMetaClass;
        rRecord.m_pfGetter();
        rRecord.m_pfGetter();
        EXPECT_EQ(*rRecord.m_ppMetaClass, pBefore) << rRecord.m_szName;
    }
    EXPECT_EQ(zCMetaClassLister::GrabInstance().GetMetaClasses().GetLength(), uCount);
}

// One row of a registration table: what start-up must have registered for a
// class, whatever the order of the rows.
struct zSTestClassRow
{
    zUInt32 m_uId;
    const char* m_szName;
    const char* m_szSuperName; // null for a root class
    bool m_bAbstract;
    bool m_bOwnStaticConstructor; // registered with a StaticConstructor of its own
};

// Finds each row's class by its id and checks name, super class, abstract flag and
// whether a StaticConstructor is registered for it; an abstract class must refuse
// a copy through its meta-class with the assertion, building nothing.
inline void zExpectClassRows(const std::vector<zSTestClassRow>& a_rvRows)
{
    const zCMetaClassLister& rLister = zCMetaClassLister::GrabInstance();
    for (const zSTestClassRow& rRow : a_rvRows)
    {
        SCOPED_TRACE(std::string(rRow.m_szName) + " " + std::to_string(rRow.m_uId));
        const zIMetaClass* pClass = nullptr;
        zExpectRegisteredClass(rRow.m_uId, rRow.m_szName, rRow.m_szSuperName, rRow.m_bAbstract, pClass);
        if (pClass == nullptr)
            return;
        EXPECT_EQ(rLister.GetRegisteredStaticConstructor(*pClass) != nullptr, rRow.m_bOwnStaticConstructor);
        if (rRow.m_bAbstract)
        {
            // Never read: the copy is refused before it touches either block.
            alignas(16) unsigned char acBlock[16] = {};
            zCExpectAssertions oExpect;
            EXPECT_FALSE(pClass->CopyConstructObject(acBlock, acBlock));
            EXPECT_TRUE(oExpect.Has("IsAbstract() == false"));
            // The refusal's error line is not what the row checks.
            if (!zErrorStatus::IsErrorStackEmpty())
                _zSilentError();
        }
    }
}
