#pragma once

// A run-time object bound to one settings object, which it points to without
// owning: the settings' group owns the settings, a pool owns the run-time objects.
// Each change of the settings runs exactly one of the two hooks.

#include "Reflection/zMetaClassDeclaration.h"

class zIRsSettings;

class zIRsRuntime
{
    zMETA_CLASS(zIRsRuntime, zCNullClass, 79610352) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    virtual zUInt32 GetClassId() const { return GetMetaClass().GetId(); }
    // Pure: a run-time object is always of a concrete kind.
    virtual ~zIRsRuntime() = 0;

    // Nothing when they are the current settings; otherwise stores them, then runs
    // _OnSetSettings for settings and _OnClearSettings for null.
    virtual void SetSettings(zIRsSettings* a_pSettings);

    zIRsSettings* GetSettings() const { return m_pSettings; }

protected:
    zIRsRuntime() = default;
    // The copy shares the settings.
    zIRsRuntime(const zIRsRuntime&) = default;
    zIRsRuntime& operator=(const zIRsRuntime&) = default;

    virtual void _OnSetSettings() {}
    virtual void _OnClearSettings() {}

    zIRsSettings* m_pSettings = nullptr;
};
