#include "Engine/zCGameProbe.h"

#include "Engine/zCGoDelegate.h"
#include "Kernel/zLog.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zSTSerialize.h"

void zCGameProbe::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Game probe"));
    a_rMetaClass.SetVersion(1, 1);
}

zCGameProbe::zCGameProbe(const zCGameProbe& a_rOther) : zISerializable(), m_pOwner(a_rOther.m_pOwner)
{
    Clone(a_rOther);
}

zCGameProbe& zCGameProbe::operator=(const zCGameProbe& a_rOther)
{
    if (this != &a_rOther)
        Clone(a_rOther);
    return *this;
}

zCGameProbe::~zCGameProbe()
{
    ClearRootTest();
}

bool zCGameProbe::Ask(bool) const
{
    if (m_pRootTest == nullptr)
        return true;
    bool bResult = false;
    if (m_pRootTest->Test(bResult))
        return bResult != m_pRootTest->GetNegate();
    zLOG_ERROR("Game probe call failed");
    return false;
}

void zCGameProbe::OnGameRegister()
{
    zASSERT(m_bGameRegistered == false);
    m_bGameRegistered = true;
    if (m_pRootTest == nullptr)
        return;
    if (m_pRootTest->GetProbe() == nullptr)
        m_pRootTest->SetProbe(this);
    m_pRootTest->OnGameRegister();
}

void zCGameProbe::OnGameUnregister()
{
    zASSERT(m_bGameRegistered);
    if (m_pRootTest != nullptr)
        m_pRootTest->OnGameUnregister();
    m_bGameRegistered = false;
}

void zCGameProbe::OnSceneChanged()
{
    zASSERT(m_bGameRegistered);
    if (m_pRootTest != nullptr)
        m_pRootTest->OnSceneChanged();
}

void zCGameProbe::GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport, const zIGameAtom* a_pAtom) const
{
    if (m_pRootTest != nullptr)
        m_pRootTest->GameCheck(a_eCheck, a_rReport, a_pAtom);
}

void zCGameProbe::Clone(const zCGameProbe& a_rOther)
{
    zASSERT(m_bGameRegistered == false);
    if (m_bGameRegistered || this == &a_rOther) [[unlikely]]
        return;
    ClearRootTest();
    if (a_rOther.m_pRootTest == nullptr)
        return;
    zIGameTest* pClone = nullptr;
    const bool bCloned = zISerializable::CloneObjectT(*a_rOther.m_pRootTest, pClone).IsSuccess();
    zASSERT_MSG(bCloned, "zISerializable::CloneObject(*a_rVal.m_pRootTest, pClone)");
    zASSERT(pClone != a_rOther.m_pRootTest);
    if (bCloned && pClone != a_rOther.m_pRootTest)
        m_pRootTest = pClone;
}

void zCGameProbe::ClearRootTest()
{
    delete m_pRootTest;
    m_pRootTest = nullptr;
}

void zCGameProbe::SetRootTest(zIGameTest* a_pTest)
{
    zASSERT(m_bGameRegistered == false);
    if (m_bGameRegistered || a_pTest == m_pRootTest) [[unlikely]]
        return;
    ClearRootTest();
    m_pRootTest = a_pTest;
}

zIGameTest* zCGameProbe::ReleaseRootTest()
{
    zIGameTest* pTest = m_pRootTest;
    m_pRootTest = nullptr;
    return pTest;
}

void zCGameProbe::GetDebugName(zCTString<char>& a_rsOut) const
{
    if (m_pRootTest != nullptr)
        m_pRootTest->GetDebugName(a_rsOut);
    else
        a_rsOut += "None";
}

zCStatus zCGameProbe::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    const bool bSaving = a_rSerializer.IsSaving();
    const zUInt32 uMinor = bSaving ? 1 : a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor;
    if (!bSaving)
    {
        zASSERT(m_bGameRegistered == false);
        ClearRootTest();
    }
    if (uMinor == 0)
    {
        zCGoDelegate oOldDelegate;
        if (oOldDelegate.Serialize(a_rSerializer, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }
    if (_zSerializeOwnedGameTest(a_rSerializer, m_pRootTest, *this).IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}
