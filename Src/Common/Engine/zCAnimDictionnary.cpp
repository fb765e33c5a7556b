#include "Engine/zCAnimDictionnary.h"

void zCAnimDictionnaryEntry::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Animation dictionary entry"));
}

void zCAnimDictionnary::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Animation dictionary"));
}
