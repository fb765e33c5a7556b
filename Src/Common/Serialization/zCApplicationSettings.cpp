#include "Serialization/zCApplicationSettings.h"

#include "Kernel/zGlobalFunctions.h"
#include "Reflection/zCMetaClassLister.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zSTSerialize.h"

namespace
{
zCApplicationSettings g_oApplicationSettings;
zCGlobalFunction g_oApplicationSettingsFunction(&_zInitTermApplicationSettings, 3100);
} // namespace

zCApplicationSettings::~zCApplicationSettings()
{
    _DeleteSections();
}

void zCApplicationSettings::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Application settings"));
    zMETA_ATTRIBUTE(141779, m_vpSections);
}

zCApplicationSettings& zCApplicationSettings::GetInstance()
{
    return g_oApplicationSettings;
}

void zCApplicationSettings::AddSection(zUInt32 a_uId, zIApplicationSettingsSection& a_rSection)
{
    zASSERT(HasSection(a_uId) == false);
    if (HasSection(a_uId)) [[unlikely]]
        return;
    a_rSection.m_pApplicationSettings = &g_oApplicationSettings;
    g_oApplicationSettings.m_vuSectionIds.AddCopy(a_uId);
    g_oApplicationSettings.m_vpSections.AddCopy(&a_rSection);
}

bool zCApplicationSettings::HasSection(zUInt32 a_uId)
{
    return g_oApplicationSettings.m_vuSectionIds.Contains(a_uId);
}

zIApplicationSettingsSection* zCApplicationSettings::GetSection(zUInt32 a_uId)
{
    zIApplicationSettingsSection* pSection = _FindSection(a_uId);
    zASSERT_NOT_NULL(pSection);
    return pSection;
}

zIApplicationSettingsSection* zCApplicationSettings::_FindSection(zUInt32 a_uId)
{
    const zCApplicationSettings& rSettings = g_oApplicationSettings;
    zUInt uIndex = 0;
    if (!rSettings.m_vuSectionIds.Find(a_uId, &uIndex) || uIndex >= rSettings.m_vpSections.GetLength())
        return nullptr;
    return rSettings.m_vpSections[uIndex];
}

void zCApplicationSettings::ApplyAllSettings()
{
    // By index: a section may add another while it applies.
    for (zUInt uIndex = 0; uIndex < g_oApplicationSettings.m_vpSections.GetLength(); ++uIndex)
        g_oApplicationSettings.m_vpSections[uIndex]->ApplySettings();
}

void zCApplicationSettings::DeleteAllSections()
{
    g_oApplicationSettings._DeleteSections();
}

void zCApplicationSettings::_DeleteSections()
{
    for (zIApplicationSettingsSection* pSection : _zItems(m_vpSections))
        delete pSection;
    m_vpSections.Clear();
    m_vuSectionIds.Clear();
}

zCStatus zCApplicationSettings::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (a_rSerializer.IsSaving())
    {
        zASSERT_EQ(m_vuSectionIds.GetLength(), m_vpSections.GetLength());
        if (a_rSerializer.SerializeValue(m_vuSectionIds, "").IsFailure() ||
            a_rSerializer.SerializeValue(m_vpSections, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }
    _DeleteSections();
    if (a_rSerializer.SerializeValue(m_vuSectionIds, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    const zCStatus oStatus = a_rSerializer.SerializeValue(m_vpSections, "");
    // Data may name one object twice; it must be deleted once.
    for (zUInt uIndex = 0; uIndex < m_vpSections.GetLength(); ++uIndex)
        for (zUInt uOther = uIndex + 1; uOther < m_vpSections.GetLength(); ++uOther)
            if (m_vpSections[uOther] == m_vpSections[uIndex])
                m_vpSections[uOther] = nullptr;
    if (oStatus.IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return _CheckLoadedSections();
}

zCStatus zCApplicationSettings::_CheckLoadedSections()
{
    const zUInt uCount = m_vpSections.GetLength();
    if (m_vuSectionIds.GetLength() != uCount)
        return _zStartError(zCODE_REF, zCTString<char>("Error loading application settings : {0} ids for {1} sections",
                                                       m_vuSectionIds.GetLength(), uCount));
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
    {
        const zUInt32 uId = m_vuSectionIds[uIndex];
        const zIApplicationSettingsSection* pSection = m_vpSections[uIndex];
        if (pSection == nullptr)
            return _zStartError(zCODE_REF,
                                zCTString<char>("Error loading application settings : section {0} is missing", uIndex));
        const zIMetaClass* pClass = zCMetaClassLister::GrabInstance().TryFindMetaClass(uId);
        if (pClass == nullptr || !pSection->GetMetaClass().IsKindOf(*pClass))
            return _zStartError(
                zCODE_REF, zCTString<char>("Error loading application settings : section {0} of class {1} under id {2}",
                                           uIndex, pSection->GetMetaClass().GetName(), uId));
        for (zUInt uOther = 0; uOther < uIndex; ++uOther)
            if (m_vuSectionIds[uOther] == uId)
                return _zStartError(zCODE_REF,
                                    zCTString<char>("Error loading application settings : id {0} is used twice", uId));
    }
    return zSuccess;
}

void _zInitTermApplicationSettings(bool a_bInit)
{
    if (a_bInit)
        zCApplicationSettings::ApplyAllSettings();
    else
        zCApplicationSettings::DeleteAllSections();
}
