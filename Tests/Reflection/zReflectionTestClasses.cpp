#include "zReflectionTestClasses.h"

#include "Kernel/zGlobalFunctions.h"
#include "zReflectionTestUtils.h"

namespace
{
std::string CurrentPriority()
{
    const zCGlobalFunction* pCurrent = zCGlobalFunction::GetCurrent();
    return pCurrent != nullptr ? std::to_string(pCurrent->GetPriority()) : "none";
}

template <class t_Member>
t_Member& Add(zCMetaClass& a_rMetaClass, t_Member* a_pMember)
{
    if constexpr (std::is_base_of_v<zIMetaAttribute, t_Member>)
        a_rMetaClass.AddField(*a_pMember);
    else if constexpr (std::is_base_of_v<zIMetaProperty, t_Member>)
        a_rMetaClass.AddProperty(*a_pMember);
    else
        a_rMetaClass.AddMethod(*a_pMember);
    return *a_pMember;
}

zIMetaClass* g_pTestNamedRoot = nullptr;

// A getter of its own kind: two classes of the naming meta-class, the second
// derived from the first.
void InitializeTestNamedClasses()
{
    g_sTestStartUpLog += "getter@" + CurrentPriority() + " ";
    zCMetaClassLister& rLister = zCMetaClassLister::GrabInstance();
    if (rLister.TryFindMetaClass(c_uTestNamedRootId) != nullptr)
        return;
    zCTestNamingMetaClass* pRoot = new zCTestNamingMetaClass(c_uTestNamedRootId);
    pRoot->SetName(zCTStrLiteral<char>("zCNamedRoot"));
    zCTestNamingMetaClass* pChild = new zCTestNamingMetaClass(c_uTestNamedChildId);
    pChild->SetName(zCTStrLiteral<char>("zCNamed<>"));
    pChild->SetSuperClass(*pRoot);
    rLister.RegisterMetaClass(*pRoot, nullptr);
    rLister.RegisterMetaClass(*pChild, nullptr);
    g_pTestNamedRoot = pRoot;
}

const zSMetaClassRegistration g_oTestNamedClassesRegistration(&InitializeTestNamedClasses, &g_pTestNamedRoot);
} // namespace

void zCTestDisc::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    ms_uStaticConstructorPriority = zCGlobalFunction::GetCurrent() ? zCGlobalFunction::GetCurrent()->GetPriority() : 0;
    ++ms_iStaticConstructorCalls;
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Disc"));

    zCTestAttribute& rRadius = Add(a_rMetaClass, new zCTestAttribute("m_fRadius"));
    const zCTestDisc oDisc;
    rRadius.SetOffset(zUInt32(reinterpret_cast<const char*>(&oDisc.m_fRadius) - reinterpret_cast<const char*>(&oDisc)));
    rRadius.SetType(&zGetMetaClass<float>());
    for (const char* szName : {"m_u32Val1", "count", "m_iLevel12"})
        Add(a_rMetaClass, new zCTestAttribute(szName));
    Add(a_rMetaClass, new zCTestAttribute("m_iSpaced")).SetLabel(zCTStrLiteral<char>(" "));
    Add(a_rMetaClass, new zCTestProperty("IsVisible", true, false));
    Add(a_rMetaClass, new zCTestProperty("Island", true, false));
    Add(a_rMetaClass, new zCTestProperty("ScGetSpeed", true, true));
    Add(a_rMetaClass, new zCTestProperty("GetNameString/SetNameString", true, true));
    Add(a_rMetaClass, new zCTestMethod("Sc_SetValue"));
    Add(a_rMetaClass, new zCTestMethod("ScaleTo"));
}

void zCTestNamingMetaClass::BuildNames()
{
    if (GetName() != zCTStrLiteral<char>("zCNamed<>") || GetSuperClass() == nullptr)
        return;
    zCTString<char> sName(zCTStrLiteral<char>("zCNamed<"));
    sName += GetSuperClass()->GetName();
    sName += '>';
    SetName(sName);
    g_sTestStartUpLog += "names@" + CurrentPriority() + " ";
}

void zCTestNamingMetaClass::ClearNames()
{
    zCMetaClass::ClearNames();
    g_sTestStartUpLog += "clear" + std::to_string(GetId() % 10) + "@" + CurrentPriority() + " ";
}

void zCTestNamingMetaClass::PropagateToDerived()
{
    g_sTestStartUpLog += "propagate" + std::to_string(GetId() % 10) + "@" + CurrentPriority() + " ";
    zCMetaClass::PropagateToDerived();
}
