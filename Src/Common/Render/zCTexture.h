#pragma once

// The texture resource type: the type, its files and its library. Pixels are not
// decoded yet: a texture requested from an archive gets its type's default
// content, without a size until a decoder sets one.

#include "Resource/zCTLibrary.h"
#include "Resource/zIResource.h"

class zCTexture : public zIResource
{
    zMETA_CLASS(zCTexture, zIResource, 5878) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    // In pixels.
    zUInt32 m_uWidth = 0;
    zUInt32 m_uHeight = 0;
};

extern zCTLibrary<zCTexture> g_oTextureLibrary;
