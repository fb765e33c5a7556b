#include "Files/zCMemoryTextStream.h"
#include "Kernel/zErrorStatus.h"
#include "Serialization/zCApplicationSettings.h"
#include "Serialization/zCPerformanceProfileValue.h"
#include "Serialization/zSTSerialize.h"
#include "Serialization/zSerializationTestRoundTrip.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> g_vsApplied;

// Stand for the sections of two modules: each applies by recording its name.
class zCTestRenderSection : public zIApplicationSettingsSection
{
    zMETA_CLASS(zCTestRenderSection, zIApplicationSettingsSection, 4216001) public
        : zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        if (zIApplicationSettingsSection::Serialize(a_rSerializer).IsFailure())
            return _zAddParentClassErrorLine(a_rSerializer, "zIApplicationSettingsSection", zCODE_REF);
        if (a_rSerializer.SerializeValue(m_oDetail, "").IsFailure() ||
            a_rSerializer.SerializeValue(m_iLevel, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }
    void ApplySettings() override { g_vsApplied.push_back(m_sName.GetBuffer()); }

    zCFloatPerformanceProfileValue m_oDetail{1.0f};
    zInt32 m_iLevel = 2;
};

class zCTestInputSection : public zIApplicationSettingsSection
{
    zMETA_CLASS(zCTestInputSection, zIApplicationSettingsSection, 4216002) public
        : zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        if (zIApplicationSettingsSection::Serialize(a_rSerializer).IsFailure())
            return _zAddParentClassErrorLine(a_rSerializer, "zIApplicationSettingsSection", zCODE_REF);
        if (a_rSerializer.SerializeValue(m_fSensitivity, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }
    void ApplySettings() override { g_vsApplied.push_back(m_sName.GetBuffer()); }

    float m_fSensitivity = 0.5f;
};

std::string _TakeError()
{
    zCTString<char> sText;
    zErrorStatus::AppendErrorText(sText);
    _zSilentError();
    return sText.GetBuffer();
}

std::string _SaveSettings()
{
    zCMemoryTextStream oStream;
    EXPECT_TRUE(zISerializable::SaveContentToTextStream(zCApplicationSettings::GetInstance(), oStream).IsSuccess());
    return oStream.m_sBuffer.GetBuffer();
}

// The start-up load: a failure leaves no section behind.
zCStatus _LoadSettings(const std::string& a_sText)
{
    zCMemoryTextStream oStream;
    oStream.m_sBuffer = zCTString<char>(a_sText.c_str());
    const zCStatus oStatus = zISerializable::LoadContentFromTextStream(zCApplicationSettings::GetInstance(), oStream);
    if (oStatus.IsFailure())
        zCApplicationSettings::DeleteAllSections();
    return oStatus;
}

// Every test starts and ends with empty settings.
class zCApplicationSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_vsApplied.clear();
        zCApplicationSettings::DeleteAllSections();
    }
    void TearDown() override { zCApplicationSettings::DeleteAllSections(); }

    // The module start-up of both test modules.
    static void _AddModuleSections()
    {
        zCApplicationSettings::AddMissingSectionT<zCTestRenderSection>(zCTStrLiteral<char>("Render"));
        zCApplicationSettings::AddMissingSectionT<zCTestInputSection>(zCTStrLiteral<char>("Input"));
    }
};
} // namespace

TEST_F(zCApplicationSettingsTest, SectionsAreFoundByTheirId)
{
    EXPECT_FALSE(zCApplicationSettings::HasSection(zCTestRenderSection::c_uMetaClassId));
    EXPECT_EQ(zCApplicationSettings::FindSectionT<zCTestRenderSection>(), nullptr);
    zCTestRenderSection& rRender = zCApplicationSettings::AddUniqueSectionT<zCTestRenderSection>();
    EXPECT_TRUE(zCApplicationSettings::HasSection(zCTestRenderSection::c_uMetaClassId));
    EXPECT_FALSE(zCApplicationSettings::HasSection(zCTestInputSection::c_uMetaClassId));
    EXPECT_EQ(zCApplicationSettings::GetSection(zCTestRenderSection::c_uMetaClassId), &rRender);
    EXPECT_EQ(zCApplicationSettings::FindSectionT<zCTestRenderSection>(), &rRender);
    EXPECT_EQ(rRender.m_pApplicationSettings, &zCApplicationSettings::GetInstance());
    {
        zCExpectAssertions oExpect;
        zCApplicationSettings::AddUniqueSectionT<zCTestRenderSection>();
        zCTestInputSection oInput;
        zCApplicationSettings::AddSection(zCTestRenderSection::c_uMetaClassId, oInput);
        EXPECT_EQ(zCApplicationSettings::GetSection(4216999), nullptr);
        ASSERT_EQ(oExpect.Count(), 3u);
        EXPECT_EQ(oExpect[0].m_sWritten, "HasSection(t_Section::eClassId) == false");
    }
    EXPECT_EQ(zCApplicationSettings::GetInstance().m_vpSections.GetLength(), 1u);
    zCApplicationSettings::DeleteAllSections();
    zCApplicationSettings::DeleteAllSections();
    EXPECT_FALSE(zCApplicationSettings::HasSection(zCTestRenderSection::c_uMetaClassId));
}

TEST_F(zCApplicationSettingsTest, AFileSectionTakesThePlaceOfTheDefault)
{
    zCTestRenderSection& rRender = zCApplicationSettings::AddUniqueSectionT<zCTestRenderSection>();
    rRender.m_sName = "Render";
    rRender.m_iLevel = 7;
    rRender.m_oDetail.SetHighTier(3.0f);
    const std::string sFile = _SaveSettings();
    zCApplicationSettings::DeleteAllSections();

    ASSERT_TRUE(_LoadSettings(sFile).IsSuccess()) << _TakeError();
    _AddModuleSections();
    zCApplicationSettings::ApplyAllSettings();
    EXPECT_EQ(g_vsApplied, (std::vector<std::string>{"Render", "Input"}));
    const zCTestRenderSection* pRender = zCApplicationSettings::FindSectionT<zCTestRenderSection>();
    ASSERT_NE(pRender, nullptr);
    EXPECT_EQ(pRender->m_iLevel, 7);
    EXPECT_EQ(pRender->m_pApplicationSettings, &zCApplicationSettings::GetInstance());
    EXPECT_EQ(zCApplicationSettings::FindSectionT<zCTestInputSection>()->m_fSensitivity, 0.5f);
    // The profile chosen with "-perfprof=" picks the value.
    const zSPerformanceProfile::EType eSaved = zSPerformanceProfile::GetCurrent();
    zSPerformanceProfile::SetCurrent(zSPerformanceProfile::ePS5_Classic);
    EXPECT_EQ(pRender->m_oDetail.GetCurrent(), 3.0f);
    zSPerformanceProfile::SetCurrent(zSPerformanceProfile::ePS4_Classic);
    EXPECT_EQ(pRender->m_oDetail.GetCurrent(), 1.0f);
    zSPerformanceProfile::SetCurrent(eSaved);
}

TEST_F(zCApplicationSettingsTest, RoundTripKeepsSectionsInOrder)
{
    _AddModuleSections();
    zCApplicationSettings::FindSectionT<zCTestInputSection>()->m_fSensitivity = 0.75f;
    zCApplicationSettings::FindSectionT<zCTestRenderSection>()->m_oDetail.SetSingle(2.5f);
    _zRoundTripBothFormats(
        zCApplicationSettings::GetInstance(),
        [](const zCApplicationSettings& a_rLoaded)
        {
            ASSERT_EQ(a_rLoaded.m_vuSectionIds.GetLength(), 2u);
            ASSERT_EQ(a_rLoaded.m_vpSections.GetLength(), 2u);
            EXPECT_EQ(a_rLoaded.m_vuSectionIds[0], zCTestRenderSection::c_uMetaClassId);
            EXPECT_EQ(a_rLoaded.m_vuSectionIds[1], zCTestInputSection::c_uMetaClassId);
            EXPECT_EQ(&a_rLoaded.m_vpSections[0]->GetMetaClass(), &zCTestRenderSection::MetaClass());
            const auto* pInput = static_cast<const zCTestInputSection*>(a_rLoaded.m_vpSections[1]);
            EXPECT_EQ(&pInput->GetMetaClass(), &zCTestInputSection::MetaClass());
            EXPECT_EQ(std::string(pInput->m_sName.GetBuffer()), "Input");
            EXPECT_EQ(pInput->m_fSensitivity, 0.75f);
            EXPECT_EQ(pInput->m_pApplicationSettings, &a_rLoaded);
            EXPECT_EQ(static_cast<const zCTestRenderSection*>(a_rLoaded.m_vpSections[0])->m_oDetail.GetHighTier(),
                      2.5f);
        });
}

namespace
{
void _Replace(std::string& a_rsText, const char* a_szOld, const char* a_szNew)
{
    const std::size_t stAt = a_rsText.find(a_szOld);
    ASSERT_NE(stAt, std::string::npos) << a_szOld;
    a_rsText.replace(stAt, std::strlen(a_szOld), a_szNew);
}
} // namespace

// Malformed files fail with error lines and leave no section, whatever they hold.
TEST_F(zCApplicationSettingsTest, AMalformedFileLeavesNoSection)
{
    _AddModuleSections();
    const std::string sFile = _SaveSettings();
    zCApplicationSettings::DeleteAllSections();
    const struct
    {
        const char* m_szOld;
        const char* m_szNew;
        const char* m_szError;
    } aCases[] = {
        {"u|Vector.Length=2\nu|Vector[0]=4216001\nu|Vector[1]=4216002\n", "u|Vector.Length=1\nu|Vector[0]=4216001\n",
         "Error loading application settings : 1 ids for 2 sections"},
        {"u|Vector[0]=4216001\nu|Vector[1]=4216002\n", "u|Vector[0]=4216002\nu|Vector[1]=4216001\n",
         "section 0 of class zCTestRenderSection under id 4216002"},
        {"u|Vector[1]=4216002\n", "u|Vector[1]=328094804\n",
         "section 1 of class zCTestInputSection under id 328094804"},
        {"u|Vector[1]=4216002\n", "u|Vector[1]=4216001\n", "section 1 of class zCTestInputSection under id 4216001"},
        {"zCTestInputSection[4216002]", "zCTestGoneSection[4216099]", "Error loading"},
        {"//V1.15", "//V9.15", "File major version changed"},
    };
    for (const auto& rCase : aCases)
    {
        std::string sText = sFile;
        _Replace(sText, rCase.m_szOld, rCase.m_szNew);
        EXPECT_TRUE(_LoadSettings(sText).IsFailure()) << rCase.m_szNew;
        const std::string sError = _TakeError();
        EXPECT_NE(sError.find(rCase.m_szError), std::string::npos) << sError;
        EXPECT_EQ(zCApplicationSettings::GetInstance().m_vpSections.GetLength(), 0u);
        EXPECT_EQ(zCApplicationSettings::GetInstance().m_vuSectionIds.GetLength(), 0u);
    }
    // Two sections under one id.
    {
        zCApplicationSettings oTwice;
        for (zUInt uIndex = 0; uIndex < 2; ++uIndex)
        {
            oTwice.m_vuSectionIds.AddCopy(zCTestRenderSection::c_uMetaClassId);
            oTwice.m_vpSections.AddCopy(new zCTestRenderSection());
        }
        zCMemoryTextStream oStream;
        ASSERT_TRUE(zISerializable::SaveContentToTextStream(oTwice, oStream).IsSuccess());
        EXPECT_TRUE(_LoadSettings(oStream.m_sBuffer.GetBuffer()).IsFailure());
        EXPECT_NE(_TakeError().find("id 4216001 is used twice"), std::string::npos);
    }
    // The modules then start from their defaults.
    _AddModuleSections();
    EXPECT_EQ(zCApplicationSettings::FindSectionT<zCTestInputSection>()->m_fSensitivity, 0.5f);
}
