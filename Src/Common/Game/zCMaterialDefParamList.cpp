#include "Game/zCMaterialDefParamList.h"

#include "Kernel/zCTStrLiteral.h"
#include "Render/zCShaderParamSet.h"
#include "Render/zShaderParams.h"

namespace
{
// How a definition parameter takes a shader parameter's value.
template <class P, class V>
void _zTakeShaderValue(P& a_rParam, const V& a_rValue)
{
    a_rParam.m_Value = a_rValue;
}

void _zTakeShaderValue(zCMaterialDefParamColor& a_rParam, const zCVec4& a_rValue)
{
    a_rParam.m_Value = zCColor(a_rValue.m_fX, a_rValue.m_fY, a_rValue.m_fZ, a_rValue.m_fW);
}

// A texture becomes a reference to it; none, an empty reference.
template <class P, class R>
void _zTakeShaderValue(P& a_rParam, const zCTResourcePtr<R>& a_rpResource)
{
    zCResourceRef oRef(&zGetMetaClass<R>());
    if (const R* pResource = a_rpResource.Get())
        pResource->GetResourceRef(oRef);
    a_rParam.UiSetValue(oRef);
}

// The creation step of one kind: K is the shader parameter class, P the
// definition parameter class made from it. Only K itself answers, not a class
// derived from it.
template <class K, class P>
bool _zCreateFromShaderParam(const zIShaderParam& a_rShaderParam, zCTVector<zCMaterialDefParam*>& a_rvpParams,
                             zCMaterialDefParamList& a_rList)
{
    if (&a_rShaderParam.GetMetaClass() != &zGetMetaClass<K>())
        return false;
    const zCTString<char>& rName = a_rShaderParam.GetName();
    if (a_rList.HasParam(rName))
        return true;
    P* pParam = static_cast<P*>(P::Create());
    a_rvpParams.AddCopy(pParam);
    pParam->SetName(rName);
    if (a_rShaderParam.m_bHasValue)
        _zTakeShaderValue(*pParam, static_cast<const K&>(a_rShaderParam).m_tValue);
    pParam->SetOwner(&a_rList);
    return true;
}
} // namespace

void zCMaterialDefParamList::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Material param list"));
    a_rMetaClass.SetVersion(1, 0);
}

zCMaterialDefParamList::~zCMaterialDefParamList()
{
    for (zUInt uIndex = 0; uIndex < m_vpParams.GetLength(); ++uIndex)
        delete m_vpParams[uIndex];
}

zCMaterialDefParam* zCMaterialDefParamList::FindParam(const zCTStr<char>& a_sName) const
{
    for (zUInt uIndex = 0; uIndex < m_vpParams.GetLength(); ++uIndex)
        if (m_vpParams[uIndex]->GetName() == a_sName)
            return m_vpParams[uIndex];
    return nullptr;
}

void zCMaterialDefParamList::AddParamsFrom(const zCShaderParamSet& a_rSet)
{
    for (zUInt uIndex = 0; uIndex < a_rSet.GetParamCount(); ++uIndex)
        AddParamFrom(a_rSet.GrabParam(uIndex));
}

bool zCMaterialDefParamList::AddParamFrom(const zIShaderParam& a_rShaderParam)
{
    return _zCreateFromShaderParam<zCFloatShaderParam, zCMaterialDefParamFloat>(a_rShaderParam, m_vpParams, *this) ||
           _zCreateFromShaderParam<zCVec2ShaderParam, zCMaterialDefParamFloat2>(a_rShaderParam, m_vpParams, *this) ||
           _zCreateFromShaderParam<zCVec3ShaderParam, zCMaterialDefParamFloat3>(a_rShaderParam, m_vpParams, *this) ||
           _zCreateFromShaderParam<zCMatrix4ShaderParam, zCMaterialDefParamMatrix4>(a_rShaderParam, m_vpParams,
                                                                                    *this) ||
           _zCreateFromShaderParam<zCTextureShaderParam, zCMaterialDefParamTexture>(a_rShaderParam, m_vpParams,
                                                                                    *this) ||
           _zCreateFromShaderParam<zCCubeMapTextureShaderParam, zCMaterialDefParamCubeMapTexture>(a_rShaderParam,
                                                                                                  m_vpParams, *this) ||
           _zCreateFromShaderParam<zCVec4ShaderParam, zCMaterialDefParamColor>(a_rShaderParam, m_vpParams, *this) ||
           _zCreateFromShaderParam<zCBoolShaderParam, zCMaterialDefParamBool>(a_rShaderParam, m_vpParams, *this);
}

void zCMaterialDefParamList::OnMaterialDefChanged()
{
    if (m_pOwner != nullptr)
        m_pOwner->OnMaterialDefChanged();
}
