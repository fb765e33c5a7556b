#include "Kernel/zUnits.h"

#include "Kernel/zGlobalFunctions.h"

namespace
{
// As the single-precision products the factors were computed with.
constexpr float c_fKilometersPerHour = 0.001f * 3600.0f;
constexpr float c_fDegreesPerRadian = 57.29578f;     // 180 / pi
constexpr float c_fRotationsPerRadian = 0.15915494f; // 1 / (2 pi)
} // namespace

// Constructed in this order: each dimension joins the head of the global list.
zCUnitDimension g_oUnitDimensionDuration("Duration");
zCUnit g_oUnitSecond(g_oUnitDimensionDuration, "s", "seconds");
zCUnit g_oUnitHour(g_oUnitDimensionDuration, "h", "hours", 1.0f / 3600.0f, 0.0f);
zCUnit g_oUnitMinute(g_oUnitDimensionDuration, "min", "minutes", 1.0f / 60.0f, 0.0f);
zCUnit g_oUnitMillisecond(g_oUnitDimensionDuration, "ms", "milli-seconds", 1000.0f, 0.0f);

zCUnitDimension g_oUnitDimensionDistance("Distance");
zCUnit g_oUnitMeter(g_oUnitDimensionDistance, "m", "meters");
zCUnit g_oUnitKilometer(g_oUnitDimensionDistance, "km", "kilometers", 0.001f, 0.0f);
zCUnit g_oUnitCentimeter(g_oUnitDimensionDistance, "cm", "centimeters", 100.0f, 0.0f);

zCUnitDimension g_oUnitDimensionSpeed("Speed");
zCUnit g_oUnitMeterPerSecond(g_oUnitDimensionSpeed, "m/s", "meters per second");
zCUnit g_oUnitKilometerPerHour(g_oUnitDimensionSpeed, "km/h", "kilometers per hour", c_fKilometersPerHour, 0.0f);

zCUnitDimension g_oUnitDimensionAcceleration("Acceleration");
zCUnit g_oUnitMeterPerSquareSecond(g_oUnitDimensionAcceleration, "m/s2", "meters per square seconds");
zCUnit g_oUnitEarthGravity(g_oUnitDimensionAcceleration, "g", "earth gravity units", 1.0f / 9.81f, 0.0f);
zCUnit g_oUnitKilometerPerHourPerSecond(g_oUnitDimensionAcceleration, "km/h/s", "kilometers per hour per second",
                                        c_fKilometersPerHour, 0.0f);

zCUnitDimension g_oUnitDimensionAngle("Angle");
zCUnit g_oUnitRadian(g_oUnitDimensionAngle, "rad", "radians");
zCUnit g_oUnitDegree(g_oUnitDimensionAngle, "deg", "degrees", c_fDegreesPerRadian, 0.0f);

zCUnitDimension g_oUnitDimensionAngularSpeed("Angular speed");
zCUnit g_oUnitRadianPerSecond(g_oUnitDimensionAngularSpeed, "rad/s", "radians per second");
zCUnit g_oUnitDegreePerSecond(g_oUnitDimensionAngularSpeed, "deg/s", "degrees per second", c_fDegreesPerRadian, 0.0f);
zCUnit g_oUnitRotationPerSecond(g_oUnitDimensionAngularSpeed, "r/s", "rotations per second", c_fRotationsPerRadian,
                                0.0f);
zCUnit g_oUnitRotationPerMinute(g_oUnitDimensionAngularSpeed, "r/m", "rotations per minute",
                                c_fRotationsPerRadian * 60.0f, 0.0f);

zCUnitDimension g_oUnitDimensionAngularAcceleration("Angular acceleration");
zCUnit g_oUnitRadianPerSquareSecond(g_oUnitDimensionAngularAcceleration, "rad/s2", "radians per square seconds");
zCUnit g_oUnitDegreePerSquareSecond(g_oUnitDimensionAngularAcceleration, "deg/s2", "degree per square seconds",
                                    c_fDegreesPerRadian, 0.0f);
zCUnit g_oUnitRotationPerSquareSecond(g_oUnitDimensionAngularAcceleration, "r/s2", "rotation per square seconds",
                                      c_fRotationsPerRadian, 0.0f);
zCUnit g_oUnitRotationPerSquareMinute(g_oUnitDimensionAngularAcceleration, "r/m2", "rotation per square minutes",
                                      c_fRotationsPerRadian * 3600.0f, 0.0f);

zCUnitDimension g_oUnitDimensionFrequency("Frequency");
zCUnit g_oUnitPerSecond(g_oUnitDimensionFrequency, "/s", "per second");
zCUnit g_oUnitFramePerSecond(g_oUnitDimensionFrequency, "fps", "frames per second", 1.0f, 0.0f);
zCUnit g_oUnitHertz(g_oUnitDimensionFrequency, "Hz", "Hertz", 1.0f, 0.0f);

zCUnitDimension g_oUnitDimensionRatio("Ratio");
zCUnit g_oUnitRatio(g_oUnitDimensionRatio, "x", "ratio");
zCUnit g_oUnitPercent(g_oUnitDimensionRatio, "%", "percents", 100.0f, 0.0f);

zCUnitDimension g_oUnitDimensionRatioSpeed("Ratio speed");
zCUnit g_oUnitRatioPerSecond(g_oUnitDimensionRatioSpeed, "x/s", "ratio per second");
zCUnit g_oUnitPercentPerSecond(g_oUnitDimensionRatioSpeed, "%/s", "percents per second", 100.0f, 0.0f);

zCUnitDimension g_oUnitDimensionMemorySize("Memory size");
zCUnit g_oUnitByte(g_oUnitDimensionMemorySize, "B", "byte");
zCUnit g_oUnitKilobyte(g_oUnitDimensionMemorySize, "KB", "Kilobyte", 1.0f / 1024.0f, 0.0f);
zCUnit g_oUnitMegabyte(g_oUnitDimensionMemorySize, "MB", "Megabyte", 1.0f / 1048576.0f, 0.0f);

zCUnitDimension g_oUnitDimensionWeight("Weight");
zCUnit g_oUnitKilogram(g_oUnitDimensionWeight, "kg", "Kilogram");

zCUnitDimension g_oUnitDimensionPixels("Pixels");
zCUnit g_oUnitPixel(g_oUnitDimensionPixels, "px", "pixels");

zCUnitDimension g_oUnitDimensionSamples("Samples");
zCUnit g_oUnitSamplePerPixel(g_oUnitDimensionSamples, "spp", "samples per pixels");

zCUnitDimension g_oUnitDimensionTemperature("Temperature");
zCUnit g_oUnitCelsius(g_oUnitDimensionTemperature, "degC", "Celsius degree");
zCUnit g_oUnitKelvin(g_oUnitDimensionTemperature, "K", "Kelvin", 1.0f, 273.15f);

zCUnitDimension g_oUnitDimensionLuminance("Luminance");
zCUnit g_oUnitNit(g_oUnitDimensionLuminance, "nt", "Nit (cd/m2)");
zCUnit g_oUnitFootLambert(g_oUnitDimensionLuminance, "fL", "foot-lambert", 1.0f / 3.426f, 0.0f);

zCUnitDimension g_oUnitDimensionNone("No dimension");
zCUnit g_oUnitNone(g_oUnitDimensionNone, "", "No unit");

zCUnitDimension g_oUnitDimensionAreaDensity("AreaDensity");
zCUnit g_oUnitPerSquareMeter(g_oUnitDimensionAreaDensity, "", "Unit/m2");

zCUnitDimension g_oUnitDimensionArea("Area");
zCUnit g_oUnitSquareMeter(g_oUnitDimensionArea, "m2", "square meters");

void _zInitTermUnits(bool a_bInit)
{
    if (!a_bInit)
        return;
    g_oUnitDimensionDuration.SetDefaultDisplay(g_oUnitSecond);
    g_oUnitDimensionDistance.SetDefaultDisplay(g_oUnitMeter);
    g_oUnitDimensionSpeed.SetDefaultDisplay(g_oUnitKilometerPerHour);
    g_oUnitDimensionAngle.SetDefaultDisplay(g_oUnitDegree);
    g_oUnitDimensionAngularSpeed.SetDefaultDisplay(g_oUnitRotationPerSecond);
    g_oUnitDimensionAngularAcceleration.SetDefaultDisplay(g_oUnitRotationPerSquareSecond);
    g_oUnitDimensionRatio.SetDefaultDisplay(g_oUnitPercent);
    g_oUnitDimensionRatioSpeed.SetDefaultDisplay(g_oUnitPercentPerSecond);
    g_oUnitDimensionMemorySize.SetDefaultDisplay(g_oUnitMegabyte);
}

namespace
{
// Before the static constructors of the classes (4000), which use the defaults.
zCGlobalFunction g_oUnitsGlobalFunction(&_zInitTermUnits, 4001);
} // namespace
