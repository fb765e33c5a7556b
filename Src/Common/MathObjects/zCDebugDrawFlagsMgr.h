#pragma once

// The process's registry of debug-draw topics by integer id. Subsystems register
// their topics at start-up or when their scene context starts; every debug-draw
// operation asks IsFlagActive first. The on/off states are stored with the user's
// settings and merged on load, before or after the registrations. Main thread
// only, no lock.

#include "Kernel/zCTCall3.h"
#include "Kernel/zCTSingleton.h"
#include "Kernel/zCTStr.h"
#include "Kernel/zCTVector.h"
#include "MathObjects/zCDebugDrawFlag.h"

class zCRecSubject;

class zCDebugDrawFlagsMgr : public zISerializable, public zCTSingleton<zCDebugDrawFlagsMgr, 0>
{
    zMETA_CLASS(zCDebugDrawFlagsMgr, zISerializable, 264420752) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    // What an edit of the flags through reflection reports: the level notified,
    // the member changed and the change code.
    using zCFlagsChangedCall = zCTCall3<const zCRecSubject&, const zCRecSubject&, zUInt32, void>;

    zCDebugDrawFlagsMgr() = default;
    zCDebugDrawFlagsMgr(const zCDebugDrawFlagsMgr&) = delete;
    zCDebugDrawFlagsMgr& operator=(const zCDebugDrawFlagsMgr&) = delete;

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

    // Saving: the ids, then the flags (their states only). Loading merges: a known
    // id takes the saved state, an unknown one is appended unlabelled for a later
    // registration, and ids absent from the data keep their state. Data whose two
    // lists differ in length is refused before anything is merged.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    // Element i of the flags belongs to id i; registration order, unique ids.
    zCTVector<zInt> m_viFlagIdentifiers;
    zCTVector<zCDebugDrawFlag> m_vFlags;
    // Called, when set, after the flags were edited through reflection.
    zCFlagsChangedCall m_oOnFlagsChanged;

private:
    void _CheckLengths() const;
    void _Merge(const zCTVector<zInt>& a_rviIds, const zCTVector<zCDebugDrawFlag>& a_rvFlags);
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
