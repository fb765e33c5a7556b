#pragma once

// A two-dimensional array of cells kept row after row in one vector: the cell at
// position c of row r is at index c + r * m_uRowLength. Row and column counts
// change in place, rows being moved as raw memory like every vector element. New
// cells are value-initialised (zero for plain types).

#include "Kernel/zCTVector.h"

template <class t_Object, class t_Allocator = zCBasicAllocator>
class zCTVector2 : public zCTVector<t_Object, t_Allocator>
{
public:
    using _zCVector = zCTVector<t_Object, t_Allocator>;
    using _zCVector::m_atBuff;
    using _zCVector::m_uLength;

    zUInt GetRowsCount() const { return m_uRowsCount; }
    zUInt GetRowLength() const { return m_uRowLength; }

    zUInt GetLinearIndex(zUInt a_uIndexInRow, zUInt a_uRowIndex) const
    {
        zASSERT(a_uIndexInRow < m_uRowLength);
        zASSERT(a_uRowIndex < m_uRowsCount);
        // After a failed check, stay on a cell of the grid when there is one.
        if (a_uIndexInRow >= m_uRowLength) [[unlikely]]
            a_uIndexInRow = m_uRowLength != 0 ? m_uRowLength - 1 : 0;
        if (a_uRowIndex >= m_uRowsCount) [[unlikely]]
            a_uRowIndex = m_uRowsCount != 0 ? m_uRowsCount - 1 : 0;
        return a_uIndexInRow + a_uRowIndex * m_uRowLength;
    }

    zCTBuffer<const t_Object> GetRow(zUInt a_uRowIndex) const
    {
        zASSERT(a_uRowIndex < m_uRowsCount);
        if (a_uRowIndex >= m_uRowsCount) [[unlikely]]
            return zCTBuffer<const t_Object>();
        return zCTBuffer<const t_Object>(m_atBuff + zSizeT(a_uRowIndex) * m_uRowLength, m_uRowLength);
    }

    void SetRowLength(zUInt a_uRowLength)
    {
        if (a_uRowLength > m_uRowLength)
            IncreaseRowLength(a_uRowLength);
        else if (a_uRowLength < m_uRowLength)
            DecreaseRowLength(a_uRowLength);
    }

    void IncreaseRowLength(zUInt a_uRowLength)
    {
        zASSERT(a_uRowLength > m_uRowLength);
        if (a_uRowLength <= m_uRowLength) [[unlikely]]
            return;
        if (m_uRowsCount != 0)
        {
            const zUInt uOldRowLength = m_uRowLength;
            const zUInt uOldLength = m_uLength;
            this->_SetLength(m_uRowsCount * a_uRowLength);
            if (m_uLength == uOldLength) [[unlikely]]
                return; // the block could not grow
            // From the last row down, so that no row is overwritten before it moves.
            for (zUInt uRow = m_uRowsCount - 1; uRow > 0; --uRow)
            {
                t_Object* ptRow = m_atBuff + zSizeT(uRow) * a_uRowLength;
                zMemMove(ptRow, m_atBuff + zSizeT(uRow) * uOldRowLength, zSizeT(uOldRowLength) * sizeof(t_Object));
                _zCVector::_ValueInit(ptRow + uOldRowLength, a_uRowLength - uOldRowLength);
            }
            _zCVector::_ValueInit(m_atBuff + uOldRowLength, a_uRowLength - uOldRowLength);
        }
        m_uRowLength = a_uRowLength;
    }

    void DecreaseRowLength(zUInt a_uRowLength)
    {
        zASSERT(a_uRowLength < m_uRowLength);
        if (a_uRowLength >= m_uRowLength) [[unlikely]]
            return;
        if (m_uRowsCount != 0)
        {
            const zUInt uOldRowLength = m_uRowLength;
            for (zUInt uRow = 0; uRow < m_uRowsCount; ++uRow)
                _zCVector::_Destroy(m_atBuff + zSizeT(uRow) * uOldRowLength + a_uRowLength,
                                    uOldRowLength - a_uRowLength);
            for (zUInt uRow = 1; uRow < m_uRowsCount; ++uRow)
                zMemMove(m_atBuff + zSizeT(uRow) * a_uRowLength, m_atBuff + zSizeT(uRow) * uOldRowLength,
                         zSizeT(a_uRowLength) * sizeof(t_Object));
            this->_SetLength(m_uRowsCount * a_uRowLength);
        }
        m_uRowLength = a_uRowLength;
    }

    void SetRowsCount(zUInt a_uRowsCount)
    {
        if (a_uRowsCount > m_uRowsCount)
            AddRows(a_uRowsCount - m_uRowsCount);
        else if (a_uRowsCount < m_uRowsCount)
            RemoveLastNRows(m_uRowsCount - a_uRowsCount);
    }

    // Appends rows of new cells; returns the index of the first new row.
    zUInt AddRows(zUInt a_uRowsCount)
    {
        const zUInt uFirstRow = m_uRowsCount;
        const zUInt uCount = a_uRowsCount * m_uRowLength;
        if (uCount != 0)
        {
            t_Object* ptNew = this->_InsertAt(m_uLength, uCount);
            if (ptNew == nullptr) [[unlikely]]
                return uFirstRow;
            _zCVector::_ValueInit(ptNew, uCount);
        }
        m_uRowsCount += a_uRowsCount;
        return uFirstRow;
    }

    void RemoveLastNRows(zUInt a_uRowsCount)
    {
        zASSERT(m_uRowsCount >= a_uRowsCount);
        if (m_uRowsCount < a_uRowsCount) [[unlikely]]
            return;
        m_uRowsCount -= a_uRowsCount;
        this->Resize(m_uRowsCount * m_uRowLength);
    }

    zUInt m_uRowLength = 0;
    zUInt m_uRowsCount = 0;
};
