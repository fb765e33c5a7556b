#pragma once

// A radius around a centre, shown as a horizontal ring with a handle on its +Z
// side: picked on the ring, dragged along Z to change the radius.

#include "Reflection/zIAdditionnalMetaAspect.h"
#include "Reflection/zIPick3dAccess.h"
#include "Reflection/zTransform3dAccess.h"

class zCRadiusMetaAspect;

class _zCRadiusMetaAspectDraw3dAdapter : public zCTAspectAdapter<zCRadiusMetaAspect, zCTAccessAdapter<zIDraw3dAccess>>
{
public:
    using zCTAspectAdapter::zCTAspectAdapter;
    // The ring in the aspect's colour, and arrows both ways between centre and handle.
    void Draw(const zCSubject& a_rSubject, zCImRenderer& a_rRenderer, const zCDebugDrawInfo& a_rInfo) const override;
};

class _zCRadiusMetaAspectPick3dAdapter : public zCTAspectAdapter<zCRadiusMetaAspect, zCTAccessAdapter<zIPick3dAccess>>
{
public:
    using zCTAspectAdapter::zCTAspectAdapter;
    // The line against the ring (thickness 0.1): picked or not, never nothing pickable.
    zSPickResult::EType PickSegment(const zCSubject& a_rSubject, const void* a_pContext, const zCVec3& a_rv3Start,
                                    const zCVec3& a_rv3End, float& a_rfHit) const override;
    // The handle +- 0.1.
    void GetBoundingBox(const zCSubject& a_rSubject, zCOBox3& a_rBox) const override
    {
        _SetHandleBox(a_rSubject, a_rBox);
    }
};

class _zCRadiusMetaAspectMove3dAdapter : public zCTAspectAdapter<zCRadiusMetaAspect, zIMove3dAdapterImpl>
{
public:
    using zCTAspectAdapter::zCTAspectAdapter;
    zSAxisMask GetAxes(const zCSubject&) const override { return zSAxisMask{0, 0, 1}; }
    // The new radius is the distance from the centre to the moved handle.
    void Move(const zCSubject& a_rSubject, const zCVec3& a_rv3Delta) override;
};

class zCRadiusMetaAspect : public zIAdditionnalMetaAspect
{
public:
    zCRadiusMetaAspect();

    float _GetRadius(const void* a_pObject) const;
    void _SetRadius(void* a_pObject, float a_fRadius) const;
    // The point of the ring the handle sits on: centre + (0, 0, radius).
    zCVec3 _ComputeHandle(const zCSubject& a_rSubject) const;

    // Adapters: Draw, pick and move, in this order.

    // A float member of the edited class.
    const zIMetaField* m_pRadiusField = nullptr;
    zCTAspectValueSource<zCVec3> m_oCenter;

private:
    bool _UsesOwnField(const zIMetaField* a_pField) const override { return a_pField == m_pRadiusField; }
};
