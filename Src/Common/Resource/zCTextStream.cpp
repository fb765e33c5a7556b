#include "Resource/zCTextStream.h"

zCTLibrary<zCTextStream> g_oTextStreamLibrary;

void zCTextStream::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Text resource"));
    a_rMetaClass.AddFileExtensions(zCTStrLiteral<char>("*.gm;*.txt"));
}

void zCTextStream::LoadDefault()
{
    zIResource::LoadDefault();
    m_sText.Clear();
}

void zCTextStream::Unload()
{
    m_sText.Clear();
    zIResource::Unload();
}

zCTResourcePtr<zCTextStream> zCTextStream::Request(const zCResourceRef& a_rRef, const zCRscRequest& a_rRequest)
{
    return g_oTextStreamLibrary.RequestResource(a_rRef, a_rRequest);
}
