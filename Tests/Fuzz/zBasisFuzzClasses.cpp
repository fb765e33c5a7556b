#include "zBasisFuzzClasses.h"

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
