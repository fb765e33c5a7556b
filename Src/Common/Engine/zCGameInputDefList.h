#pragma once

// The game's input definitions: named actions, each with up to five key
// combinations, and the name map that finds them. One list exists from start-up
// to shutdown; it starts empty.

#include "Kernel/zCTMap.h"
#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"

// One named action and its key combinations (key values, 0 for none).
struct zSGameInputDef
{
    static constexpr zUInt c_uCombinationsMax = 5;

    zCTString<char> m_sName;
    zUInt32 m_auCombinations[c_uCombinationsMax] = {};
};

class zCGameInputDefList
{
public:
    zCGameInputDefList() = default;
    zCGameInputDefList(const zCGameInputDefList&) = delete;
    zCGameInputDefList& operator=(const zCGameInputDefList&) = delete;
    ~zCGameInputDefList();

    // The list of the run; null outside start-up and shutdown.
    static zCGameInputDefList* GetSingle();

    const zCTVector<zSGameInputDef>& GetDefinitions() const { return m_vDefinitions; }
    const zSGameInputDef* FindDefinition(const zCTStr<char>& a_sName) const;
    bool IsCurrentControllerSwitchOn() const { return m_bCurrentControllerSwitch; }

    // Start-up creates the list, shutdown destroys it.
    static void _InitTerm(bool a_bInit);

private:
    zCTVector<zSGameInputDef> m_vDefinitions;
    zCTMap<zCTString<char>, zUInt> m_mNameToIndex;
    bool m_bCurrentControllerSwitch = false;
};

extern zCGameInputDefList* g_pCGameInputDefList;
