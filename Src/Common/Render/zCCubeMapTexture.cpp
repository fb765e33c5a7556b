#include "Render/zCCubeMapTexture.h"

#include "Kernel/zCTStrLiteral.h"

void zCCubeMapTexture::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("CubeMap Texture"));
    a_rMetaClass.SetVersion(1, 0);
}
