#include "Render/zILensFlareRsSettings.h"

zILensFlareRsSettings::~zILensFlareRsSettings() = default;
