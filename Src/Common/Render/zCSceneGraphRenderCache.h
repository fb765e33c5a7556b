#pragma once

// The part of a scene graph that the renderer reads: two spatial partitionings,
// one per kind of scene object (graphic objects in the second, every other kind
// in the first), owned here, and the region they cover. The graph's owner
// creates both, from their meta-classes, before any object enters the graph.

#include "Kernel/zCTArrayBase.h"
#include "Math/zCBox3.h"

class zIMetaClass;
class zIPartitioning;

struct zSSceneGraphPartitioning
{
    enum EType : zUInt32
    {
        Default,
        Graphic,
        _Count
    };
};

class zCSceneGraphRenderCache
{
public:
    zCSceneGraphRenderCache();
    zCSceneGraphRenderCache(const zCSceneGraphRenderCache&) = delete;
    zCSceneGraphRenderCache& operator=(const zCSceneGraphRenderCache&) = delete;
    ~zCSceneGraphRenderCache();

    // Creates the partitioning of an empty slot from a partitioning class and
    // gives it the region and the smallest cell size.
    void InitPartitioning(zSSceneGraphPartitioning::EType a_ePartitioning, const zIMetaClass& a_rMetaClass,
                          float a_fMinCellSize);
    // A null partitioner in each empty slot.
    void InitDefaultPartitioning();
    bool HasPartitioning(zSSceneGraphPartitioning::EType a_ePartitioning) const;
    zIPartitioning& GetPartitioning(zSSceneGraphPartitioning::EType a_ePartitioning) const;
    // Per-frame maintenance of the partitionings there are.
    void Update();
    void DestroyPartitionings();
    // The slot an object of that class goes to.
    static zSSceneGraphPartitioning::EType GetPartitioningType(zUInt32 a_uClassId);

private:
    zCBox3 m_b3Bounds;
    zCTArrayBase<zIPartitioning*, zSSceneGraphPartitioning::_Count> m_apRenderableObjectsPartitionning;
};
