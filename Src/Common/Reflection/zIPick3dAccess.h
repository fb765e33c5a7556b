#pragma once

// Picking for the editor's 3D view: under the mouse (a segment) or inside a drag
// rectangle. Answers: 0 picked, 1 not picked, 2 nothing pickable (no box, or an
// empty one). Both interfaces are reflected as kinds only.

#include "Math/zCFloatRect.h"
#include "Math/zCOBox3.h"
#include "Math/zCScreenProjection.h"
#include "Reflection/zCSubject.h"
#include "Reflection/zCTAccessAdapter.h"
#include "Reflection/zIAccess.h"

struct zSPickResult
{
    enum EType : zInt32
    {
        Picked,
        NotPicked,
        NothingPickable
    };
};

class zIPick3dAccess : public zIAccess
{
    zMETA_KIND(zIPick3dAccess, zIAccess, 2060450) virtual zUInt32 GetClassId() const { return c_uMetaClassId; }

public:
    // Clips the segment against the box GetBoundingBox fills, in the box's frame; on a
    // hit the parameter (0 at start, 1 at end) at which it enters. No implementation
    // reads the context.
    virtual zSPickResult::EType PickSegment(const zCSubject& a_rSubject, const void* a_pContext,
                                            const zCVec3& a_rv3Start, const zCVec3& a_rv3End, float& a_rfHit) const;
    // The box against a pixel rectangle: all eight corners strictly inside it, or at least one.
    virtual zSPickResult::EType PickRect(const zCSubject& a_rSubject, const void* a_pContext,
                                         const zCFloatRect& a_rRect, const zCScreenProjection& a_rProjection,
                                         bool a_bAll) const;
    // Callers pass the identity frame and a zero box; a box left all zero, or with a
    // minimum above its maximum, counts as nothing pickable.
    virtual void GetBoundingBox(const zCSubject& a_rSubject, zCOBox3& a_rBox) const = 0;
    // Inert slots that no implementation overrides.
    virtual bool Reserved0(const zCSubject&) const { return true; }
    virtual bool Reserved1(const zCSubject&) const { return false; }

protected:
    // The box through GetBoundingBox; false when there is nothing to pick.
    bool _GetPickableBox(const zCSubject& a_rSubject, zCOBox3& a_rBox) const;
    static zSPickResult::EType _ClipSegment(const zCOBox3& a_rBox, const zCVec3& a_rv3Start, const zCVec3& a_rv3End,
                                            float& a_rfHit);
};

// Fills the box through a plain function, filled in by whoever registers it.
class zCFuncPick3dAccess : public zIPick3dAccess
{
    zMETA_KIND(zCFuncPick3dAccess, zIPick3dAccess, 2060451) virtual zUInt32 GetClassId() const
    {
        return c_uMetaClassId;
    }

public:
    void GetBoundingBox(const zCSubject& a_rSubject, zCOBox3& a_rBox) const override;

    void (*m_pfFunc)(const zCSubject&, zCOBox3&) = nullptr;
};

// A pick adapter that picks nothing and reports an empty box.
class zCNoPick3dAdapter : public zCTAccessAdapter<zIPick3dAccess>
{
public:
    zSPickResult::EType PickSegment(const zCSubject&, const void*, const zCVec3&, const zCVec3&, float&) const override
    {
        return zSPickResult::NothingPickable;
    }
    zSPickResult::EType PickRect(const zCSubject&, const void*, const zCFloatRect&, const zCScreenProjection&,
                                 bool) const override
    {
        return zSPickResult::NothingPickable;
    }
    // The empty box (+max to -max); the frame stays as passed.
    void GetBoundingBox(const zCSubject&, zCOBox3& a_rBox) const override;
};

// The box of several subjects: none gives the identity frame with the empty box, one
// fills the box through its pick access, several merge the world boxes of those that
// have a non-empty one (the frame then stays as passed).
void zComputeSelectionBox(const zCSubject* a_aSubjects, zUInt a_uCount, zCOBox3& a_rBox);
