#pragma once

// A position and a rotation expressed in a reference frame, picked through a box
// of given half-extents and moved or turned with the editor's gizmos. Bezier
// splines attach one per editable point.

#include "Reflection/zIAdditionnalMetaAspect.h"
#include "Reflection/zIPick3dAccess.h"
#include "Reflection/zTransform3dAccess.h"

class zCPosRotMetaAspect;

class _zCPosRotMetaAspectPick3dAdapter : public zCTAspectAdapter<zCPosRotMetaAspect, zCTAccessAdapter<zIPick3dAccess>>
{
public:
    using zCTAspectAdapter::zCTAspectAdapter;
    // Not picked when there is no box.
    zSPickResult::EType PickSegment(const zCSubject& a_rSubject, const void* a_pContext, const zCVec3& a_rv3Start,
                                    const zCVec3& a_rv3End, float& a_rfHit) const override;
    // The box -e to +e in the object frame followed by the reference frame; no box
    // unless all three half-extents are positive.
    void GetBoundingBox(const zCSubject& a_rSubject, zCOBox3& a_rBox) const override;
};

class _zCPosRotMetaAspectMove3dAdapter : public zCTAspectAdapter<zCPosRotMetaAspect, zIMove3dAdapterImpl>
{
public:
    using zCTAspectAdapter::zCTAspectAdapter;
    // The world delta is brought into the reference frame before it is added.
    void Move(const zCSubject& a_rSubject, const zCVec3& a_rv3Delta) override;
};

class _zCPosRotMetaAspectRotate3dAdapter : public zCTAspectAdapter<zCPosRotMetaAspect, zIRotate3dAdapterImpl>
{
public:
    using zCTAspectAdapter::zCTAspectAdapter;
    // The current rotation followed by the turn about the world axis.
    void Rotate(const zCSubject& a_rSubject, const void* a_pContext, const zCVec3& a_rv3Axis, float a_fAngle) override;
    // The rotation followed by the reference rotation.
    void GetRotation(const zCSubject& a_rSubject, zCQuaternion& a_rqOut) const override;
};

class zCPosRotMetaAspect : public zIAdditionnalMetaAspect
{
public:
    zCPosRotMetaAspect();

    // Binds the setter and the source of the position, and of the rotation, to the
    // same field each (a null rotation field keeps the identity), and the pick box.
    void Bind(const zIMetaField* a_pPositionField, const zIMetaField* a_pRotationField,
              const zIMetaField* a_pHalfExtentsField);
    void Bind(const zIMetaField* a_pPositionField, const zIMetaField* a_pRotationField, const zCVec3& a_rv3HalfExtents);

    // Adapters: Pick, move and rotate, in this order.

    zCTAspectValueSetter<zCVec3> m_oPositionSetter;
    zCTAspectValueSetter<zCQuaternion> m_oRotationSetter;
    zCTAspectValueSource<zCVec3> m_oPosition;
    zCTAspectValueSource<zCQuaternion> m_oRotation;
    zCTAspectValueSource<zCVec3> m_oReferencePosition;
    zCTAspectValueSource<zCQuaternion> m_oReferenceRotation;
    // Zero: nothing is pickable until it is bound.
    zCTAspectValueSource<zCVec3> m_oPickHalfExtents;

private:
    bool _UsesOwnField(const zIMetaField* a_pField) const override;
};
