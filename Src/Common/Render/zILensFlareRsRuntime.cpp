#include "Render/zILensFlareRsRuntime.h"

zILensFlareRsRuntime::~zILensFlareRsRuntime() = default;
