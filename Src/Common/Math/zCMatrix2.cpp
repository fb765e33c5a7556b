#include "Math/zCMatrix2.h"

void zCMatrix2::Inverse(const zCMatrix2& a_rm2Src)
{
    if (!(a_rm2Src.GetDeterminent() > 0.0f)) [[unlikely]]
        zAssertion::_Fail("GetDeterminent() > 0.0f", "GetDeterminent() > 0.0f", zCODE_REF);
    const zCMatrix2 m2Src = a_rm2Src;
    m_f00 = m2Src.m_f11;
    m_f01 = -m2Src.m_f01;
    m_f10 = -m2Src.m_f10;
    m_f11 = m2Src.m_f00;
    m_fTX = m2Src.m_f10 * m2Src.m_fTY - m2Src.m_fTX * m2Src.m_f11;
    m_fTY = m2Src.m_f01 * m2Src.m_fTX - m2Src.m_fTY * m2Src.m_f00;
}

void zCMatrix2::Mul(zCMatrix2& a_rm2Out, const zCMatrix2& a_rm2A, const zCMatrix2& a_rm2B)
{
    const zCMatrix2 m2A = a_rm2A, m2B = a_rm2B;
    a_rm2Out.m_f00 = m2B.m_f00 * m2A.m_f00 + m2B.m_f01 * m2A.m_f10;
    a_rm2Out.m_f01 = m2B.m_f00 * m2A.m_f01 + m2B.m_f01 * m2A.m_f11;
    a_rm2Out.m_f10 = m2B.m_f10 * m2A.m_f00 + m2B.m_f11 * m2A.m_f10;
    a_rm2Out.m_f11 = m2B.m_f10 * m2A.m_f01 + m2B.m_f11 * m2A.m_f11;
    a_rm2Out.m_fTX = m2B.m_fTX * m2A.m_f00 + m2B.m_fTY * m2A.m_f10 + m2A.m_fTX;
    a_rm2Out.m_fTY = m2B.m_fTX * m2A.m_f01 + m2B.m_fTY * m2A.m_f11 + m2A.m_fTY;
}
