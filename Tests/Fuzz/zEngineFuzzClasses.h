#pragma once

// What the ".ot" and ".ob" reader targets load of the game-object model: a record
// that holds a level by value, whose objects, graph and extra objects the data
// chooses, with game-object and component classes for it to hold. Objects that
// own others drop them before the loaders' table frees everything.

#include "zSerializationFuzzClasses.h"

#include "Basis/zIGoState.h"
#include "Engine/zCGameCallSignal.h"
#include "Engine/zCGameLevel.h"
#include "Engine/zCGameProbe.h"
#include "Engine/zCGoPtrList.h"
#include "Engine/zCGoReader.h"
#include "Engine/zIImmaterialGo.h"
#include "Engine/zITransformedGoCpt.h"

class zCFuzzCpt : public zITransformedGoCpt
{
    zMETA_CLASS(zCFuzzCpt, zITransformedGoCpt, 4300021)
};

class zCFuzzGo : public zCGameObject
{
    zMETA_CLASS(zCFuzzGo, zCGameObject, 4300020) public : zCFuzzGo();
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zCTGoPtr<zCGameObject> m_pTarget;
    zCGoPtrList m_oTargets;
    zCFuzzCpt m_oCpt;
};

// Holds a probe, whose test tree the data chooses, and a reader.
class zCFuzzProbeGo : public zCGameObject
{
    zMETA_CLASS(zCFuzzProbeGo, zCGameObject, 4300024) public : zCFuzzProbeGo();
    ~zCFuzzProbeGo() override;
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zCGameProbe m_oProbe;
    zCGoReader m_oReader;
};

class zCFuzzImmaterialGo : public zIImmaterialGo
{
    zMETA_CLASS(zCFuzzImmaterialGo, zIImmaterialGo, 4300022)
};

// A state for the state buffers to hold.
class zCFuzzGoState : public zIGoState
{
    zMETA_CLASS(zCFuzzGoState, zIGoState, 4300025) public : zCStatus Serialize(zISerializer& a_rSerializer) override;

    zInt32 m_iValue = 0;
};

// Holds a game-call signal, whose calls the data chooses.
class zCFuzzSignalGo : public zCGameObject
{
    zMETA_CLASS(zCFuzzSignalGo, zCGameObject, 4300026) public : zCFuzzSignalGo() : m_oSignal(this) {}
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zCGameCallSignal m_oSignal;
};

class zCFuzzEngineRecord : public zCFuzzRecord
{
    zMETA_CLASS(zCFuzzEngineRecord, zCFuzzRecord, 4300023) public : zCFuzzEngineRecord() = default;
    zCFuzzEngineRecord(const zCFuzzEngineRecord&) = delete;
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zCGameLevel m_oLevel;
};

// A level record linked from the main one, for the seed files: objects with a
// component, pointers and a list, an immaterial object, a graph node, an extra
// object, and an object with a probe (a combiner of the five kinds of tests) and
// a reader.
void zFuzzBuildEngineSample(zCFuzzRecord& a_rMain);
// A level record of level logic for the seed files: a signal holding each kind
// of game call (a random call with two entries, a conditional with nested
// calls), a mono-state store with an entry, a multi-state store and an apply
// object with a target and two states, one with a state and a null slot.
void zFuzzBuildCallsSample(zCFuzzRecord& a_rMain);
// Written when Z_FUZZ_WRITE_SEEDS names a folder: "calls.ot" and "calls.ob".
void zFuzzWriteCallsSeeds();
