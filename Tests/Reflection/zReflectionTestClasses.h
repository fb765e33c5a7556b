#pragma once

// Classes declared to the reflection system by the tests, registered before main
// like every reflected class of the engine:
//   zITestShape (abstract root) <- zCTestDisc <- zCTestRing
//                               <- zITestSolid (abstract) <- zCTestBox
//   zSTestValue, zSTestPod: value classes
//   zITestAccess <- zITestPickAccess: kinds only
// and two classes of a meta-class kind of their own, built by a hand-written
// getter (zCTestNamingMetaClass).

#include "Kernel/zCTString.h"
#include "Reflection/zMetaClassDeclaration.h"

#include <string>

class zITestShape
{
    zMETA_CLASS(zITestShape, zCNullClass, 4400001) public : virtual ~zITestShape() = default;
    virtual float GetArea() const = 0;
};

class zCTestDisc : public zITestShape
{
    zMETA_CLASS(zCTestDisc, zITestShape, 4400002) public : zCTestDisc() { ++ms_iLiving; }
    zCTestDisc(const zCTestDisc& a_rDisc) : zITestShape(a_rDisc), m_fRadius(a_rDisc.m_fRadius) { ++ms_iLiving; }
    ~zCTestDisc() override { --ms_iLiving; }

    // Declares members whose labels the start-up generates.
    static void StaticConstructor(zCMetaClass& a_rMetaClass);
    float GetArea() const override { return 3.0f * m_fRadius * m_fRadius; }

    float m_fRadius = 2.0f;

    static inline int ms_iLiving = 0;
    // The priority of the start-up step that ran the StaticConstructor.
    static inline zUInt ms_uStaticConstructorPriority = 0;
    static inline int ms_iStaticConstructorCalls = 0;
};

// Inherits the disc's StaticConstructor, so it has none of its own.
class zCTestRing : public zCTestDisc
{
    zMETA_CLASS(zCTestRing, zCTestDisc, 4400003) public : float m_fInner = 0.5f;
};

class zITestSolid : public zITestShape
{
    zMETA_CLASS(zITestSolid, zITestShape, 4400004) public : virtual float GetVolume() const = 0;
};

class zCTestBox : public zITestSolid
{
    zMETA_CLASS(zCTestBox, zITestSolid, 4400005) public : float GetArea() const override { return 6.0f; }
    float GetVolume() const override { return 1.0f; }
};

struct zSTestValue
{
    zMETA_VALUE_CLASS(zSTestValue, zCNullClass, 4400010) public
        : zCTString<char> m_sText = zCTString<char>("a text long enough to own a block");
    int m_iCount = 3;
};

struct zSTestPod
{
    zMETA_VALUE_CLASS(zSTestPod, zCNullClass, 4400011) public : int m_iA;
    int m_iB;
};

class zITestAccess
{
    zMETA_KIND(zITestAccess, zCNullClass, 4400020) public : virtual ~zITestAccess() = default;
};

class zITestPickAccess : public zITestAccess
{
    zMETA_KIND(zITestPickAccess, zITestAccess, 4400021)
};

// A meta-class kind whose names are derived at start-up ("zCNamed<super>") and
// that records the start-up steps it sees.
class zCTestNamingMetaClass : public zCMetaClass
{
public:
    explicit zCTestNamingMetaClass(zUInt32 a_uId) : zCMetaClass(a_uId) {}
    void BuildNames() override;
    void ClearNames() override;
    void PropagateToDerived() override;
};

inline constexpr zUInt32 c_uTestNamedRootId = 4400030;
inline constexpr zUInt32 c_uTestNamedChildId = 4400031;
// What the named classes saw: the getter's priority, propagation and naming.
inline std::string g_sTestStartUpLog;
