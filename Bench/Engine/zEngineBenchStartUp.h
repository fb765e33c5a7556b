#pragma once

// The kernel's start-up, once, before a benchmark builds scenes and objects; and
// a game for the scenes to bind.

#include "Engine/zIGame.h"
#include "Kernel/zGlobalFunctions.h"

inline void zEngineBenchStartUp()
{
    static const bool s_bStarted = []
    {
        zCGlobalFunction::SortAll();
        zCGlobalFunction::InvokeAll(true);
        return true;
    }();
    (void)s_bStarted;
}

class zCBenchGame : public zIGame
{
public:
    const zIMetaClass* GetRootGameStateMetaClass() const override { return nullptr; }
};
