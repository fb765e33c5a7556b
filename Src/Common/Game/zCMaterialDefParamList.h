#pragma once

// The parameter list of a material definition: owned parameters in creation
// order, found by name, filled from the parameters of a shader. Every
// parameter's changes come to the list, which passes them to its owner.

#include "Game/zCMaterialDefParam.h"
#include "Kernel/zCTVector.h"

class zCShaderParamSet;
class zIShaderParam;

class zCMaterialDefParamList : public zISerializable, public zIMaterialDefNotifiable
{
    zMETA_CLASS(zCMaterialDefParamList, zISerializable, 210615467) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCMaterialDefParamList() = default;
    // The list owns its parameters.
    zCMaterialDefParamList(const zCMaterialDefParamList&) = delete;
    zCMaterialDefParamList& operator=(const zCMaterialDefParamList&) = delete;
    ~zCMaterialDefParamList() override;

    bool HasParam(const zCTStr<char>& a_sName) const { return FindParam(a_sName) != nullptr; }
    zCMaterialDefParam* FindParam(const zCTStr<char>& a_sName) const;
    const zCTVector<zCMaterialDefParam*>& GetParams() const { return m_vpParams; }

    // Every shader parameter of a kind a definition carries, and whose name the
    // list does not hold yet, becomes a parameter of the matching kind with the
    // shader's value, when it has one.
    void AddParamsFrom(const zCShaderParamSet& a_rSet);
    // The kinds in turn, float first; false when none takes the parameter.
    bool AddParamFrom(const zIShaderParam& a_rShaderParam);

    void SetOwner(zIMaterialDefNotifiable* a_pOwner) { m_pOwner = a_pOwner; }
    void OnMaterialDefChanged() override;

private:
    zCTVector<zCMaterialDefParam*> m_vpParams;
    zIMaterialDefNotifiable* m_pOwner = nullptr;
};
