#include "Kernel/zCUnitConvert.h"
#include "Kernel/zStringFormat.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
// A few rows of the engine's table, with its factors and origins.
struct zSUnitsFixture
{
    zCUnitDimension m_oDuration{"Duration"};
    zCUnit m_oSeconds{m_oDuration, "s", "seconds"};
    zCUnit m_oHours{m_oDuration, "h", "hours", 1.0f / 3600.0f, 0.0f};
    zCUnit m_oMinutes{m_oDuration, "min", "minutes", 1.0f / 60.0f, 0.0f};
    zCUnitDimension m_oSpeed{"Speed"};
    zCUnit m_oMetersPerSecond{m_oSpeed, "m/s", "meters per second"};
    zCUnit m_oKilometersPerHour{m_oSpeed, "km/h", "kilometers per hour", 3.6000001f, 0.0f};
    zCUnitDimension m_oTemperature{"Temperature"};
    zCUnit m_oCelsius{m_oTemperature, "degC", "Celsius degree"};
    zCUnit m_oKelvin{m_oTemperature, "K", "Kelvin", 1.0f, 273.15f};
    zCUnitDimension m_oFrequency{"Frequency"};
    zCUnit m_oPerSecond{m_oFrequency, "/s", "per second"};
    zCUnit m_oFps{m_oFrequency, "fps", "frames per second", 1.0f, 0.0f};
    zCUnit m_oHertz{m_oFrequency, "Hz", "Hertz", 1.0f, 0.0f};
};

std::string _Print(float a_fVal, const zCUnitConvert& a_rConvert)
{
    const zCTString<char> sText = zStringFormat("{} {}", a_fVal, a_rConvert.GetSymbol());
    return std::string(sText.GetBuffer(), sText.GetLength());
}
} // namespace

TEST(Units, ConversionsOfTheTable)
{
    const zSUnitsFixture oUnits;
    EXPECT_FLOAT_EQ(oUnits.m_oHours.ToBase(2.0f), 7200.0f);
    EXPECT_FLOAT_EQ(oUnits.m_oHours.ConvertFrom(oUnits.m_oMinutes, 90.0f), 1.5f);
    EXPECT_FLOAT_EQ(oUnits.m_oKelvin.ConvertFrom(oUnits.m_oCelsius, 0.0f), 273.15f);
    EXPECT_FLOAT_EQ(oUnits.m_oCelsius.ConvertFrom(oUnits.m_oKelvin, 0.0f), -273.15f);
    EXPECT_FLOAT_EQ(oUnits.m_oKelvin.FromBase(100.0f), 373.15f);
    EXPECT_EQ(oUnits.m_oKilometersPerHour.FromBase(1.0f), 3.6000001f);
    EXPECT_EQ(oUnits.m_oHertz.ConvertFrom(oUnits.m_oFps, 60.0f), 60.0f);

    zCUnitConvert oConvert(oUnits.m_oMetersPerSecond, oUnits.m_oKilometersPerHour);
    EXPECT_FLOAT_EQ(oConvert.ToDisplay(10.0f), 36.0f);
    EXPECT_FLOAT_EQ(oConvert.ToCompute(36.0f), 10.0f);
    EXPECT_EQ(_Print(zRoundToDecimals(oConvert.ToDisplay(10.0f), 2), oConvert), "36 km/h");
    EXPECT_EQ(oConvert.GetName(), zCTStr<char>("kilometers per hour"));

    oConvert.Set(oUnits.m_oCelsius, oUnits.m_oKelvin);
    EXPECT_FLOAT_EQ(oConvert.ToDisplay(0.0f), 273.15f);
    EXPECT_FLOAT_EQ(oConvert.ToCompute(0.0f), -273.15f);
    EXPECT_EQ(_Print(oConvert.ToDisplay(26.85f), oConvert), "300 K");
}

TEST(Units, DimensionsAndDefaults)
{
    zSUnitsFixture oUnits;
    EXPECT_TRUE(oUnits.m_oSeconds.IsBaseUnit());
    EXPECT_FALSE(oUnits.m_oHours.IsBaseUnit());
    EXPECT_EQ(&oUnits.m_oMinutes.GetDimensionFirstUnit(), &oUnits.m_oSeconds);
    EXPECT_EQ(&oUnits.m_oHours.GetDimension(), &oUnits.m_oDuration);
    EXPECT_EQ(oUnits.m_oDuration.GetUnits().GetLength(), 3u);
    EXPECT_EQ(oUnits.m_oSeconds.Compare(oUnits.m_oSeconds), 0u);
    EXPECT_EQ(oUnits.m_oSeconds.Compare(oUnits.m_oHours), 1u);
    EXPECT_EQ(oUnits.m_oSeconds.Compare(oUnits.m_oKelvin), 2u);
    EXPECT_EQ(zCUnitConvert::Compare(&oUnits.m_oHours, nullptr), 3u);
    EXPECT_FALSE(zCUnitConvert::IsHomogeneous(nullptr, &oUnits.m_oHours));
    EXPECT_TRUE(zCUnitConvert::IsHomogeneous(&oUnits.m_oMinutes, &oUnits.m_oHours));

    // The dimension registers itself at the head of the global list.
    EXPECT_EQ(zCUnitDimension::GetGlobalList().GetFirstNode(), &oUnits.m_oFrequency);

    // Without a default display unit the base unit is the default.
    zCUnitConvert oConvert;
    oConvert.SetComputeUnit(oUnits.m_oKelvin);
    EXPECT_EQ(oConvert.GetDisplayUnit(), &oUnits.m_oCelsius);
    oUnits.m_oSpeed.SetDefaultDisplay(oUnits.m_oKilometersPerHour);
    oConvert.SetComputeUnit(oUnits.m_oMetersPerSecond);
    EXPECT_EQ(oConvert.GetComputeUnit(), &oUnits.m_oMetersPerSecond);
    EXPECT_EQ(oConvert.GetDisplayUnit(), &oUnits.m_oKilometersPerHour);
    // The default itself as compute unit leaves the display unit as it was.
    oConvert.SetComputeUnit(oUnits.m_oKilometersPerHour);
    EXPECT_EQ(oConvert.GetDisplayUnit(), &oUnits.m_oKilometersPerHour);
    EXPECT_EQ(oConvert.ToDisplay(5.0f), 5.0f);

    zCUnitConvert oCopy = oConvert;
    EXPECT_TRUE(oCopy == oConvert);
    oCopy.Reset();
    EXPECT_TRUE(oCopy != oConvert);
    EXPECT_EQ(oCopy.ToDisplay(5.0f), 5.0f);

    // Removing the default display unit clears it.
    oUnits.m_oSpeed.RemoveUnit(oUnits.m_oKilometersPerHour);
    EXPECT_EQ(oUnits.m_oSpeed.GetDefaultDisplay(), nullptr);
    EXPECT_EQ(&oUnits.m_oSpeed.GetDefaultUnit(), &oUnits.m_oMetersPerSecond);
}

TEST(Units, EmptyConversionAndUnitsWithoutSymbol)
{
    const zCUnitConvert oEmpty;
    EXPECT_EQ(&oEmpty.GetUnit(), &g_oUnitNone);
    EXPECT_EQ(oEmpty.GetSymbol().GetLength(), 0u);
    EXPECT_EQ(oEmpty.GetName().GetLength(), 0u);
    EXPECT_EQ(g_oUnitNone.GetName(), zCTStr<char>("No unit"));
    EXPECT_EQ(g_oUnitNone.GetSymbol().GetLength(), 0u);
    EXPECT_EQ(g_oUnitDimensionNone.GetName(), zCTStr<char>("No dimension"));

    zCUnitDimension oArea("Area");
    const zCUnit oSquareMeters(oArea, "m2", "");
    EXPECT_EQ(oSquareMeters.GetName(), zCTStr<char>("m2")); // the symbol stands in for the name
    zCUnitConvert oConvert;
    oConvert.SetComputeUnit(oSquareMeters);
    EXPECT_EQ(oConvert.GetDisplayUnit(), nullptr);
    EXPECT_EQ(&oConvert.GetUnit(), &oSquareMeters);
    EXPECT_EQ(oConvert.GetSymbol(), zCTStr<char>("m2"));
}

TEST(Units, RoundToDecimals)
{
    struct zSCase
    {
        float m_fVal;
        zUInt m_uDecimals;
        float m_fExpected;
    };
    const zSCase aCases[] = {{1.25f, 1, 1.3f},   {1.24f, 1, 1.2f},       {-2.5f, 0, -2.0f},       {2.5f, 0, 3.0f},
                             {-1.26f, 1, -1.3f}, {3.14159f, 4, 3.1416f}, {0.000015f, 5, 0.00002f}};
    for (const zSCase& rCase : aCases)
        EXPECT_NEAR(zRoundToDecimals(rCase.m_fVal, rCase.m_uDecimals), rCase.m_fExpected, 1e-6f) << rCase.m_fVal;

    zCExpectAssertions oExpect;
    EXPECT_NEAR(zRoundToDecimals(1.0000049f, 6), 1.0f, 1e-6f); // beyond the tables: five decimals
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uDecimals <= 5");
}

TEST(Units, Misuse)
{
    zCExpectAssertions oExpect;
    zCUnitDimension oDistance("Distance");
    zCUnit oMeters(oDistance, "m", "meters");
    zCUnit oSecondBase(oDistance, "mm", "millimeters");
    zCUnit oZero(oDistance, "z", "zero", 0.0f, 0.0f);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_rDimension.m_lUnits.IsEmpty()");
    EXPECT_EQ(oExpect[1].m_sWritten, "m_fFactor > 0.0f");
    EXPECT_EQ(oDistance.GetUnits().GetLength(), 3u);

    zCUnitDimension oEmpty("Empty");
    zCUnit oNotBase(oEmpty, "x", "x", 2.0f, 0.0f);
    ASSERT_EQ(oExpect.Count(), 4u);
    EXPECT_EQ(oExpect[2].m_sWritten, "a_rDimension.m_lUnits.IsNotEmpty()");
    EXPECT_EQ(oExpect[3].m_sWritten, "m_lUnits.IsNotEmpty() || ((a_rUnit.GetFactorFromBase() == 1.0f) && "
                                     "(a_rUnit.GetOriginFromBase() == 0.0f))");

    oDistance.AddUnit(oMeters);        // already in a dimension
    oEmpty.RemoveUnit(oMeters);        // not its unit
    oEmpty.SetDefaultDisplay(oMeters); // not its unit
    zCUnitConvert oConvert;
    oConvert.Set(oMeters, oNotBase); // two dimensions
    ASSERT_EQ(oExpect.Count(), 8u);
    EXPECT_EQ(oExpect[4].m_sWritten, "a_rUnit.m_pDimension == nullptr");
    EXPECT_EQ(oExpect[5].m_sWritten, "a_rUnit.m_pDimension == this");
    EXPECT_EQ(oExpect[6].m_sWritten, "&a_rVal.GetDimension() == this");
    EXPECT_EQ(oExpect[7].m_sWritten, "a_rComputeUnit.IsHomogeneous(a_rDisplayUnit)");
    EXPECT_EQ(oConvert.GetComputeUnit(), nullptr);
    EXPECT_EQ(oDistance.GetUnits().GetLength(), 3u);
    EXPECT_EQ(oEmpty.GetDefaultDisplay(), nullptr);
}

// A dimension that dies before its units leaves them without a dimension.
TEST(Units, DimensionDestroyedFirst)
{
    auto* pDimension = new zCUnitDimension("Temporary");
    zCUnit oBase(*pDimension, "t", "temporary");
    zCUnit oOther(*pDimension, "t2", "temporary 2", 2.0f, 0.0f);
    delete pDimension;
    EXPECT_FALSE(oBase.IsBaseUnit());
    zCExpectAssertions oExpect;
    EXPECT_EQ(&oOther.GetDimensionFirstUnit(), &oOther);
    EXPECT_EQ(oExpect.Count(), 1u);
}
