#include "Reflection/zCTStringFormatAccess.h"

#include "Kernel/zGlobalFunctions.h"

namespace
{
template <class T>
void _AddStringFormatAdapter()
{
    zIMetaClass* pClass = zSTMetaClassOf<T>::GrabPointer();
    if (pClass != nullptr)
        static_cast<zCMetaClass*>(pClass)->AddAdapter(*new zCTStringFormatAdapter<T>(), nullptr, 0, zCTStr<char>());
}

void _AddStringFormatAdapters(bool a_bInit)
{
    if (!a_bInit)
        return;
    _AddStringFormatAdapter<float>();
    _AddStringFormatAdapter<unsigned int>();
    _AddStringFormatAdapter<int>();
    _AddStringFormatAdapter<bool>();
    _AddStringFormatAdapter<void*>();
    _AddStringFormatAdapter<const char*>();
}

zCGlobalFunction g_oStringFormatAdaptersGlobalFunction(&_AddStringFormatAdapters, 6000);
} // namespace
