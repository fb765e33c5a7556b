#pragma once

// A game object placed by a full transform: the base of the objects that are
// moved, turned and scaled as one matrix (extents, static collision shapes).

#include "Engine/zCGameObject.h"
#include "Math/zCMatrix4.h"

class zCMatrixGo : public zCGameObject
{
    zMETA_CLASS_ABSTRACT(zCMatrixGo, zCGameObject, 5488629) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    const zCMatrix4& GetMatrix() const { return m_mTransform; }
    void SetMatrix(const zCMatrix4& a_rmVal) { m_mTransform = a_rmVal; }

protected:
    zCMatrix4 m_mTransform;
};
