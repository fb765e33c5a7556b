#include "Reflection/zMathMetaClasses.h"

#include "Kernel/zUnits.h"
#include "Reflection/zMemberDeclarationRoutines.h"

#include <cstring>

namespace
{
template <class T>
void _Construct(void* a_pVal)
{
    if (a_pVal != nullptr)
        ::new (a_pVal) T();
}
template <class T>
void _CopyConstruct(void* a_pDst, const void* a_pSrc)
{
    if (a_pDst != nullptr)
        ::new (a_pDst) T(*static_cast<const T*>(a_pSrc));
}
template <class T>
void _Destruct(void* a_pVal)
{
    static_cast<T*>(a_pVal)->~T();
}
void _DestructNothing(void*)
{
}
template <class T>
const zIMetaClass& _GetStaticMetaClass(const void*)
{
    return *zCTRegisterClass<T>::ms_pMetaClass;
}
// The classes with virtual functions name their own class by id.
template <class T>
const zIMetaClass& _GetObjectMetaClass(const void* a_pVal)
{
    const zIMetaClass* pClass =
        zCMetaClassLister::GrabInstance().TryFindMetaClass(static_cast<const T*>(a_pVal)->GetClassId());
    return pClass != nullptr ? *pClass : *zCTRegisterClass<T>::ms_pMetaClass;
}

template <void (*t_pfStaticConstructor)(zCMetaClass&)>
void _StaticConstructor(zIMetaClass& a_rMetaClass)
{
    // Registered by _InitializeClass with the zCMetaClass it built.
    t_pfStaticConstructor(static_cast<zCMetaClass&>(a_rMetaClass));
}

struct zSClassRecord
{
    zUInt32 m_uId;
    const char* m_szName;
    const char* m_szFile;
    zUInt m_uLine;
    zTStaticConstructor m_pfStaticConstructor;
    bool m_bAbstract;
};

// The class registered under the id, or a new one set up from T and the record.
template <class T, class t_Super = void>
void _InitializeClass(const zSClassRecord& a_rRecord)
{
    zIMetaClass*& rpMetaClass = zCTRegisterClass<T>::ms_pMetaClass;
    zCMetaTypeFullId oFullId;
    oFullId.Append(a_rRecord.m_uId, false);
    zCMetaClass* pMetaClass = _zCreateMetaClassIfMissing<zCMetaClass>(
        zCMetaClassLister::GrabInstance().TryFindMetaClassByFullId(oFullId), rpMetaClass);
    if (pMetaClass == nullptr)
        return;
    if constexpr (!std::is_void_v<t_Super>)
        zSTMetaClassOf<t_Super>::InitializeMetaClass();
    else
        zSTMetaClassOf<zCNullClass>::InitializeMetaClass();
    pMetaClass->SetObjectSizeAndAlign(sizeof(T), alignof(T));
    // An abstract type (or one whose constructors are protected) gets no routines to build one.
    if (!a_rRecord.m_bAbstract)
    {
        if constexpr (std::is_default_constructible_v<T>)
            pMetaClass->SetDefaultConstructFunction(&_Construct<T>);
        if constexpr (std::is_copy_constructible_v<T>)
            pMetaClass->SetCopyConstructFunction(&_CopyConstruct<T>);
    }
    if constexpr (std::is_trivially_destructible_v<T>)
        pMetaClass->SetDestructFunction(&_DestructNothing);
    else
        pMetaClass->SetDestructFunction(&_Destruct<T>);
    pMetaClass->SetName(zCTStr<char>(a_rRecord.m_szName, zUInt(std::strlen(a_rRecord.m_szName)), 1, 1));
    pMetaClass->SetId(a_rRecord.m_uId);
    pMetaClass->SetNative(false);
    pMetaClass->SetAbstract(a_rRecord.m_bAbstract);
    pMetaClass->SetCodeRef(zCCodeRef("", a_rRecord.m_szFile, a_rRecord.m_uLine));
    zCMetaClassLister::GrabInstance().RegisterMetaClass(*pMetaClass, a_rRecord.m_pfStaticConstructor);
    if constexpr (!std::is_void_v<t_Super>)
        if (zIMetaClass* pSuperClass = zCTRegisterClass<t_Super>::ms_pMetaClass)
            pMetaClass->SetSuperClass(*pSuperClass);
    if constexpr (std::is_polymorphic_v<T>)
        pMetaClass->SetObjectBestMetaClassFunction(&_GetObjectMetaClass<T>);
    else
        pMetaClass->SetObjectBestMetaClassFunction(&_GetStaticMetaClass<T>);
}

// Members of the value types, declared on the class's own meta-class.
template <class C, class V>
zIMetaAttribute& _Attribute(const zCCodeRef& a_rCodeRef, zUInt32 a_uId, const char* a_szName, V C::*a_pMember,
                            const char* a_szLabel)
{
    zIMetaAttribute& rAttribute =
        __zDeclareAttribute<C, V>(a_rCodeRef, a_uId, zCTStr<char>(a_szName), _zGetMemberOffset(a_pMember));
    if (a_szLabel != nullptr)
        rAttribute.SetLabel(zCTStr<char>(a_szLabel));
    return rAttribute;
}
} // namespace

#define _zATTRIBUTE(Class, Id, Member, Label) _Attribute(zCODE_REF, Id, #Member, &Class::Member, Label)
#define _zPROPERTY(Class, Id, Getter, Setter)                                                                          \
    __zDeclareProperty<Class>(zCODE_REF, Id, zCTStrLiteral<char>(#Getter "/" #Setter), &Class::Getter, &Class::Setter)

// The math types.

void zCVec2_StaticConstructor(zCMetaClass&)
{
    _zATTRIBUTE(zCVec2, 239195120, m_fX, "X");
    _zATTRIBUTE(zCVec2, 239195121, m_fY, "Y");
}

void zCVec3_StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("3D vector"));
    a_rMetaClass._SetFlagTrue(zIMetaItem::eFlagConstruction2);
    __zDeclareMethod<zCVec3>(zCODE_REF, 23393687, zCTStrLiteral<char>("GetX"), &zCVec3::GetX);
    __zDeclareMethod<zCVec3>(zCODE_REF, 23393706, zCTStrLiteral<char>("GetY"), &zCVec3::GetY);
    __zDeclareMethod<zCVec3>(zCODE_REF, 23393708, zCTStrLiteral<char>("GetZ"), &zCVec3::GetZ);
    __zDeclareMethod<zCVec3>(zCODE_REF, 23393687, zCTStrLiteral<char>("SetX"), &zCVec3::SetX, zCTStrLiteral<char>("X"));
    __zDeclareMethod<zCVec3>(zCODE_REF, 23393706, zCTStrLiteral<char>("SetY"), &zCVec3::SetY, zCTStrLiteral<char>("Y"));
    __zDeclareMethod<zCVec3>(zCODE_REF, 23393708, zCTStrLiteral<char>("SetZ"), &zCVec3::SetZ, zCTStrLiteral<char>("Z"));
    __zDeclareMethod<zCVec3>(zCODE_REF, 23393709, zCTStrLiteral<char>("GetNorm"), &zCVec3::GetNorm);
}

void zCVec3f_StaticConstructor(zCMetaClass&)
{
    const struct
    {
        zUInt32 m_uId;
        const char* m_szName;
        float (zCVec3f::*m_pfGetter)() const;
        void (zCVec3f::*m_pfSetter)(float);
        const char* m_szLabel;
    } aProperties[] = {{6559016, "_GetX/_SetX", &zCVec3f::_GetX, &zCVec3f::_SetX, "X"},
                       {6559017, "_GetY/_SetY", &zCVec3f::_GetY, &zCVec3f::_SetY, "Y"},
                       {6559018, "_GetZ/_SetZ", &zCVec3f::_GetZ, &zCVec3f::_SetZ, "Z"}};
    for (const auto& rDesc : aProperties)
    {
        zIMetaProperty& rProperty = __zDeclareProperty<zCVec3f>(zCODE_REF, rDesc.m_uId, zCTStr<char>(rDesc.m_szName),
                                                                rDesc.m_pfGetter, rDesc.m_pfSetter);
        // The vector is stored whole; its lanes are for editors only.
        rProperty._SetFlagFalse(zIMetaField::eFlagSerialized);
        rProperty.SetLabel(zCTStr<char>(rDesc.m_szLabel));
    }
}

void zCVec4_StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Vec4"));
    _zATTRIBUTE(zCVec4, 41876562, m_fX, "X");
    _zATTRIBUTE(zCVec4, 41876563, m_fY, "Y");
    _zATTRIBUTE(zCVec4, 41876564, m_fZ, "Z");
    _zATTRIBUTE(zCVec4, 41876565, m_fW, "W");
}

void zCInt2_StaticConstructor(zCMetaClass&)
{
    _zATTRIBUTE(zCInt2, 6558920, m_iX, "X");
    _zATTRIBUTE(zCInt2, 6558921, m_iY, "Y");
}

void zCUInt2_StaticConstructor(zCMetaClass&)
{
    _zATTRIBUTE(zCUInt2, 1882859, m_uX, "X");
    _zATTRIBUTE(zCUInt2, 1882860, m_uY, "Y");
}

void zCSpherical_StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Spherical"));
    _zATTRIBUTE(zCSpherical, 1882846, m_fLongitude, "Longitude").SetUnit(g_oUnitRadian);
    _zATTRIBUTE(zCSpherical, 1882847, m_fLatitude, "Latitude").SetUnit(g_oUnitRadian);
    _zATTRIBUTE(zCSpherical, 1882848, m_fRadius, "Radius").SetUnit(g_oUnitMeter);
}

void zCCylindrical_StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Cylindrical"));
    _zATTRIBUTE(zCCylindrical, 1882852, m_fLongitude, "Longitude").SetUnit(g_oUnitRadian);
    _zATTRIBUTE(zCCylindrical, 1882853, m_fHeight, "Height").SetUnit(g_oUnitMeter);
    _zATTRIBUTE(zCCylindrical, 1882854, m_fRadius, "Radius").SetUnit(g_oUnitMeter);
}

void zCQuaternion_StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Quaternion"));
    zIMetaProperty& rAngles = _zPROPERTY(zCQuaternion, 22084611, Ui_ComputeEuler, SetFromEuler);
    rAngles.SetLabel(zCTStrLiteral<char>("Angles"));
    rAngles.SetUnit(g_oUnitRadian);
}

void zCTriBool_StaticConstructor(zCMetaClass&)
{
    _zPROPERTY(zCTriBool, 95516097, UiGetIsDefault, UiSetIsDefault).SetLabel(zCTStrLiteral<char>("Default"));
    _zPROPERTY(zCTriBool, 95516141, UiGetIsTrue, UiSetIsTrue).SetLabel(zCTStrLiteral<char>("True"));
    _zPROPERTY(zCTriBool, 95516143, UiGetIsFalse, UiSetIsFalse).SetLabel(zCTStrLiteral<char>("False"));
}

void zCIntRect_StaticConstructor(zCMetaClass&)
{
    _zATTRIBUTE(zCIntRect, 1882838, m_i2TopLeft, "Top left");
    _zATTRIBUTE(zCIntRect, 1882839, m_i2Size, "Size");
}

void zCUIntRect_StaticConstructor(zCMetaClass&)
{
    _zATTRIBUTE(zCUIntRect, 188847, m_u2TopLeft, "Top left");
    _zATTRIBUTE(zCUIntRect, 188848, m_u2Size, "Size");
}

void zCFloatRect_StaticConstructor(zCMetaClass&)
{
    _zATTRIBUTE(zCFloatRect, 239193947, m_v2TopLeft, "Left / Top");
    _zATTRIBUTE(zCFloatRect, 239193948, m_v2Size, "Size");
    _zPROPERTY(zCFloatRect, 239193949, GetBottomRight, Ui_SetBootomRight)
        .SetLabel(zCTStrLiteral<char>("Right / Bottom"));
}

// Declares nothing: intervals are edited only through the member that holds them,
// and the axis value compute base through its derived classes.
void zCInterval_StaticConstructor(zCMetaClass&)
{
}

void zCFloatRamp_StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Float ramp"));
}

void zCColorRamp_StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Color ramp"));
}

void zCBezierSpline_StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Bezier spline"));
    a_rMetaClass.SetVersion(1, 2);
    a_rMetaClass._SetFlagTrue(zIMetaItem::eFlagConstruction2);
}

void zCControlPoint_StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Control point"));
    a_rMetaClass.SetVersion(1, 0);
}

void zCControlPointCurve_StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Control point curve"));
}

// The shape types.

void zCBox3_StaticConstructor(zCMetaClass&)
{
    _zATTRIBUTE(zCBox3, 42244371, m_v3Min, "Min");
    _zATTRIBUTE(zCBox3, 42244372, m_v3Max, "Max");
    _zPROPERTY(zCBox3, 42244373, GetCenter, SetCenter).SetLabel(zCTStrLiteral<char>("Center"));
    _zPROPERTY(zCBox3, 42244374, GetExtent, SetExtent).SetLabel(zCTStrLiteral<char>("Extent"));
    // The per-axis properties: declared, then unflagged, then labelled.
    zIMetaProperty* apAxes[] = {
        &_zPROPERTY(zCBox3, 42244409, GetCenterX, SetCenterX), &_zPROPERTY(zCBox3, 42244439, GetCenterY, SetCenterY),
        &_zPROPERTY(zCBox3, 42244440, GetCenterZ, SetCenterZ), &_zPROPERTY(zCBox3, 42244459, GetExtentX, SetExtentX),
        &_zPROPERTY(zCBox3, 42244460, GetExtentY, SetExtentY), &_zPROPERTY(zCBox3, 42244461, GetExtentZ, SetExtentZ)};
    static const char* const s_aszLabels[] = {"CenterX", "CenterY", "CenterZ", "ExtentX", "ExtentY", "ExtentZ"};
    for (zIMetaProperty* pProperty : apAxes)
        pProperty->_SetFlagFalse(zIMetaItem::eFlagConstruction1);
    for (zUInt uIndex = 0; uIndex < 6; ++uIndex)
        apAxes[uIndex]->SetLabel(zCTStr<char>(s_aszLabels[uIndex]));
}

void zCBox2_StaticConstructor(zCMetaClass&)
{
    _zATTRIBUTE(zCBox2, 42244371, m_v2Min, "Min");
    _zATTRIBUTE(zCBox2, 42244372, m_v2Max, "Max");
    _zPROPERTY(zCBox2, 42244373, GetCenter, SetCenter).SetLabel(zCTStrLiteral<char>("Center"));
    _zPROPERTY(zCBox2, 42244374, GetExtent, SetExtent).SetLabel(zCTStrLiteral<char>("Extent"));
    zIMetaProperty* apAxes[] = {
        &_zPROPERTY(zCBox2, 42244409, GetCenterX, SetCenterX), &_zPROPERTY(zCBox2, 42244439, GetCenterY, SetCenterY),
        &_zPROPERTY(zCBox2, 42244459, GetExtentX, SetExtentX), &_zPROPERTY(zCBox2, 42244460, GetExtentY, SetExtentY)};
    static const char* const s_aszLabels[] = {"CenterX", "CenterY", "ExtentX", "ExtentY"};
    for (zIMetaProperty* pProperty : apAxes)
        pProperty->_SetFlagFalse(zIMetaItem::eFlagConstruction1);
    for (zUInt uIndex = 0; uIndex < 4; ++uIndex)
        apAxes[uIndex]->SetLabel(zCTStr<char>(s_aszLabels[uIndex]));
}

void zCOBox3_StaticConstructor(zCMetaClass&)
{
    // The box first, though it follows the transform in the object.
    _zATTRIBUTE(zCOBox3, 136358910, m_b3Box, "Size");
    _zATTRIBUTE(zCOBox3, 136358917, m_m4Transform, "Orientation");
}

void zCSphere_StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Sphere"));
    _zATTRIBUTE(zCSphere, 1882831, m_v3Center, "Center");
    // The squared radius follows the radius through the setter.
    _zPROPERTY(zCSphere, 1882832, GetRadius, SetRadius).SetLabel(zCTStrLiteral<char>("Radius"));
}

void zCCylinder_StaticConstructor(zCMetaClass&)
{
    _zATTRIBUTE(zCCylinder, 42244381, m_v3Center, nullptr);
    _zATTRIBUTE(zCCylinder, 42244382, m_fRadius, nullptr);
    _zATTRIBUTE(zCCylinder, 42244383, m_fTop, nullptr);
    _zATTRIBUTE(zCCylinder, 42244384, m_fBottom, nullptr);
}

void zCCone_StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Cone"));
    _zATTRIBUTE(zCCone, 932, m_v3Apex, "Apex");
    _zPROPERTY(zCCone, 933, Ui_GetAt, Ui_SetAt).SetLabel(zCTStrLiteral<char>("At"));
    _zATTRIBUTE(zCCone, 934, m_fHeight, "Height").AddConstraint(zCTMinMetaConstraint<float>::Create(0.0f));
    // Clear of the constructor's bound pi/2.
    _zATTRIBUTE(zCCone, 935, m_fHalfAngle, "Half angle")
        .AddConstraint(zCTClampMetaConstraint<float>::Create(0.0f, 1.4707963f));
}

void zCTruncatedCone_StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("TruncatedCone"));
}

void zCLine3d_StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Line 3D"));
}

void zCVec3ValueCompute_StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Color input method"));
}

// The getters. A list copied through its meta-class starts empty, as its copy
// constructor does.

#define _zDEFINE_CLASS(T, Super, File, StaticConstructor, Abstract)                                                    \
    template <>                                                                                                        \
    void zCTRegisterClass<T>::InitializeMetaClass()                                                                    \
    {                                                                                                                  \
        _InitializeClass<T, Super>(                                                                                    \
            {c_uMathClassId<T>, #T, "Src/Common/Math/" File ".h", __LINE__, StaticConstructor, Abstract});             \
    }
#define _zSC(Function) &_StaticConstructor<&Function>

_zDEFINE_CLASS(zCVec2, void, "zCVec2", _zSC(zCVec2_StaticConstructor), false);
_zDEFINE_CLASS(zCVec3, void, "zCVec3", _zSC(zCVec3_StaticConstructor), false);
_zDEFINE_CLASS(zCVec3f, void, "zCVec3f", _zSC(zCVec3f_StaticConstructor), false);
_zDEFINE_CLASS(zCVec4, void, "zCVec4", _zSC(zCVec4_StaticConstructor), false);
_zDEFINE_CLASS(zCInt2, void, "zCInt2", _zSC(zCInt2_StaticConstructor), false);
_zDEFINE_CLASS(zCUInt2, void, "zCUInt2", _zSC(zCUInt2_StaticConstructor), false);
_zDEFINE_CLASS(zCSpherical, void, "zCSpherical", _zSC(zCSpherical_StaticConstructor), false);
_zDEFINE_CLASS(zCCylindrical, void, "zCCylindrical", _zSC(zCCylindrical_StaticConstructor), false);
_zDEFINE_CLASS(zCQuaternion, void, "zCQuaternion", _zSC(zCQuaternion_StaticConstructor), false);
_zDEFINE_CLASS(zCMatrix4, void, "zCMatrix4", nullptr, false);
_zDEFINE_CLASS(zCTriBool, void, "zCTriBool", _zSC(zCTriBool_StaticConstructor), false);
_zDEFINE_CLASS(zCIntRect, void, "zCIntRect", _zSC(zCIntRect_StaticConstructor), false);
_zDEFINE_CLASS(zCUIntRect, void, "zCUIntRect", _zSC(zCUIntRect_StaticConstructor), false);
_zDEFINE_CLASS(zCFloatRect, void, "zCFloatRect", _zSC(zCFloatRect_StaticConstructor), false);
_zDEFINE_CLASS(zCFloatInterval, void, "zCFloatInterval", _zSC(zCInterval_StaticConstructor), false);
_zDEFINE_CLASS(zCIntInterval, void, "zCIntInterval", _zSC(zCInterval_StaticConstructor), false);
_zDEFINE_CLASS(zCUIntInterval, void, "zCUIntInterval", _zSC(zCInterval_StaticConstructor), false);
_zDEFINE_CLASS(zCVec3Interval, void, "zCVec3Interval", _zSC(zCInterval_StaticConstructor), false);
_zDEFINE_CLASS(zCFloatRamp, void, "zCFloatRamp", _zSC(zCFloatRamp_StaticConstructor), false);
_zDEFINE_CLASS(zCVec2Ramp, void, "zCFloatRamp", _zSC(zCFloatRamp_StaticConstructor), false);
_zDEFINE_CLASS(zCColorRamp, void, "zCColorRamp", _zSC(zCColorRamp_StaticConstructor), false);
_zDEFINE_CLASS(zCBezierSpline, void, "zCBezierSpline", _zSC(zCBezierSpline_StaticConstructor), false);
_zDEFINE_CLASS(zCControlPoint, void, "zCControlPoint", _zSC(zCControlPoint_StaticConstructor), false);
_zDEFINE_CLASS(zCControlPointCurve, void, "zCControlPointCurve", _zSC(zCControlPointCurve_StaticConstructor), false);
_zDEFINE_CLASS(zIAxisValueCompute, void, "zIAxisValueCompute", _zSC(zCInterval_StaticConstructor), true);
_zDEFINE_CLASS(zCVec3ValueCompute, zIAxisValueCompute, "zCVec3ValueCompute", _zSC(zCVec3ValueCompute_StaticConstructor),
               false);

_zDEFINE_CLASS(zCBox3, void, "zCBox3", _zSC(zCBox3_StaticConstructor), false);
_zDEFINE_CLASS(zCBox2, void, "zCBox2", _zSC(zCBox2_StaticConstructor), false);
_zDEFINE_CLASS(zCOBox3, void, "zCOBox3", _zSC(zCOBox3_StaticConstructor), false);
_zDEFINE_CLASS(zCSphere, void, "zCSphere", _zSC(zCSphere_StaticConstructor), false);
_zDEFINE_CLASS(zCCylinder, void, "zCCylinder", _zSC(zCCylinder_StaticConstructor), false);
_zDEFINE_CLASS(zCCone, void, "zCCone", _zSC(zCCone_StaticConstructor), false);
_zDEFINE_CLASS(zCTruncatedCone, zCCone, "zCCone", _zSC(zCTruncatedCone_StaticConstructor), true);
_zDEFINE_CLASS(zCLine3d, void, "zCLine3d", _zSC(zCLine3d_StaticConstructor), false);

_zDEFINE_CLASS(zIPartitioning, void, "zIPartitioning", nullptr, true);
_zDEFINE_CLASS(zCNullPartitioner, zIPartitioning, "zCNullPartitioner", nullptr, false);
_zDEFINE_CLASS(zCBasicOctree, zIPartitioning, "zCNullPartitioner", nullptr, false);

namespace
{
#define _zREGISTRATION(T, Id) {&zCTRegisterClass<T>::InitializeMetaClass, &zCTRegisterClass<T>::ms_pMetaClass},
const zSMetaClassRegistration g_aMathMetaClassRegistrations[] = {zMATH_META_CLASSES(_zREGISTRATION) zSHAPE_META_CLASSES(
    _zREGISTRATION) zPARTITIONING_META_CLASSES(_zREGISTRATION) _zREGISTRATION(zCLine3d, zCLine3d::c_uClassId)};
} // namespace
