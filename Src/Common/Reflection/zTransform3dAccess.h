#pragma once

// The move, rotate and scale access interfaces through which the editor's gizmos
// drive an object they know only by its reflection, and the ready-made movers.

#include "Math/zCQuaternion.h"
#include "Reflection/zCSubject.h"
#include "Reflection/zCTAccessAdapter.h"
#include "Reflection/zIAccess.h"
#include "Reflection/zMathMetaClasses.h"

// Three one-byte flags, X, Y and Z: whether the gizmo may act along (or about) each
// world axis.
struct zSAxisMask
{
    zUInt8 m_u8X = 1;
    zUInt8 m_u8Y = 1;
    zUInt8 m_u8Z = 1;

    bool operator==(const zSAxisMask&) const = default;
};

class zITransform3dAccess : public zIAccess
{
    zACCESS_CLASS(zITransform3dAccess, zIAccess, 30584693)

        public :

        // All three axes unless an implementation says otherwise.
        virtual zSAxisMask GetAxes(const zCSubject&) const
    {
        return zSAxisMask();
    }
};

class zIMove3dAccess : public zITransform3dAccess
{
    zACCESS_CLASS(zIMove3dAccess, zITransform3dAccess, 1856086)

        public : static void StaticConstructor(zCMetaClass& a_rMetaClass)
    {
        a_rMetaClass.SetLabel(zCTStrLiteral<char>("Move"));
    }

    // Inert slots that no implementation overrides.
    virtual void Reserved0(const zCSubject&) {}
    virtual void Reserved1(const zCSubject&) {}
    // Moves the subject by a world-space offset.
    virtual void Move(const zCSubject& a_rSubject, const zCVec3& a_rv3Delta) = 0;
};

class zIRotate3dAccess : public zITransform3dAccess
{
    zACCESS_CLASS(zIRotate3dAccess, zITransform3dAccess, 1856084)

        public : static void StaticConstructor(zCMetaClass& a_rMetaClass)
    {
        a_rMetaClass.SetLabel(zCTStrLiteral<char>("Rotate"));
    }

    // Inert slots that no implementation overrides.
    virtual void Reserved0(const zCSubject&) {}
    virtual void Reserved1(const zCSubject&) {}
    // Turns the subject by the angle (radians) about the world axis; no implementation
    // reads the context.
    virtual void Rotate(const zCSubject& a_rSubject, const void* a_pContext, const zCVec3& a_rv3Axis,
                        float a_fAngle) = 0;
    virtual void Reserved2(const zCSubject&) {}
    // The orientation the gizmo shows; the identity by default.
    virtual void GetRotation(const zCSubject&, zCQuaternion& a_rqOut) const { a_rqOut = zCQuaternion(); }
    // X and Y by default.
    virtual void GetRotationAxes(const zCSubject&, zCVec3& a_rv3First, zCVec3& a_rv3Second) const
    {
        a_rv3First = zCVec3::UnitX;
        a_rv3Second = zCVec3::UnitY;
    }
};

class zIScale3dAccess : public zITransform3dAccess
{
    zACCESS_CLASS(zIScale3dAccess, zITransform3dAccess, 1856085)

        public : static void StaticConstructor(zCMetaClass& a_rMetaClass)
    {
        a_rMetaClass.SetLabel(zCTStrLiteral<char>("Scale"));
    }

    // Inert slots that no implementation overrides.
    virtual void Reserved0(const zCSubject&) {}
    virtual void Reserved1(const zCSubject&) {}
    virtual void Scale(const zCSubject& a_rSubject, const zCVec3& a_rv3Factors) = 0;
    virtual bool Reserved2(const zCSubject&) const { return false; }
    // No default: an implementation asked for it provides it.
    virtual void Reserved3(const zCSubject&) = 0;
};

// Moves through a plain function, filled in by whoever registers it.
class zCFuncMove3dAccess : public zIMove3dAccess
{
    zACCESS_CLASS(zCFuncMove3dAccess, zIMove3dAccess, 3931745)

        public :

        void Move(const zCSubject& a_rSubject, const zCVec3& a_rv3Delta) override;

    void (*m_pfFunc)(const zCSubject&, const zCVec3&) = nullptr;
};

// Moves a zCVec3 member of the subject's object, named by the field operation.
class zCFieldMove3dAccess : public zIMove3dAccess
{
    zACCESS_CLASS(zCFieldMove3dAccess, zIMove3dAccess, 43686560)

        public :

        void Move(const zCSubject& a_rSubject, const zCVec3& a_rv3Delta) override;
    virtual const zIMetaField& GetField(const zCSubject& a_rSubject, const zCVec3& a_rv3Delta) const = 0;
};

// Bases of the concrete move and rotate adapters, which provide Move and Rotate.
using zIMove3dAdapterImpl = zCTAccessAdapter<zIMove3dAccess>;
using zIRotate3dAdapterImpl = zCTAccessAdapter<zIRotate3dAccess>;
