#include "Game/zCGoCpt3dText.h"

void zCGoCpt3dText::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 0);
}
