#include "Game/zCMaterialDefParam.h"

#include "Kernel/zCTStrLiteral.h"
#include "Reflection/zMathMetaClasses.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Reflection/zValueMetaClasses.h"

namespace
{
void _zSetParamLabel(zCMetaClass& a_rMetaClass, const char* a_szLabel)
{
    a_rMetaClass.SetLabel(zCTStr<char>(a_szLabel));
    a_rMetaClass.SetVersion(1, 0);
}

// The value an artist edits, shown as "#".
template <class C>
void _zRegisterUiValue(const zCCodeRef& a_rCodeRef, zCMetaClass& a_rMetaClass, zUInt32 a_uId)
{
    _zRegisterPropertyT(a_rCodeRef, a_rMetaClass, a_uId, "UiGetValue/UiSetValue", "UiSetValue", &C::UiGetValue,
                        &C::UiSetValue)
        .SetLabel(zCTStrLiteral<char>("#"));
}
} // namespace

void zCMaterialDefParam::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    _zSetParamLabel(a_rMetaClass, "Material parameter");
}

void zCMaterialDefParamFloat::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    _zSetParamLabel(a_rMetaClass, "Float material parameter");
}

void zCMaterialDefParamInt::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    _zSetParamLabel(a_rMetaClass, "Int material parameter");
}

void zCMaterialDefParamBool::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    _zSetParamLabel(a_rMetaClass, "Bool material parameter");
}

void zCMaterialDefParamFloat2::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    _zSetParamLabel(a_rMetaClass, "Float2 material parameter");
    _zRegisterUiValue<zCMaterialDefParamFloat2>(zCODE_REF, a_rMetaClass, 68724255);
}

void zCMaterialDefParamFloat3::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    _zSetParamLabel(a_rMetaClass, "Float3 material parameter");
    _zRegisterUiValue<zCMaterialDefParamFloat3>(zCODE_REF, a_rMetaClass, 68724255);
}

void zCMaterialDefParamMatrix4::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    _zSetParamLabel(a_rMetaClass, "Matrix material parameter");
    _zRegisterUiValue<zCMaterialDefParamMatrix4>(zCODE_REF, a_rMetaClass, 68724255);
}

void zCMaterialDefParamColor::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    _zSetParamLabel(a_rMetaClass, "Color material parameter");
    _zRegisterUiValue<zCMaterialDefParamColor>(zCODE_REF, a_rMetaClass, 85509934);
}

void zCMaterialDefParamTexture::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    _zSetParamLabel(a_rMetaClass, "Texture material parameter");
    _zRegisterUiValue<zCMaterialDefParamTexture>(zCODE_REF, a_rMetaClass, 239195560);
}

void zCMaterialDefParamCubeMapTexture::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    _zSetParamLabel(a_rMetaClass, "CubeMapTexture material parameter");
    _zRegisterUiValue<zCMaterialDefParamCubeMapTexture>(zCODE_REF, a_rMetaClass, 239195561);
}
