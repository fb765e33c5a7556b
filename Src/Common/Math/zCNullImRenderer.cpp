#include "Math/zCNullImRenderer.h"

zCNullImRenderer& zCNullImRenderer::GetInstance()
{
    static zCNullImRenderer s_oInstance;
    return s_oInstance;
}
