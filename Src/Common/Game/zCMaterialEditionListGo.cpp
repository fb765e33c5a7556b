#include "Game/zCMaterialEditionListGo.h"

#include "Kernel/zCTStrLiteral.h"
#include "Reflection/zMetaMemberDeclaration.h"

void zCMaterialEditionListEntry::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Material entry"));
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, 81778009, "GetMaterial/SetMaterial", "SetMaterial",
                        &zCMaterialEditionListEntry::GetMaterial, &zCMaterialEditionListEntry::SetMaterial)
        .SetLabel(zCTStrLiteral<char>("Material"));
}

void zCMaterialEditionListGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Material edition list"));
    zMETA_ATTRIBUTE(81777537, m_vpMaterials);
}

zCMaterialEditionListGo::zCMaterialEditionListGo()
{
    SetGameUpdatable(false);
}

zCMaterialEditionListGo::~zCMaterialEditionListGo()
{
    for (zUInt uIndex = 0; uIndex < m_vpMaterials.GetLength(); ++uIndex)
        delete m_vpMaterials[uIndex];
}

bool zCMaterialEditionListGo::AddMaterialEntry()
{
    m_vpMaterials.AddCopy(new zCMaterialEditionListEntry());
    return true;
}
