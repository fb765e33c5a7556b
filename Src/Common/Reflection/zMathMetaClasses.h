#pragma once

// The reflection of the math value types and of the shape value types. The math
// module sits below this one, so the registration lives here: each type's trait
// reaches a zCTRegisterClass<T> whose getter builds the zCMetaClass with the
// type's fixed id and class name, its size, alignment and object routines, and
// registers it with the type's StaticConstructor (display name and members).
// Code that names one of these types in reflection includes this header.

#include "Math/zCBezierSpline.h"
#include "Math/zCBox2.h"
#include "Math/zCBox3.h"
#include "Math/zCColorRamp.h"
#include "Math/zCCone.h"
#include "Math/zCControlPoint.h"
#include "Math/zCControlPointCurve.h"
#include "Math/zCCylinder.h"
#include "Math/zCCylindrical.h"
#include "Math/zCFloatInterval.h"
#include "Math/zCFloatRamp.h"
#include "Math/zCFloatRect.h"
#include "Math/zCInt2.h"
#include "Math/zCIntInterval.h"
#include "Math/zCIntRect.h"
#include "Math/zCLine3d.h"
#include "Math/zCMatrix4.h"
#include "Math/zCNullPartitioner.h"
#include "Math/zCOBox3.h"
#include "Math/zCQuaternion.h"
#include "Math/zCSphere.h"
#include "Math/zCSpherical.h"
#include "Math/zCTriBool.h"
#include "Math/zCUInt2.h"
#include "Math/zCUIntInterval.h"
#include "Math/zCUIntRect.h"
#include "Math/zCVec2.h"
#include "Math/zCVec3.h"
#include "Math/zCVec3Interval.h"
#include "Math/zCVec3ValueCompute.h"
#include "Math/zCVec3f.h"
#include "Math/zCVec4.h"
#include "Reflection/zValueMetaClasses.h"

// X(type, type id): every math and shape value type with a meta-class, in
// registration order.
#define zMATH_META_CLASSES(X)                                                                                          \
    X(zCVec2, 1882834)                                                                                                 \
    X(zCVec3, 1882833)                                                                                                 \
    X(zCVec3f, 1882843)                                                                                                \
    X(zCVec4, 41876522)                                                                                                \
    X(zCInt2, 1882836)                                                                                                 \
    X(zCUInt2, 1882858)                                                                                                \
    X(zCSpherical, 1882845)                                                                                            \
    X(zCCylindrical, 1882851)                                                                                          \
    X(zCQuaternion, 22084384)                                                                                          \
    X(zCMatrix4, 6742714)                                                                                              \
    X(zCTriBool, 95515525)                                                                                             \
    X(zCIntRect, 1882837)                                                                                              \
    X(zCUIntRect, 188846)                                                                                              \
    X(zCFloatRect, 213480901)                                                                                          \
    X(zCFloatInterval, 81692256)                                                                                       \
    X(zCIntInterval, 288710301)                                                                                        \
    X(zCUIntInterval, 290422962)                                                                                       \
    X(zCVec3Interval, 283599126)                                                                                       \
    X(zCFloatRamp, 36421566)                                                                                           \
    X(zCVec2Ramp, 263908461)                                                                                           \
    X(zCColorRamp, 34440114)                                                                                           \
    X(zCBezierSpline, 262701147)                                                                                       \
    X(zCControlPoint, 285782611)                                                                                       \
    X(zCControlPointCurve, 285497498)                                                                                  \
    X(zIAxisValueCompute, 283610546)                                                                                   \
    X(zCVec3ValueCompute, 283701250)

#define zSHAPE_META_CLASSES(X)                                                                                         \
    X(zCBox3, 42244338)                                                                                                \
    X(zCBox2, 277314441)                                                                                               \
    X(zCOBox3, 136359471)                                                                                              \
    X(zCSphere, 1882830)                                                                                               \
    X(zCCylinder, 887)                                                                                                 \
    X(zCCone, 931)                                                                                                     \
    X(zCTruncatedCone, 283097885)

// The partitionings, which clients create from their meta-class.
#define zPARTITIONING_META_CLASSES(X)                                                                                  \
    X(zIPartitioning, 329045251)                                                                                       \
    X(zCNullPartitioner, 338763599)                                                                                    \
    X(zCBasicOctree, 333469508)

// The fixed type id of each of them.
template <class T>
inline constexpr zUInt32 c_uMathClassId = 0;

#define _zDECLARE_MATH_META_CLASS(T, Id)                                                                               \
    template <>                                                                                                        \
    inline constexpr zUInt32 c_uMathClassId<T> = Id;                                                                   \
    template <>                                                                                                        \
    void zCTRegisterClass<T>::InitializeMetaClass();                                                                   \
    _zDECLARE_VALUE_META_CLASS(T, Id)

zMATH_META_CLASSES(_zDECLARE_MATH_META_CLASS);
zSHAPE_META_CLASSES(_zDECLARE_MATH_META_CLASS);
zPARTITIONING_META_CLASSES(_zDECLARE_MATH_META_CLASS);
// The polyline has no text form: it stays out of the lists that get one.
_zDECLARE_MATH_META_CLASS(zCLine3d, zCLine3d::c_uClassId);
