#include "zBasisFuzzClasses.h"

#include "zFuzzSupport.h"

#include "Game/zIScriptValueGo.h"
#include "Serialization/zISerializer.h"

zCStatus zCFuzzEffectorSettings::Serialize(zISerializer& a_rSerializer)
{
    return a_rSerializer.SerializeValue(m_fStrength, "m_fStrength");
}

zCStatus zCFuzzVisualEffectSetting::Serialize(zISerializer& a_rSerializer)
{
    return a_rSerializer.SerializeValue(m_sName, "m_sName");
}

zCFuzzBasisRecord::~zCFuzzBasisRecord()
{
    m_oEffectors.m_vpSettings.Clear();
    m_oEffects.m_vpSettings.Clear();
    m_oFlares.m_vpSettings.Clear();
}

#define _zSERIALIZE(member)                                                                                            \
    if (a_rSerializer.SerializeValue(member, #member).IsFailure())                                                     \
    return _zAddMemberErrorLine(a_rSerializer, #member, zCODE_REF)

zCStatus zCFuzzBasisRecord::Serialize(zISerializer& a_rSerializer)
{
    if (zCFuzzRecord::Serialize(a_rSerializer).IsFailure())
        return zFailure;
    // A group that loads forgets what it held: those belong to the table as well.
    if (a_rSerializer.IsLoading())
    {
        m_oEffectors.m_vpSettings.Clear();
        m_oEffects.m_vpSettings.Clear();
        m_oFlares.m_vpSettings.Clear();
    }
    _zSERIALIZE(m_oCameraMemo);
    _zSERIALIZE(m_oTreeViewMemo);
    _zSERIALIZE(m_oFog);
    _zSERIALIZE(m_oNoise);
    _zSERIALIZE(m_oEffectors);
    _zSERIALIZE(m_oEffects);
    _zSERIALIZE(m_oFlares);
    return zSuccess;
}

void zFuzzBuildBasisSample(zCFuzzRecord& a_rMain, bool a_bStray)
{
    zCFuzzBasisRecord* pRecord = new zCFuzzBasisRecord;
    pRecord->m_oCameraMemo.GetOrCreateMainSlot().m_v3First = zCVec3(1, 2, 3);
    pRecord->m_oCameraMemo.m_voSlots.Add().m_sName = "side";
    auto& rPair = pRecord->m_oTreeViewMemo.m_mFirst._AddLastUnordered();
    rPair.m_tKey = "Level/Lights";
    rPair.m_tValue = true;
    pRecord->m_oFog.m_bEnabled = true;
    pRecord->m_oNoise.m_v3TranslationAmplitudes = zCVec3(0.1f, 0.2f, 0.3f);
    zCFuzzEffectorSettings* pEffector = new zCFuzzEffectorSettings;
    pEffector->m_fStrength = 2.0f;
    pRecord->m_oEffectors.m_vpSettings.AddCopy(pEffector);
    zCFuzzVisualEffectSetting* pEffect = new zCFuzzVisualEffectSetting;
    pEffect->m_sName = "Sparks";
    pRecord->m_oEffects.m_vpSettings.AddCopy(pEffect);
    // Only data can put a setting in a group of another family.
    if (a_bStray)
        pRecord->m_oEffects.m_vpSettings.AddCopy(pEffector);
    a_rMain.m_vpLinks.AddCopy(pRecord);
}

void zCFuzzProgression::CreateAchievements()
{
    AddAchievementBool(zCAchievement());
    AddAchievementUInt(zCAchievement(), 0);
    AddAchievementFloat(zCAchievement(), 0.0f);
}

zCTStr<char> zCFuzzProgression::GetAchievementName(zUInt a_uIndex) const
{
    static const zCTStrLiteral<char> c_asNames[] = {"ACH_FUZZ_FLAG", "ACH_FUZZ_COUNT", "ACH_FUZZ_FLOAT"};
    return c_asNames[a_uIndex < 3 ? a_uIndex : 0];
}

zCFuzzSavedValuesRecord::~zCFuzzSavedValuesRecord()
{
    m_oProgression.m_vpAchievedValues.Clear();
    m_vpStates.Clear();
}

zCStatus zCFuzzSavedValuesRecord::Serialize(zISerializer& a_rSerializer)
{
    if (zCFuzzRecord::Serialize(a_rSerializer).IsFailure())
        return zFailure;
    if (a_rSerializer.IsLoading())
        m_vpStates.Clear();
    _zSERIALIZE(m_oFlagsMgr);
    _zSERIALIZE(m_oObjectFlags);
    _zSERIALIZE(m_oPhysicFlags);
    _zSERIALIZE(m_oProfileFlags);
    _zSERIALIZE(m_oFloatVar);
    _zSERIALIZE(m_oUIntVar);
    _zSERIALIZE(m_oDelay);
    _zSERIALIZE(m_oStat);
    _zSERIALIZE(m_oAchievement);
    _zSERIALIZE(m_oProgression);
    _zSERIALIZE(m_vpStates);
    if (a_rSerializer.IsLoading())
    {
        // The achievements manager installed at start-up takes the loaded values
        // for a while: registered, sent when at their targets, and released.
        m_oProgression.RegisterAchievements();
        m_oProgression.CheckAchievements();
        if (m_oProgression.SetAchievementUInt(1, 1).IsFailure())
            _zSilentError();
        m_oProgression.UnregisterAchievements();
        m_oDelay.ResetToInitialValue();
        m_oDelay.Start(0.0f);
        zFUZZ_CHECK(m_oDelay.IsRunning(0.0f) == (m_oDelay.GetInitialValue() > 0.0f));
    }
    return zSuccess;
}

void zFuzzBuildSavedValuesSample(zCFuzzRecord& a_rMain)
{
    zCFuzzSavedValuesRecord* pRecord = new zCFuzzSavedValuesRecord;
    pRecord->m_oFlagsMgr.GrabFlagDef(3).m_sName = "Ladder";
    pRecord->m_oFlagsMgr.GrabFlagDef(3).m_bProfileDependent = true;
    pRecord->m_oObjectFlags.SetFlag(3, true);
    pRecord->m_oPhysicFlags.SetFlag(63, true);
    pRecord->m_oProfileFlags.m_aoValues[3].SetSingle(true);
    pRecord->m_oFloatVar.SetInitialValue(0.5f);
    pRecord->m_oUIntVar.SetInitialValue(7);
    pRecord->m_oDelay.SetInitialValue(2.0f);
    pRecord->m_oStat.SetValue(4.0f);
    pRecord->m_oAchievement.m_bCompletionRequested = true;
    pRecord->m_oProgression.CreateAchievements();
    static_cast<zCAchievedUInt&>(pRecord->m_oProgression.GrabAchievedValue(1)).m_uCurrent = 2;
    static_cast<zCAchievedFloat&>(pRecord->m_oProgression.GrabAchievedValue(2)).m_fCurrent = 0.5f;
    pRecord->m_vpStates.AddCopy(new zCBoolScriptValueGOState(true));
    pRecord->m_vpStates.AddCopy(new zCIntScriptValueGOState(-3));
    pRecord->m_vpStates.AddCopy(new zCFloatScriptValueGOState(1.25f));
    pRecord->m_vpStates.AddCopy(nullptr);
    a_rMain.m_vpLinks.AddCopy(pRecord);
}
