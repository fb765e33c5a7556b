#pragma once

// The concrete shader parameter kinds, one per uniform type.

#include "Kernel/zCColor.h"
#include "Math/zCMatrix4.h"
#include "Math/zCVec2.h"
#include "Math/zCVec3.h"
#include "Math/zCVec4.h"
#include "Render/zCCubeMapTexture.h"
#include "Render/zCTexture.h"
#include "Render/zIShaderParam.h"
#include "Resource/zCTResourcePtr.h"

#define _zSHADER_PARAM_CLASS(Class, Value, Id)                                                                         \
    class Class : public zCTShaderParam<Value>                                                                         \
    {                                                                                                                  \
        zMETA_CLASS(Class, zIShaderParam, Id) public : Class() = default;                                              \
        explicit Class(const zCTStr<char>& a_sName) : zCTShaderParam<Value>(a_sName) {}                                \
    };

_zSHADER_PARAM_CLASS(zCFloatShaderParam, float, 5819) _zSHADER_PARAM_CLASS(zCIntShaderParam, zInt32, 5820)
    _zSHADER_PARAM_CLASS(zCBoolShaderParam, bool, 279466005) _zSHADER_PARAM_CLASS(zCVec2ShaderParam, zCVec2, 40134103)
        _zSHADER_PARAM_CLASS(zCVec3ShaderParam, zCVec3, 5821) _zSHADER_PARAM_CLASS(zCVec4ShaderParam, zCVec4, 40090579)
            _zSHADER_PARAM_CLASS(zCMatrix4ShaderParam, zCMatrix4, 40089883)
                _zSHADER_PARAM_CLASS(zCTextureShaderParam, zCTResourcePtr<zCTexture>, 40061399)
                    _zSHADER_PARAM_CLASS(zCCubeMapTextureShaderParam, zCTResourcePtr<zCCubeMapTexture>, 213450224)

#undef _zSHADER_PARAM_CLASS
