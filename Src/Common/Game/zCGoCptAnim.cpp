#include "Game/zCGoCptAnim.h"

#include "Kernel/zCTStrLiteral.h"

void zCGoCptAnimDic::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Anim Dictionnary component"));
}

void zCGoCptAnimTrack::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Anim track component"));
}

void zCGoCptGeometryAnim::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Geometry animated component"));
}
