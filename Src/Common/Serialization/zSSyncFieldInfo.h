#pragma once

// One synchronisable field of an object, with the mode it follows its sync
// parent in (Desync or Sync).

#include "Kernel/zCTString.h"
#include "Reflection/zMetaClassDeclaration.h"
#include "Reflection/zRegisteredEnums.h"

class zIMetaField;

struct zSSyncFieldInfo
{
    zMETA_VALUE_CLASS(zSSyncFieldInfo, zCNullClass, 218558769) static void StaticConstructor(zCMetaClass& a_rMetaClass);

    // The field's label, or its name when it has none.
    zCTString<char> Ui_GetFieldLabel() const;
    zSSyncMode::EType GetMode() const;

    const zIMetaField* m_pField = nullptr;
    zUInt32 m_uMode = 0;
};

// The name of a mode below zSSyncMode::_Count.
const char* zGetSyncModeName(zUInt a_uMode);
