#pragma once

// An editor object listing materials to edit: each entry names a material and
// holds the definition parameters an artist changes. The material loading comes
// with the material resource; the definition is represented by its parameter
// list until then.

#include "Engine/zCGameObject.h"
#include "Game/zCMaterialDefParamList.h"
#include "Kernel/zCTVector.h"

class zCMaterialEditionListEntry : public zISerializable
{
    zMETA_CLASS(zCMaterialEditionListEntry, zISerializable, 81777646) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCMaterialEditionListEntry() = default;
    // The definition cannot be copied.
    zCMaterialEditionListEntry(const zCMaterialEditionListEntry&) = delete;
    zCMaterialEditionListEntry& operator=(const zCMaterialEditionListEntry&) = delete;

    // The embedded definition.
    zISerializable* GetMaterial() const { return const_cast<zCMaterialDefParamList*>(&m_oMaterialDef); }
    // The definition stays the entry's own: the argument is not taken.
    void SetMaterial(zISerializable*) {}

    zCMaterialDefParamList m_oMaterialDef;
};

class zCMaterialEditionListGo : public zCGameObject
{
    zMETA_CLASS(zCMaterialEditionListGo, zCGameObject, 81777426) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCMaterialEditionListGo();
    // The list owns its entries.
    ~zCMaterialEditionListGo() override;

    // A new empty entry at the end; true: the list changed.
    bool AddMaterialEntry();

    zCTVector<zCMaterialEditionListEntry*> m_vpMaterials;
};
