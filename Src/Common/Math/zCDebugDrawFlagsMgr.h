#pragma once

// The process's registry of debug-draw topics by integer id. Subsystems register
// their topics at start-up or when their scene context starts; every debug-draw
// operation asks IsFlagActive first. Main thread only, no lock.

#include "Kernel/zCTSingleton.h"
#include "Kernel/zCTStr.h"
#include "Kernel/zCTVector.h"
#include "Math/zCDebugDrawFlag.h"

class zCDebugDrawFlagsMgr : public zCTSingleton<zCDebugDrawFlagsMgr, 0>
{
public:
    zCDebugDrawFlagsMgr() = default;
    zCDebugDrawFlagsMgr(const zCDebugDrawFlagsMgr&) = delete;
    zCDebugDrawFlagsMgr& operator=(const zCDebugDrawFlagsMgr&) = delete;
    virtual ~zCDebugDrawFlagsMgr() = default;

    // Adds an inactive flag for a new id, then labels it. A state set before
    // (by loaded settings) survives; a topic is registered only once.
    zCDebugDrawFlag& RegisterFlag(zInt a_iId, const zCTStr<char>& a_rLabel, const zCTStr<char>& a_rIcon);
    // Absent ids are ignored; later entries move down one place.
    void UnregisterFlag(zInt a_iId);

    zCDebugDrawFlag* _FindFlag(zInt a_iId, zUInt& a_ruIndex) const;
    zCDebugDrawFlag* FindFlag(zInt a_iId) const;
    bool IsFlagActive(zInt a_iId) const;
    // Known and labelled in this run.
    bool IsFlagRegistered(zInt a_iId) const;
    // The flag must be an element of this manager.
    zInt GetFlagId(const zCDebugDrawFlag& a_rFlag) const;
    // Empties both vectors and releases their storage.
    void Clear();

    // Element i of the flags belongs to id i; registration order, unique ids.
    zCTVector<zInt> m_viFlagIdentifiers;
    zCTVector<zCDebugDrawFlag> m_vFlags;

private:
    void _CheckLengths() const;
};

// The built-in topics, registered at start-up.
namespace zDebugDrawFlagIds
{
constexpr zInt WorldOBox = 264442687;
constexpr zInt MeshWireframe = 264442688;
constexpr zInt Light = 264442689;
constexpr zInt Sound = 264442690;
constexpr zInt Fx = 278977177;
constexpr zInt Cinematic = 278977178;
constexpr zInt Lines3d = 302440769;
constexpr zInt EntitySpawner = 302440770;
constexpr zInt Camera = 302440771;
constexpr zInt Dummy = 302440772;
constexpr zInt Detector = 333280553;
constexpr zInt HeightMapLimiter = 347379273;
} // namespace zDebugDrawFlagIds

// The start-up function (priority 1750) of the built-in topics: registers them in
// the singleton in this order, and on terminate empties the manager.
void zInitTermBuiltInDebugDrawFlags(bool a_bInit);
