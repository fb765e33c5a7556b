#pragma once

// The cube-map texture resource type: six faces installed as one cube map. Only
// its record exists yet; the faces come with the texture decoders.

#include "Resource/zIResource.h"

class zCCubeMapTexture : public zIResource
{
    zMETA_CLASS(zCCubeMapTexture, zIResource, 213448578) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
