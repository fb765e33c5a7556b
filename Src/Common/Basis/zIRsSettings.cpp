#include "Basis/zIRsSettings.h"

#include "Basis/zIRsRuntime.h"

void zIRsSettings::StaticConstructor(zCMetaClass&)
{
}

zIRsRuntime* zIRsSettings::CreateRuntime()
{
    zIRsRuntime* pRuntime = GetRuntimeMetaClass().CreateObjectPtrT<zIRsRuntime>();
    if (pRuntime != nullptr)
        pRuntime->SetSettings(this);
    return pRuntime;
}
