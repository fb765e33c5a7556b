// The enumeration super type registers with the reflection core itself.
#include "Reflection/zIEnumSuperType.h"
