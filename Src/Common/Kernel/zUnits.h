#pragma once

// The engine's table of dimensions and units. Each dimension lists its base
// unit first (factor 1, origin 0). The default display units are set by a
// global init function, just before the classes' static constructors run.

#include "Kernel/zCUnit.h"

extern zCUnitDimension g_oUnitDimensionDuration;
extern zCUnit g_oUnitSecond;
extern zCUnit g_oUnitHour;
extern zCUnit g_oUnitMinute;
extern zCUnit g_oUnitMillisecond;

extern zCUnitDimension g_oUnitDimensionDistance;
extern zCUnit g_oUnitMeter;
extern zCUnit g_oUnitKilometer;
extern zCUnit g_oUnitCentimeter;

extern zCUnitDimension g_oUnitDimensionSpeed;
extern zCUnit g_oUnitMeterPerSecond;
extern zCUnit g_oUnitKilometerPerHour;

extern zCUnitDimension g_oUnitDimensionAcceleration;
extern zCUnit g_oUnitMeterPerSquareSecond;
extern zCUnit g_oUnitEarthGravity;
extern zCUnit g_oUnitKilometerPerHourPerSecond;

extern zCUnitDimension g_oUnitDimensionAngle;
extern zCUnit g_oUnitRadian;
extern zCUnit g_oUnitDegree;

extern zCUnitDimension g_oUnitDimensionAngularSpeed;
extern zCUnit g_oUnitRadianPerSecond;
extern zCUnit g_oUnitDegreePerSecond;
extern zCUnit g_oUnitRotationPerSecond;
extern zCUnit g_oUnitRotationPerMinute;

extern zCUnitDimension g_oUnitDimensionAngularAcceleration;
extern zCUnit g_oUnitRadianPerSquareSecond;
extern zCUnit g_oUnitDegreePerSquareSecond;
extern zCUnit g_oUnitRotationPerSquareSecond;
extern zCUnit g_oUnitRotationPerSquareMinute;

extern zCUnitDimension g_oUnitDimensionFrequency;
extern zCUnit g_oUnitPerSecond;
extern zCUnit g_oUnitFramePerSecond;
extern zCUnit g_oUnitHertz;

extern zCUnitDimension g_oUnitDimensionRatio;
extern zCUnit g_oUnitRatio;
extern zCUnit g_oUnitPercent;

extern zCUnitDimension g_oUnitDimensionRatioSpeed;
extern zCUnit g_oUnitRatioPerSecond;
extern zCUnit g_oUnitPercentPerSecond;

extern zCUnitDimension g_oUnitDimensionMemorySize;
extern zCUnit g_oUnitByte;
extern zCUnit g_oUnitKilobyte;
extern zCUnit g_oUnitMegabyte;

extern zCUnitDimension g_oUnitDimensionWeight;
extern zCUnit g_oUnitKilogram;

extern zCUnitDimension g_oUnitDimensionPixels;
extern zCUnit g_oUnitPixel;

extern zCUnitDimension g_oUnitDimensionSamples;
extern zCUnit g_oUnitSamplePerPixel;

extern zCUnitDimension g_oUnitDimensionTemperature;
extern zCUnit g_oUnitCelsius;
extern zCUnit g_oUnitKelvin;

extern zCUnitDimension g_oUnitDimensionLuminance;
extern zCUnit g_oUnitNit;
extern zCUnit g_oUnitFootLambert;

extern zCUnitDimension g_oUnitDimensionNone;
extern zCUnit g_oUnitNone;

extern zCUnitDimension g_oUnitDimensionAreaDensity;
extern zCUnit g_oUnitPerSquareMeter;

extern zCUnitDimension g_oUnitDimensionArea;
extern zCUnit g_oUnitSquareMeter;

// Init: sets the default display unit of the dimensions that have one.
void _zInitTermUnits(bool a_bInit);
