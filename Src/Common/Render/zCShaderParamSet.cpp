#include "Render/zCShaderParamSet.h"

#include "Kernel/zCTStrLiteral.h"

void zCShaderParamSet::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Shaders params"));
}

bool zCShaderParamSet::_AddParam(zIShaderParam& a_rParam)
{
    const zCTString<char>& rParamName = a_rParam.GetName();
    zASSERT(rParamName.IsNotEmpty());
    if (rParamName.IsEmpty())
        return false;
    zUInt uPlace = 0;
    for (zUInt uIndex = 0; uIndex < m_vpParams.GetLength(); ++uIndex)
    {
        const zIShaderParam& rOther = *m_vpParams[uIndex];
        if (rOther.GetName() == rParamName)
            return false;
        if (rOther.GetGfxId().GetId() <= a_rParam.GetGfxId().GetId())
            uPlace = uIndex + 1;
    }
    m_vpParams.InsertCopy(uPlace, &a_rParam);
    return true;
}

zIShaderParam* zCShaderParamSet::_FindParam(zUInt32 a_uGfxId) const
{
    zUInt uLow = 0;
    zUInt uHigh = m_vpParams.GetLength();
    while (uLow < uHigh)
    {
        const zUInt uMiddle = uLow + (uHigh - uLow) / 2;
        const zUInt32 uId = m_vpParams[uMiddle]->GetGfxId().GetId();
        if (uId == a_uGfxId)
            return m_vpParams[uMiddle];
        if (uId < a_uGfxId)
            uLow = uMiddle + 1;
        else
            uHigh = uMiddle;
    }
    return nullptr;
}

void zCShaderParamSet::DeleteAllParams()
{
    for (zUInt uIndex = 0; uIndex < m_vpParams.GetLength(); ++uIndex)
        delete m_vpParams[uIndex];
    m_vpParams.Clear();
}
