#pragma once

// The animation components: the animation dictionary of a game object, an
// animation track, and the geometry component that plays animations.

#include "Game/zCGoCptGeometry.h"

class zCGoCptAnimDic : public zCGoComponent
{
    zMETA_CLASS(zCGoCptAnimDic, zCGoComponent, 47380818) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zCGoCptAnimTrack : public zCGoComponent
{
    zMETA_CLASS(zCGoCptAnimTrack, zCGoComponent, 5159821) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zCGoCptGeometryAnim : public zCGoCptGeometry
{
    zMETA_CLASS(zCGoCptGeometryAnim, zCGoCptGeometry, 5159192) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
