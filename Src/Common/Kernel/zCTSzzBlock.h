#pragma once

// A block of consecutive zero-terminated strings ended by one more terminator,
// the layout of a process environment. An empty vector is the empty block; the
// strings of a block are never empty, since two terminators in a row end it.

#include "Kernel/zCTStr.h"
#include "Kernel/zCTVector.h"

#include <functional>

template <class t_Char>
class zCTSzzBlock
{
public:
    // The characters of a block, both final terminators included.
    static zUInt ComputeBlockLength(const t_Char* a_szzBlock)
    {
        zASSERT_NOT_NULL(a_szzBlock);
        if (a_szzBlock == nullptr) [[unlikely]]
            return 0;
        zUInt uIndex = 0;
        while (a_szzBlock[uIndex] != 0 || a_szzBlock[uIndex + 1] != 0)
            ++uIndex;
        return uIndex + 2;
    }

    void Set(const t_Char* a_szzBlock) { m_vBlock.Assign(a_szzBlock, ComputeBlockLength(a_szzBlock)); }

    // The view's text becomes the block's new last string.
    void InsertLast(const zCTStr<t_Char>& a_rsVal) { _InsertLastBuffer(a_rsVal.GetBuffer(), a_rsVal.GetLength()); }
    // Every string of the other block, in order.
    void InsertLast(const t_Char* a_szzBlock)
    {
        zASSERT_NOT_NULL(a_szzBlock);
        if (a_szzBlock == nullptr) [[unlikely]]
            return;
        // A block read from our own storage is copied first: appending moves it.
        zCTVector<t_Char> vOwnCopy;
        const t_Char* const atOwn = m_vBlock.GetBuffer();
        if (std::less_equal<const t_Char*>()(atOwn, a_szzBlock) &&
            std::less<const t_Char*>()(a_szzBlock, atOwn + m_vBlock.GetLength()))
        {
            vOwnCopy.Assign(a_szzBlock, ComputeBlockLength(a_szzBlock));
            a_szzBlock = vOwnCopy.GetBuffer();
        }
        for (const t_Char* szString = a_szzBlock; szString[0] != 0;)
        {
            const zUInt uLength = zStrLen(szString);
            _InsertLastBuffer(szString, uLength);
            szString += uLength + 1;
        }
    }

    const t_Char* GetBlock() const { return m_vBlock.GetBuffer(); }
    zUInt GetLength() const { return m_vBlock.GetLength(); }

    // Appends one string of a_uBuffLength characters and the block's final
    // terminator. The terminator is written, never read from the buffer.
    void _InsertLastBuffer(const t_Char* a_szzBuff, zUInt a_uBuffLength)
    {
        zASSERT_NOT_NULL(a_szzBuff);
        zASSERT(a_uBuffLength > 0);
        if (a_szzBuff == nullptr || a_uBuffLength == 0) [[unlikely]]
            return;
        if (m_vBlock.GetLength() != 0)
        {
            zASSERT(m_vBlock.GetLength() >= 2);
            zASSERT(m_vBlock[m_vBlock.GetLength() - 1] == 0);
            zASSERT(m_vBlock[m_vBlock.GetLength() - 2] == 0);
            // The final terminator gives its place to the string's first character;
            // a malformed block keeps all its characters.
            if (m_vBlock.GetLast() == 0)
            {
                m_vBlock.GetLast() = a_szzBuff[0];
                ++a_szzBuff;
                --a_uBuffLength;
            }
        }
        m_vBlock.InsertCopies(m_vBlock.GetLength(), a_szzBuff, a_uBuffLength);
        m_vBlock.AddCopy(t_Char(0));
        m_vBlock.AddCopy(t_Char(0));
    }

    zCTVector<t_Char> m_vBlock;
};
