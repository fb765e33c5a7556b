#pragma once

// The parameters of a material definition that an artist edits: named after the
// shader parameter they feed, each carrying one value of its kind. A change is
// told to the owner (the definition's parameter list), which passes it on.

#include "Kernel/zCColor.h"
#include "Kernel/zCTString.h"
#include "Math/zCMatrix4.h"
#include "Math/zCVec2.h"
#include "Math/zCVec3.h"
#include "Render/zCCubeMapTexture.h"
#include "Render/zCTexture.h"
#include "Resource/zCTResourceRef.h"
#include "Serialization/zISerializable.h"

// What a parameter tells of its changes.
class zIMaterialDefNotifiable
{
public:
    virtual ~zIMaterialDefNotifiable() = default;
    virtual void OnMaterialDefChanged() = 0;
};

class zCMaterialDefParam : public zISerializable
{
    zMETA_CLASS(zCMaterialDefParam, zISerializable, 68684762) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    const zCTString<char>& GetName() const { return m_sName; }
    void SetName(const zCTStr<char>& a_sName) { m_sName = a_sName; }
    void SetOwner(zIMaterialDefNotifiable* a_pOwner) { m_pOwner = a_pOwner; }
    zIMaterialDefNotifiable* GetOwner() const { return m_pOwner; }

    zCTString<char> m_sName;
    zCTString<char> m_sInfo;
    bool m_bUserFlag = false;

protected:
    void _NotifyChanged()
    {
        if (m_pOwner != nullptr)
            m_pOwner->OnMaterialDefChanged();
    }

    zIMaterialDefNotifiable* m_pOwner = nullptr;
};

// One value of type T; every change goes to the owner.
template <class T>
class zCTMaterialDefParam : public zCMaterialDefParam
{
public:
    using zTValue = T;

    const T& UiGetValue() const { return m_Value; }
    void UiSetValue(const T& a_rValue)
    {
        m_Value = a_rValue;
        _NotifyChanged();
    }

    T m_Value{};
};

#define _zMATERIAL_DEF_PARAM_CLASS(Class, Value, Id)                                                                   \
    class Class : public zCTMaterialDefParam<Value>                                                                    \
    {                                                                                                                  \
        zMETA_CLASS(Class, zCMaterialDefParam, Id) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);  \
        static zCMaterialDefParam* Create() { return new Class(); }                                                    \
    };

_zMATERIAL_DEF_PARAM_CLASS(zCMaterialDefParamFloat, float, 68723264)
    _zMATERIAL_DEF_PARAM_CLASS(zCMaterialDefParamInt, zInt32, 285419406)
        _zMATERIAL_DEF_PARAM_CLASS(zCMaterialDefParamBool, bool, 285419049)
            _zMATERIAL_DEF_PARAM_CLASS(zCMaterialDefParamFloat2, zCVec2, 68724022)
                _zMATERIAL_DEF_PARAM_CLASS(zCMaterialDefParamFloat3, zCVec3, 68714723)
                    _zMATERIAL_DEF_PARAM_CLASS(zCMaterialDefParamMatrix4, zCMatrix4, 210687445)

#undef _zMATERIAL_DEF_PARAM_CLASS

                        class zCMaterialDefParamColor : public zCTMaterialDefParam<zCColor>
{
    zMETA_CLASS(zCMaterialDefParamColor, zCMaterialDefParam, 85509664) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    static zCMaterialDefParam* Create() { return new zCMaterialDefParamColor(); }

    zCMaterialDefParamColor() { m_Value = zCColor(1.0f, 1.0f, 1.0f, 1.0f); }
};

// A texture parameter holds a typed reference; the editor sees a plain one.
template <class R>
class zCTMaterialDefParamResource : public zCMaterialDefParam
{
public:
    const zCResourceRef& UiGetValue() const { return m_oRef; }
    // The reference only: the resource is loaded again when asked for.
    void UiSetValue(const zCResourceRef& a_rRef)
    {
        m_oRef = a_rRef;
        _NotifyChanged();
    }

protected:
    zCTResourceRef<R> m_oRef;
};

class zCMaterialDefParamTexture : public zCTMaterialDefParamResource<zCTexture>
{
    zMETA_CLASS(zCMaterialDefParamTexture, zCMaterialDefParam, 75730179) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    static zCMaterialDefParam* Create() { return new zCMaterialDefParamTexture(); }
};

class zCMaterialDefParamCubeMapTexture : public zCTMaterialDefParamResource<zCCubeMapTexture>
{
    zMETA_CLASS(zCMaterialDefParamCubeMapTexture, zCMaterialDefParam, 213450311) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    static zCMaterialDefParam* Create() { return new zCMaterialDefParamCubeMapTexture(); }
};
