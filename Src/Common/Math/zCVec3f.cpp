#include "Math/zCVec3f.h"

#include "Math/zCVec3.h"

template <class t_Char>
void _zStringFormatVec3f(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam&)
{
    const zCVec3f& rv3Val = *static_cast<const zCVec3f*>(a_pValue);
    zAppendVec3Text(a_rsOut, rv3Val._GetX(), rv3Val._GetY(), rv3Val._GetZ());
}
zMATH_INSTANTIATE_FORMAT(_zStringFormatVec3f);
