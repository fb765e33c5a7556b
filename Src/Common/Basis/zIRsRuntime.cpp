#include "Basis/zIRsRuntime.h"

void zIRsRuntime::StaticConstructor(zCMetaClass&)
{
}

zIRsRuntime::~zIRsRuntime() = default;

void zIRsRuntime::SetSettings(zIRsSettings* a_pSettings)
{
    if (a_pSettings == m_pSettings)
        return;
    m_pSettings = a_pSettings;
    if (a_pSettings != nullptr)
        _OnSetSettings();
    else
        _OnClearSettings();
}
