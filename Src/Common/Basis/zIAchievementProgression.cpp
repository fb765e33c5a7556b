#include "Basis/zIAchievementProgression.h"

#include "Kernel/zCTStrLiteral.h"
#include "Kernel/zErrorStatus.h"
#include "Serialization/zSTSerialize.h"

void zIAchievementProgression::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Achievement Progression"));
    // 1.2 stores the values with their classes; 1.1 stored their progress only.
    a_rMetaClass.SetVersion(1, 2);
}

zIAchievementProgression::~zIAchievementProgression()
{
    ClearAchievements();
}

template <class T>
T* zIAchievementProgression::_Add(T* a_ptValue)
{
    if (m_bAchievementsRegistered)
        a_ptValue->Register();
    m_vpAchievedValues.AddCopy(a_ptValue);
    return a_ptValue;
}

zCAchievedBool* zIAchievementProgression::AddAchievementBool(const zCAchievement& a_rDefinition)
{
    return _Add(new zCAchievedBool(a_rDefinition));
}

zCAchievedUInt* zIAchievementProgression::AddAchievementUInt(const zCAchievement& a_rDefinition, zUInt32 a_uTarget)
{
    return _Add(new zCAchievedUInt(a_rDefinition, a_uTarget));
}

zCAchievedFloat* zIAchievementProgression::AddAchievementFloat(const zCAchievement& a_rDefinition, float a_fTarget)
{
    return _Add(new zCAchievedFloat(a_rDefinition, a_fTarget));
}

zEAchievementKind::EType zIAchievementProgression::GetAchievementType(zUInt a_uIndex) const
{
    zASSERT(a_uIndex < m_vpAchievedValues.GetLength());
    if (a_uIndex >= m_vpAchievedValues.GetLength()) [[unlikely]]
        return zEAchievementKind::_Count;
    const zIMetaClass& rClass = m_vpAchievedValues[a_uIndex]->GetMetaClass();
    if (rClass.IsKindOf(zGetMetaClass<zCAchievedBool>()))
        return zEAchievementKind::Bool;
    if (rClass.IsKindOf(zGetMetaClass<zCAchievedUInt>()))
        return zEAchievementKind::UInt;
    if (rClass.IsKindOf(zGetMetaClass<zCAchievedFloat>()))
        return zEAchievementKind::Float;
    return zEAchievementKind::_Count;
}

void zIAchievementProgression::RegisterAchievements()
{
    for (zUInt uIndex = 0; uIndex < m_vpAchievedValues.GetLength(); ++uIndex)
    {
        zIAchievedValue& rAchieved = *m_vpAchievedValues[uIndex];
        zASSERT(rAchieved.IsRegistered() == false);
        if (rAchieved.IsRegistered()) [[unlikely]]
            continue;
        switch (GetAchievementType(uIndex))
        {
        case zEAchievementKind::Float:
            static_cast<zCAchievedFloat&>(rAchieved).m_fTarget = GetAchievementLimitsFloat(uIndex);
            break;
        case zEAchievementKind::UInt:
            static_cast<zCAchievedUInt&>(rAchieved).m_uTarget = GetAchievementLimitsUInt(uIndex);
            break;
        default:
            break;
        }
        rAchieved.m_oAchievement.m_sName = GetAchievementName(uIndex);
        rAchieved.Register();
    }
    m_bAchievementsRegistered = true;
}

void zIAchievementProgression::UnregisterAchievements()
{
    m_bAchievementsRegistered = false;
    for (zUInt uIndex = 0; uIndex < m_vpAchievedValues.GetLength(); ++uIndex)
    {
        zIAchievedValue& rAchieved = *m_vpAchievedValues[uIndex];
        zASSERT(rAchieved.IsRegistered());
        if (rAchieved.IsRegistered()) [[likely]]
            rAchieved.Unregister();
    }
}

void zIAchievementProgression::CheckAchievements()
{
    if (!m_bAchievementsRegistered)
        return;
    for (zUInt uIndex = 0; uIndex < m_vpAchievedValues.GetLength(); ++uIndex)
        m_vpAchievedValues[uIndex]->TryCompleteIfAchieved();
}

void zIAchievementProgression::ResetAchievements()
{
    for (zUInt uIndex = 0; uIndex < m_vpAchievedValues.GetLength(); ++uIndex)
        m_vpAchievedValues[uIndex]->Reset();
}

void zIAchievementProgression::ClearAchievements()
{
    for (zUInt uIndex = 0; uIndex < m_vpAchievedValues.GetLength(); ++uIndex)
    {
        zIAchievedValue* pAchieved = m_vpAchievedValues[uIndex];
        if (pAchieved->IsRegistered())
            pAchieved->Unregister();
        delete pAchieved;
    }
    m_vpAchievedValues.Clear();
}

template <class T>
T* zIAchievementProgression::_FindValue(zUInt a_uIndex, const char* a_szKind) const
{
    if (a_uIndex >= m_vpAchievedValues.GetLength())
    {
        _zStartError(zCODE_REF, zCTString<char>("Achievement index {} out of range: the progression holds {}", a_uIndex,
                                                m_vpAchievedValues.GetLength()));
        return nullptr;
    }
    zIAchievedValue* pAchieved = m_vpAchievedValues[a_uIndex];
    if (!pAchieved->GetMetaClass().IsKindOf(zGetMetaClass<T>()))
    {
        _zStartError(zCODE_REF,
                     zCTString<char>("Achievement {} ('{}') is a {}, not a {} value", a_uIndex,
                                     pAchieved->m_oAchievement.m_sName, pAchieved->GetMetaClass().GetName(), a_szKind));
        return nullptr;
    }
    return static_cast<T*>(pAchieved);
}

template <class T, class F>
zCStatus zIAchievementProgression::_Update(zUInt a_uIndex, const char* a_szKind, const F& a_fUpdate)
{
    T* ptAchieved = _FindValue<T>(a_uIndex, a_szKind);
    if (ptAchieved == nullptr)
        return zFailure;
    a_fUpdate(*ptAchieved);
    return zSuccess;
}

zCStatus zIAchievementProgression::SetAchievementBool(zUInt a_uIndex)
{
    return _Update<zCAchievedBool>(a_uIndex, "bool", [](zCAchievedBool& a_rVal) { a_rVal.SetCurrent(true); });
}

zCStatus zIAchievementProgression::SetAchievementUInt(zUInt a_uIndex, zUInt32 a_uVal)
{
    return _Update<zCAchievedUInt>(a_uIndex, "counter", [=](zCAchievedUInt& a_rVal) { a_rVal.SetCurrent(a_uVal); });
}

zCStatus zIAchievementProgression::IncrementAchievementUInt(zUInt a_uIndex)
{
    return _Update<zCAchievedUInt>(a_uIndex, "counter", [](zCAchievedUInt& a_rVal) { a_rVal.Increment(1); });
}

zCStatus zIAchievementProgression::SetAchievementFloat(zUInt a_uIndex, float a_fVal)
{
    return _Update<zCAchievedFloat>(a_uIndex, "float", [=](zCAchievedFloat& a_rVal) { a_rVal.SetCurrent(a_fVal); });
}

zCStatus zIAchievementProgression::IncrementAchievementFloat(zUInt a_uIndex, float a_fAmount)
{
    return _Update<zCAchievedFloat>(a_uIndex, "float", [=](zCAchievedFloat& a_rVal) { a_rVal.Increment(a_fAmount); });
}

void zIAchievementProgression::_GetDescribedKinds(zCTVector<zEAchievementKind::EType>& a_rveKinds)
{
    // The description's values are made aside, unregistered, and thrown away.
    zCTVector<zIAchievedValue*> vpHeld(static_cast<zCTVector<zIAchievedValue*>&&>(m_vpAchievedValues));
    const bool bRegistered = m_bAchievementsRegistered;
    m_bAchievementsRegistered = false;
    CreateAchievements();
    for (zUInt uIndex = 0; uIndex < m_vpAchievedValues.GetLength(); ++uIndex)
        a_rveKinds.AddCopy(GetAchievementType(uIndex));
    ClearAchievements();
    m_vpAchievedValues = static_cast<zCTVector<zIAchievedValue*>&&>(vpHeld);
    m_bAchievementsRegistered = bRegistered;
}

zCStatus zIAchievementProgression::_CheckLoadedValues(zCTVector<zIAchievedValue*>& a_rvpLoaded)
{
    zCTVector<zEAchievementKind::EType> veKinds;
    _GetDescribedKinds(veKinds);
    if (a_rvpLoaded.GetLength() != veKinds.GetLength())
        return _zStartError(zCODE_REF, zCTString<char>("{} achievement values where the progression describes {}",
                                                       a_rvpLoaded.GetLength(), veKinds.GetLength()));
    for (zUInt uIndex = 0; uIndex < a_rvpLoaded.GetLength(); ++uIndex)
    {
        const zIAchievedValue* pAchieved = a_rvpLoaded[uIndex];
        if (pAchieved == nullptr)
            return _zStartError(zCODE_REF, zCTString<char>("Achievement value {} is missing", uIndex));
        // A value held twice, or held by another progression, cannot be owned here.
        zUInt uFirst = uIndex;
        a_rvpLoaded.Find(a_rvpLoaded[uIndex], &uFirst);
        if (pAchieved->IsRegistered() || uFirst != uIndex)
            return _zStartError(zCODE_REF, zCTString<char>("Achievement value {} is held elsewhere", uIndex));
        const zIMetaClass& rClass = pAchieved->GetMetaClass();
        const zEAchievementKind::EType eKind =
            rClass.IsKindOf(zGetMetaClass<zCAchievedBool>())    ? zEAchievementKind::Bool
            : rClass.IsKindOf(zGetMetaClass<zCAchievedUInt>())  ? zEAchievementKind::UInt
            : rClass.IsKindOf(zGetMetaClass<zCAchievedFloat>()) ? zEAchievementKind::Float
                                                                : zEAchievementKind::_Count;
        if (eKind != veKinds[uIndex])
            return _zStartError(zCODE_REF, zCTString<char>("Achievement value {} of class {} does not match the "
                                                           "kind the progression describes",
                                                           uIndex, rClass.GetName()));
    }
    return zSuccess;
}

zCStatus zIAchievementProgression::_LoadVersion1(zISerializer& a_rSerializer)
{
    for (zUInt uIndex = 0; uIndex < m_vpAchievedValues.GetLength(); ++uIndex)
        if (m_vpAchievedValues[uIndex]->Serialize(a_rSerializer).IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

zCStatus zIAchievementProgression::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (a_rSerializer.IsSaving())
    {
        if (a_rSerializer.SerializeValue(m_vpAchievedValues, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }
    if (a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor == 1)
        return _LoadVersion1(a_rSerializer);
    // Read aside and checked first: a refused record leaves the values held and
    // their registration as they were, and its values go back to the loader.
    zCTVector<zIAchievedValue*> vpLoaded;
    zCStatus oStatus = a_rSerializer.SerializeValue(vpLoaded, "");
    if (oStatus.IsSuccess())
        oStatus = _CheckLoadedValues(vpLoaded);
    if (oStatus.IsFailure())
    {
        for (zUInt uIndex = 0; uIndex < vpLoaded.GetLength(); ++uIndex)
            if (vpLoaded[uIndex] != nullptr && !vpLoaded[uIndex]->IsRegistered())
                a_rSerializer.UnmarkObjectHandedOut(vpLoaded[uIndex]);
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    }
    const bool bWasRegistered = m_bAchievementsRegistered;
    if (bWasRegistered)
        UnregisterAchievements();
    ClearAchievements();
    m_vpAchievedValues = static_cast<zCTVector<zIAchievedValue*>&&>(vpLoaded);
    if (bWasRegistered)
    {
        RegisterAchievements();
        CheckAchievements();
    }
    return zSuccess;
}
