// Material-definition parameters made from the parameters of a shader: one per
// supported kind and new name, carrying the shader's value when it has one; and
// the reflected value an artist edits.

#include "Game/zCMaterialDefParamList.h"
#include "Game/zCMaterialEditionListGo.h"
#include "Reflection/zCVariant.h"
#include "Reflection/zIMetaProperty.h"
#include "Reflection/zMathMetaClasses.h"
#include "Render/zCShaderParamSet.h"
#include "Render/zShaderParams.h"

#include <gtest/gtest.h>

namespace
{
template <class K>
K& zAddShaderParam(zCShaderParamSet& a_rSet, const char* a_szName)
{
    K* pParam = new K(zCTStr<char>(a_szName));
    EXPECT_TRUE(a_rSet._AddParam(*pParam));
    return *pParam;
}

struct zSCountingOwner : zIMaterialDefNotifiable
{
    void OnMaterialDefChanged() override { ++m_uCount; }
    zUInt m_uCount = 0;
};
} // namespace

TEST(MaterialDefParams, EachShaderKindMakesItsParameterWithTheShaderValue)
{
    zCShaderParamSet oSet;
    zAddShaderParam<zCFloatShaderParam>(oSet, "u_roughness").SetValue(0.25f);
    zAddShaderParam<zCFloatShaderParam>(oSet, "u_unset");
    zAddShaderParam<zCVec2ShaderParam>(oSet, "u_tiling").SetValue(zCVec2(2.0f, 3.0f));
    zAddShaderParam<zCVec3ShaderParam>(oSet, "u_axis").SetValue(zCVec3(0.0f, 1.0f, 0.0f));
    zAddShaderParam<zCVec4ShaderParam>(oSet, "u_tint").SetValue(zCVec4(0.1f, 0.2f, 0.3f, 0.4f));
    zAddShaderParam<zCMatrix4ShaderParam>(oSet, "u_uvTransform");
    zAddShaderParam<zCBoolShaderParam>(oSet, "u_twoSided").SetValue(true);
    zAddShaderParam<zCTextureShaderParam>(oSet, "u_diffuse").m_bHasValue = true;
    zAddShaderParam<zCCubeMapTextureShaderParam>(oSet, "u_sky");
    zAddShaderParam<zCIntShaderParam>(oSet, "u_count").SetValue(3);

    zCMaterialDefParamList oList;
    oList.AddParamsFrom(oSet);
    // The int kind has no definition parameter made from it.
    EXPECT_FALSE(oList.HasParam(zCTStrLiteral<char>("u_count")));
    ASSERT_EQ(oList.GetParams().GetLength(), 9u);

    struct zSCase
    {
        const char* m_szName;
        const zIMetaClass* m_pClass;
    };
    for (const zSCase& rCase : {zSCase{"u_roughness", &zGetMetaClass<zCMaterialDefParamFloat>()},
                                zSCase{"u_unset", &zGetMetaClass<zCMaterialDefParamFloat>()},
                                zSCase{"u_tiling", &zGetMetaClass<zCMaterialDefParamFloat2>()},
                                zSCase{"u_axis", &zGetMetaClass<zCMaterialDefParamFloat3>()},
                                zSCase{"u_tint", &zGetMetaClass<zCMaterialDefParamColor>()},
                                zSCase{"u_uvTransform", &zGetMetaClass<zCMaterialDefParamMatrix4>()},
                                zSCase{"u_twoSided", &zGetMetaClass<zCMaterialDefParamBool>()},
                                zSCase{"u_diffuse", &zGetMetaClass<zCMaterialDefParamTexture>()},
                                zSCase{"u_sky", &zGetMetaClass<zCMaterialDefParamCubeMapTexture>()}})
    {
        const zCMaterialDefParam* pParam = oList.FindParam(zCTStr<char>(rCase.m_szName));
        ASSERT_NE(pParam, nullptr) << rCase.m_szName;
        EXPECT_EQ(&pParam->GetMetaClass(), rCase.m_pClass) << rCase.m_szName;
        EXPECT_EQ(pParam->GetOwner(), &oList) << rCase.m_szName;
    }
    auto Find = [&](const char* a_szName) { return oList.FindParam(zCTStr<char>(a_szName)); };
    EXPECT_EQ(static_cast<zCMaterialDefParamFloat*>(Find("u_roughness"))->m_Value, 0.25f);
    EXPECT_EQ(static_cast<zCMaterialDefParamFloat*>(Find("u_unset"))->m_Value, 0.0f);
    EXPECT_EQ(static_cast<zCMaterialDefParamFloat2*>(Find("u_tiling"))->m_Value, zCVec2(2.0f, 3.0f));
    EXPECT_EQ(static_cast<zCMaterialDefParamFloat3*>(Find("u_axis"))->m_Value, zCVec3(0.0f, 1.0f, 0.0f));
    const zCColor& rTint = static_cast<zCMaterialDefParamColor*>(Find("u_tint"))->m_Value;
    EXPECT_EQ(rTint.m_fR, 0.1f);
    EXPECT_EQ(rTint.m_fA, 0.4f);
    EXPECT_TRUE(static_cast<zCMaterialDefParamMatrix4*>(Find("u_uvTransform"))->m_Value.IsIdentity());
    EXPECT_TRUE(static_cast<zCMaterialDefParamBool*>(Find("u_twoSided"))->m_Value);
    // A texture parameter without a texture holds an empty reference of its type.
    const zCResourceRef& rTexture = static_cast<zCMaterialDefParamTexture*>(Find("u_diffuse"))->UiGetValue();
    EXPECT_TRUE(rTexture.IsRefEmpty());
    EXPECT_EQ(rTexture.GetResourceTypeMetaClass(), &zGetMetaClass<zCTexture>());
    EXPECT_TRUE(static_cast<zCMaterialDefParamCubeMapTexture*>(Find("u_sky"))->UiGetValue().IsRefEmpty());
    // A colour parameter not made from a shader starts white.
    EXPECT_EQ(zCMaterialDefParamColor().m_Value.m_fG, 1.0f);
}

TEST(MaterialDefParams, ANameTheListHoldsAddsNothingWhateverItsKind)
{
    zCShaderParamSet oFirst;
    zAddShaderParam<zCFloatShaderParam>(oFirst, "u_shared").SetValue(1.0f);
    zCShaderParamSet oSecond;
    zAddShaderParam<zCVec4ShaderParam>(oSecond, "u_shared").SetValue(zCVec4(1.0f, 0.0f, 0.0f, 1.0f));
    zCMaterialDefParamList oList;
    oList.AddParamsFrom(oFirst);
    oList.AddParamsFrom(oSecond);
    oList.AddParamsFrom(oFirst);
    ASSERT_EQ(oList.GetParams().GetLength(), 1u);
    EXPECT_EQ(&oList.GetParams()[0]->GetMetaClass(), &zGetMetaClass<zCMaterialDefParamFloat>());
    EXPECT_EQ(static_cast<zCMaterialDefParamFloat*>(oList.GetParams()[0])->m_Value, 1.0f);
}

TEST(MaterialDefParams, TheEditedValueGoesThroughReflectionAndReachesTheListOwner)
{
    struct zSCase
    {
        const zIMetaClass* m_pClass;
        zUInt32 m_uPropertyId;
    };
    for (const zSCase& rCase : {zSCase{&zGetMetaClass<zCMaterialDefParamFloat2>(), 68724255},
                                zSCase{&zGetMetaClass<zCMaterialDefParamFloat3>(), 68724255},
                                zSCase{&zGetMetaClass<zCMaterialDefParamMatrix4>(), 68724255},
                                zSCase{&zGetMetaClass<zCMaterialDefParamColor>(), 85509934},
                                zSCase{&zGetMetaClass<zCMaterialDefParamTexture>(), 239195560},
                                zSCase{&zGetMetaClass<zCMaterialDefParamCubeMapTexture>(), 239195561}})
    {
        const zIMetaProperty* pProperty = rCase.m_pClass->FindProperty(rCase.m_uPropertyId, false);
        ASSERT_NE(pProperty, nullptr) << rCase.m_uPropertyId;
        EXPECT_EQ(std::string(pProperty->GetName().GetBuffer()), "UiGetValue/UiSetValue");
        EXPECT_EQ(std::string(pProperty->GetLabel().GetBuffer()), "#");
    }
    EXPECT_EQ(zGetMetaClass<zCMaterialDefParamFloat>().FindProperty(68724255, false), nullptr);

    zCShaderParamSet oSet;
    zAddShaderParam<zCVec3ShaderParam>(oSet, "u_axis");
    zCMaterialDefParamList oList;
    zSCountingOwner oOwner;
    oList.SetOwner(&oOwner);
    oList.AddParamsFrom(oSet);
    zCMaterialDefParam& rParam = *oList.GetParams()[0];
    zCVariant vValue;
    vValue.SetCopy(zCVec3(1.0f, 2.0f, 3.0f));
    rParam.GetMetaClass().FindProperty(68724255, false)->SetValue(&rParam, vValue);
    EXPECT_EQ(static_cast<zCMaterialDefParamFloat3&>(rParam).m_Value, zCVec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(oOwner.m_uCount, 1u);
}

TEST(MaterialDefParams, AMaterialEntryShowsItsDefinitionAndTheListHoldsEntries)
{
    zCMaterialEditionListGo oList;
    EXPECT_TRUE(oList.AddMaterialEntry());
    ASSERT_EQ(oList.m_vpMaterials.GetLength(), 1u);
    zCMaterialEditionListEntry& rEntry = *oList.m_vpMaterials[0];
    const zIMetaProperty* pMaterial = zGetMetaClass<zCMaterialEditionListEntry>().FindProperty(81778009, false);
    ASSERT_NE(pMaterial, nullptr);
    zCVariant vMaterial;
    pMaterial->GetValue(&rEntry, vMaterial);
    EXPECT_EQ(vMaterial.GetValue<zISerializable*>(), &rEntry.m_oMaterialDef);
    // Setting the definition keeps the entry's own.
    zCMaterialDefParamList oOther;
    zCVariant vOther;
    vOther.SetCopy<zISerializable*>(&oOther);
    pMaterial->SetValue(&rEntry, vOther);
    EXPECT_EQ(rEntry.GetMaterial(), &rEntry.m_oMaterialDef);
}
