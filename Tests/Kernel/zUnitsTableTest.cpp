#include "Kernel/zCUnitConvert.h"
#include "Kernel/zUnits.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::string _Str(const zCTStr<char>& a_sText)
{
    return std::string(a_sText.GetBuffer(), a_sText.GetLength());
}

struct zSDimensionRow
{
    const zCUnitDimension* m_pDimension;
    const char* m_szName;
    std::vector<const zCUnit*> m_vpUnits;
    const zCUnit* m_pDefaultDisplay;
};

const std::vector<zSDimensionRow>& _Table()
{
    static const std::vector<zSDimensionRow> s_vTable = {
        {&g_oUnitDimensionDuration,
         "Duration",
         {&g_oUnitSecond, &g_oUnitHour, &g_oUnitMinute, &g_oUnitMillisecond},
         &g_oUnitSecond},
        {&g_oUnitDimensionDistance, "Distance", {&g_oUnitMeter, &g_oUnitKilometer, &g_oUnitCentimeter}, &g_oUnitMeter},
        {&g_oUnitDimensionSpeed, "Speed", {&g_oUnitMeterPerSecond, &g_oUnitKilometerPerHour}, &g_oUnitKilometerPerHour},
        {&g_oUnitDimensionAcceleration,
         "Acceleration",
         {&g_oUnitMeterPerSquareSecond, &g_oUnitEarthGravity, &g_oUnitKilometerPerHourPerSecond},
         nullptr},
        {&g_oUnitDimensionAngle, "Angle", {&g_oUnitRadian, &g_oUnitDegree}, &g_oUnitDegree},
        {&g_oUnitDimensionAngularSpeed,
         "Angular speed",
         {&g_oUnitRadianPerSecond, &g_oUnitDegreePerSecond, &g_oUnitRotationPerSecond, &g_oUnitRotationPerMinute},
         &g_oUnitRotationPerSecond},
        {&g_oUnitDimensionAngularAcceleration,
         "Angular acceleration",
         {&g_oUnitRadianPerSquareSecond, &g_oUnitDegreePerSquareSecond, &g_oUnitRotationPerSquareSecond,
          &g_oUnitRotationPerSquareMinute},
         &g_oUnitRotationPerSquareSecond},
        {&g_oUnitDimensionFrequency, "Frequency", {&g_oUnitPerSecond, &g_oUnitFramePerSecond, &g_oUnitHertz}, nullptr},
        {&g_oUnitDimensionRatio, "Ratio", {&g_oUnitRatio, &g_oUnitPercent}, &g_oUnitPercent},
        {&g_oUnitDimensionRatioSpeed,
         "Ratio speed",
         {&g_oUnitRatioPerSecond, &g_oUnitPercentPerSecond},
         &g_oUnitPercentPerSecond},
        {&g_oUnitDimensionMemorySize,
         "Memory size",
         {&g_oUnitByte, &g_oUnitKilobyte, &g_oUnitMegabyte},
         &g_oUnitMegabyte},
        {&g_oUnitDimensionWeight, "Weight", {&g_oUnitKilogram}, nullptr},
        {&g_oUnitDimensionPixels, "Pixels", {&g_oUnitPixel}, nullptr},
        {&g_oUnitDimensionSamples, "Samples", {&g_oUnitSamplePerPixel}, nullptr},
        {&g_oUnitDimensionTemperature, "Temperature", {&g_oUnitCelsius, &g_oUnitKelvin}, nullptr},
        {&g_oUnitDimensionLuminance, "Luminance", {&g_oUnitNit, &g_oUnitFootLambert}, nullptr},
        {&g_oUnitDimensionNone, "No dimension", {&g_oUnitNone}, nullptr},
        {&g_oUnitDimensionAreaDensity, "AreaDensity", {&g_oUnitPerSquareMeter}, nullptr},
        {&g_oUnitDimensionArea, "Area", {&g_oUnitSquareMeter}, nullptr},
    };
    return s_vTable;
}
} // namespace

TEST(UnitsTable, DimensionsHoldTheirUnitsInOrderWithTheBaseFirst)
{
    zUInt uUnits = 0;
    for (const zSDimensionRow& rRow : _Table())
    {
        SCOPED_TRACE(rRow.m_szName);
        EXPECT_EQ(_Str(rRow.m_pDimension->GetName()), rRow.m_szName);
        const zCTNodeList<zCUnit, 0>& rlUnits = rRow.m_pDimension->GetUnits();
        ASSERT_EQ(rlUnits.GetLength(), rRow.m_vpUnits.size());
        const zCUnit* pUnit = rlUnits.Begin();
        for (const zCUnit* pExpected : rRow.m_vpUnits)
        {
            EXPECT_EQ(pUnit, pExpected);
            EXPECT_EQ(&pUnit->GetDimension(), rRow.m_pDimension);
            pUnit = rlUnits.Next(pUnit);
        }
        EXPECT_TRUE(rRow.m_vpUnits[0]->IsBaseUnit());
        EXPECT_EQ(rRow.m_vpUnits[0]->GetFactorFromBase(), 1.0f);
        EXPECT_EQ(rRow.m_vpUnits[0]->GetOriginFromBase(), 0.0f);
        uUnits += zUInt(rRow.m_vpUnits.size());
    }
    EXPECT_EQ(_Table().size(), 19u);
    EXPECT_EQ(uUnits, 42u);
}

TEST(UnitsTable, LaterDimensionsComeFirstInTheGlobalList)
{
    std::vector<const zCUnitDimension*> vpListed;
    const zCUnitDimension::zCGlobalList& rList = zCUnitDimension::GetGlobalList();
    for (const zCUnitDimension* p = rList.Begin(); p != rList.End(); p = rList.Next(p))
        vpListed.push_back(p);
    std::vector<const zCUnitDimension*> vpTable;
    for (const zSDimensionRow& rRow : _Table())
        vpTable.insert(vpTable.begin(), rRow.m_pDimension);
    // The table's dimensions are listed in reverse order of construction.
    std::vector<const zCUnitDimension*> vpFound;
    for (const zCUnitDimension* p : vpListed)
        for (const zCUnitDimension* pTable : vpTable)
            if (p == pTable)
                vpFound.push_back(p);
    EXPECT_EQ(vpFound, vpTable);
}

TEST(UnitsTable, FactorsAndOrigins)
{
    struct zSCase
    {
        const zCUnit* m_pUnit;
        const char* m_szSymbol;
        const char* m_szName;
        float m_fFactor;
        float m_fOrigin;
    };
    const zSCase aCases[] = {
        {&g_oUnitHour, "h", "hours", 0.00027777778f, 0.0f},
        {&g_oUnitMinute, "min", "minutes", 0.016666668f, 0.0f},
        {&g_oUnitMillisecond, "ms", "milli-seconds", 1000.0f, 0.0f},
        {&g_oUnitKilometer, "km", "kilometers", 0.001f, 0.0f},
        {&g_oUnitKilometerPerHour, "km/h", "kilometers per hour", 3.6000001f, 0.0f},
        {&g_oUnitEarthGravity, "g", "earth gravity units", 0.101936795f, 0.0f},
        {&g_oUnitKilometerPerHourPerSecond, "km/h/s", "kilometers per hour per second", 3.6000001f, 0.0f},
        {&g_oUnitDegree, "deg", "degrees", 57.29578f, 0.0f},
        {&g_oUnitRotationPerSecond, "r/s", "rotations per second", 0.15915494f, 0.0f},
        {&g_oUnitRotationPerMinute, "r/m", "rotations per minute", 9.549296f, 0.0f},
        {&g_oUnitRadianPerSquareSecond, "rad/s2", "radians per square seconds", 1.0f, 0.0f},
        {&g_oUnitDegreePerSquareSecond, "deg/s2", "degree per square seconds", 57.29578f, 0.0f},
        {&g_oUnitRotationPerSquareMinute, "r/m2", "rotation per square minutes", 572.95776f, 0.0f},
        {&g_oUnitHertz, "Hz", "Hertz", 1.0f, 0.0f},
        {&g_oUnitPercentPerSecond, "%/s", "percents per second", 100.0f, 0.0f},
        {&g_oUnitKilobyte, "KB", "Kilobyte", 0.0009765625f, 0.0f},
        {&g_oUnitMegabyte, "MB", "Megabyte", 9.536743e-07f, 0.0f},
        {&g_oUnitKelvin, "K", "Kelvin", 1.0f, 273.15f},
        {&g_oUnitNit, "nt", "Nit (cd/m2)", 1.0f, 0.0f},
        {&g_oUnitFootLambert, "fL", "foot-lambert", 0.29188558f, 0.0f},
        {&g_oUnitSamplePerPixel, "spp", "samples per pixels", 1.0f, 0.0f},
        {&g_oUnitNone, "", "No unit", 1.0f, 0.0f},
        {&g_oUnitPerSquareMeter, "", "Unit/m2", 1.0f, 0.0f},
    };
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(rCase.m_szName);
        EXPECT_EQ(_Str(rCase.m_pUnit->GetSymbol()), rCase.m_szSymbol);
        EXPECT_EQ(_Str(rCase.m_pUnit->GetName()), rCase.m_szName);
        EXPECT_EQ(rCase.m_pUnit->GetFactorFromBase(), rCase.m_fFactor);
        EXPECT_EQ(rCase.m_pUnit->GetOriginFromBase(), rCase.m_fOrigin);
    }
}

TEST(UnitsTable, Conversions)
{
    EXPECT_FLOAT_EQ(g_oUnitKelvin.ConvertFrom(g_oUnitCelsius, 0.0f), 273.15f);
    EXPECT_FLOAT_EQ(g_oUnitCelsius.ConvertFrom(g_oUnitKelvin, 273.15f), 0.0f);
    EXPECT_EQ(g_oUnitDegree.ConvertFrom(g_oUnitRadian, 1.0f), 57.29578f);
    EXPECT_EQ(g_oUnitKilometerPerHour.ConvertFrom(g_oUnitMeterPerSecond, 1.0f), 3.6000001f);
    EXPECT_EQ(g_oUnitMegabyte.ConvertFrom(g_oUnitByte, 1048576.0f), 1.0f);
    EXPECT_FLOAT_EQ(g_oUnitHour.ConvertFrom(g_oUnitMinute, 90.0f), 1.5f);
    EXPECT_EQ(g_oUnitHertz.ConvertFrom(g_oUnitFramePerSecond, 59.94f), 59.94f);
    EXPECT_EQ(g_oUnitPerSecond.ConvertFrom(g_oUnitHertz, 12.5f), 12.5f);
}

TEST(UnitsTable, TheInitFunctionSetsTheDefaultDisplayUnits)
{
    _zInitTermUnits(false); // terminate does nothing
    _zInitTermUnits(true);
    for (const zSDimensionRow& rRow : _Table())
    {
        SCOPED_TRACE(rRow.m_szName);
        EXPECT_EQ(rRow.m_pDimension->GetDefaultDisplay(), rRow.m_pDefaultDisplay);
        // Without a default display unit a dimension shows in its base unit.
        const zCUnit* pShown = rRow.m_pDefaultDisplay != nullptr ? rRow.m_pDefaultDisplay : rRow.m_vpUnits[0];
        EXPECT_EQ(&rRow.m_pDimension->GetDefaultUnit(), pShown);
    }
    zCUnitConvert oConvert;
    oConvert.SetComputeUnit(g_oUnitRadian);
    EXPECT_EQ(oConvert.GetDisplayUnit(), &g_oUnitDegree);
    oConvert.SetComputeUnit(g_oUnitKelvin);
    EXPECT_EQ(&oConvert.GetUnit(), &g_oUnitCelsius);
}

TEST(UnitsTable, ASecondBaseUnitOrANonPositiveFactorFails)
{
    zCExpectAssertions oExpect;
    {
        zCUnit oSecondBase(g_oUnitDimensionWeight, "t", "tons");
        zCUnit oZero(g_oUnitDimensionWeight, "z", "zero", 0.0f, 0.0f);
        EXPECT_TRUE(oExpect.Has("a_rDimension.m_lUnits.IsEmpty()"));
        EXPECT_TRUE(oExpect.Has("m_fFactor > 0.0f"));
    }
    EXPECT_EQ(g_oUnitDimensionWeight.GetUnits().GetLength(), 1u);
}
