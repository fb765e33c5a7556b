#pragma once

// The parameters of a shader, a material or a render layer: owned, kept sorted by
// graphics id, one per name.

#include "Kernel/zCTVector.h"
#include "Render/zIShaderParam.h"

class zCShaderParamSet : public zISerializable
{
    zMETA_CLASS(zCShaderParamSet, zISerializable, 40046466) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCShaderParamSet() = default;
    // The set owns its parameters.
    zCShaderParamSet(const zCShaderParamSet&) = delete;
    zCShaderParamSet& operator=(const zCShaderParamSet&) = delete;
    ~zCShaderParamSet() override { DeleteAllParams(); }

    // The set takes the parameter; a nameless parameter or a repeated name is
    // refused (false) and stays the caller's.
    bool _AddParam(zIShaderParam& a_rParam);
    zIShaderParam* _FindParam(zUInt32 a_uGfxId) const;
    zUInt GetParamCount() const { return m_vpParams.GetLength(); }
    zIShaderParam& GrabParam(zUInt a_uIndex) const { return *m_vpParams[a_uIndex]; }
    void DeleteAllParams();

private:
    zCTVector<zIShaderParam*> m_vpParams;
};
