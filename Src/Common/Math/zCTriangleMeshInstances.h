#pragma once

// The instance test of a triangle-mesh set and the bone order of soft skinning.
// The mesh type and the set's vectors stand in for the triangle-mesh layer's own
// until it lands.

#include "Kernel/zCTVector.h"
#include "Math/zCMatrix4.h"

struct zSTriangleMesh;

class zCTriangleMeshInstances
{
public:
    struct zSInstance
    {
        zSTriangleMesh* m_pMesh = nullptr;
        zCMatrix4 m_m4Transform;
    };

    // No instance, or exactly one whose transform is the identity byte for byte
    // (-0 differs from 0); the meshes are not looked at.
    bool IsSingleIdentity() const;

    zCTVector<zSTriangleMesh*> m_vpMeshes;
    zCTVector<zSInstance> m_vInstances;
};

// One bone candidate of a vertex for soft skinning.
struct zSSkinInfluence
{
    zUInt32 m_uBoneIndex;
    float m_fDistance;

    // For the C library's sort: nearest first; equal distances (and NaN) compare equal.
    static int Compare(const void* a_pFirst, const void* a_pSecond);
};
