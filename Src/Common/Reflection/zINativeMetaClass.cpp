#include "Reflection/zINativeMetaClass.h"

zINativeMetaClass::zINativeMetaClass(zUInt32 a_uId) : zCMetaClass(a_uId, true)
{
    SetAbstract(false);
}

zINativeMetaClass::~zINativeMetaClass() = default;
