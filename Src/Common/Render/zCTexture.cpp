#include "Render/zCTexture.h"

zCTLibrary<zCTexture> g_oTextureLibrary;

void zCTexture::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Texture"));
    a_rMetaClass.AddFileExtensions(zCTStrLiteral<char>("*.jpg;*.png;*.psd;*.dxt;*.bmp;*.ico;*.tga;*.tif"));
}
