#include "Serialization/zIApplicationSettingsSection.h"

#include "Serialization/zCApplicationSettings.h"
#include "Serialization/zSTSerialize.h"

zCStatus zIApplicationSettingsSection::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    // In a settings file the owner is the main object.
    if (a_rSerializer.SerializeValue(m_pApplicationSettings, "").IsFailure() ||
        a_rSerializer.SerializeValue(m_sName, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}
