#include "Engine/zIImmaterialGo.h"

#include "Serialization/zCSerializationChangeInfo.h"

void zIImmaterialGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Immaterial game object"));
}

zIImmaterialGo::zIImmaterialGo()
{
    m_bVisible = false;
    m_bDrawDebug = false;
    m_bSpatial = false;
}

bool zIImmaterialGo::HandleSerializationChange(zCSerializationChangeInfo& a_rInfo)
{
    if (zCGameObject::HandleSerializationChange(a_rInfo))
        return true;
    if (a_rInfo.HandleClassNameChange(zGetMetaClassName<zCGameObject>(), zGetMetaClassName<zIImmaterialGo>()))
    {
        a_rInfo.m_pRecordedVersion->m_uMinor = GetMetaClass().GetVersion().m_u16Minor;
        return true;
    }
    return a_rInfo.HandleClassNameChange(zCTStrLiteral<char>("zIImmaterialGO"), zGetMetaClassName<zIImmaterialGo>());
}

void zIImmaterialGo::GetWorldOBox(zSGoOBox& a_rBox) const
{
    a_rBox.SetEmpty();
}
