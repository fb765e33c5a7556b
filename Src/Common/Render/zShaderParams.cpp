#include "Render/zShaderParams.h"
