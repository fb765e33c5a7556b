#include "Render/zCSceneGraphRenderCache.h"

#include "Reflection/zMathMetaClasses.h"
#include "Reflection/zMetaClassDeclaration.h"

namespace
{
const zCBox3 c_b3DefaultBounds(zCVec3(-1000.0f, -1000.0f, -1000.0f), zCVec3(1000.0f, 1000.0f, 1000.0f));
} // namespace

zCSceneGraphRenderCache::zCSceneGraphRenderCache() : m_b3Bounds(c_b3DefaultBounds)
{
    for (zUInt uIndex = 0; uIndex < zSSceneGraphPartitioning::_Count; ++uIndex)
        m_apRenderableObjectsPartitionning[uIndex] = nullptr;
}

zCSceneGraphRenderCache::~zCSceneGraphRenderCache()
{
    DestroyPartitionings();
}

void zCSceneGraphRenderCache::InitPartitioning(zSSceneGraphPartitioning::EType a_ePartitioning,
                                               const zIMetaClass& a_rMetaClass, float a_fMinCellSize)
{
    zIPartitioning*& rpPartitioning = m_apRenderableObjectsPartitionning[a_ePartitioning];
    zASSERT(m_apRenderableObjectsPartitionning[a_ePartitioning] == 0);
    if (rpPartitioning != nullptr) [[unlikely]]
        return;
    zIPartitioning* pPartitioning = a_rMetaClass.CreateObjectPtrT<zIPartitioning>();
    if (pPartitioning == nullptr) [[unlikely]]
        return;
    pPartitioning->SetBounding(m_b3Bounds);
    pPartitioning->SetMinCellSize(a_fMinCellSize);
    rpPartitioning = pPartitioning;
}

void zCSceneGraphRenderCache::InitDefaultPartitioning()
{
    for (zUInt uIndex = 0; uIndex < zSSceneGraphPartitioning::_Count; ++uIndex)
        InitPartitioning(zSSceneGraphPartitioning::EType(uIndex), zGetMetaClass<zCNullPartitioner>(), 5.0f);
}

bool zCSceneGraphRenderCache::HasPartitioning(zSSceneGraphPartitioning::EType a_ePartitioning) const
{
    return m_apRenderableObjectsPartitionning[a_ePartitioning] != nullptr;
}

zIPartitioning& zCSceneGraphRenderCache::GetPartitioning(zSSceneGraphPartitioning::EType a_ePartitioning) const
{
    zASSERT(HasPartitioning(a_ePartitioning));
    return *m_apRenderableObjectsPartitionning[a_ePartitioning];
}

void zCSceneGraphRenderCache::Update()
{
    for (zUInt uIndex = 0; uIndex < zSSceneGraphPartitioning::_Count; ++uIndex)
        if (zIPartitioning* pPartitioning = m_apRenderableObjectsPartitionning[uIndex])
            pPartitioning->UpdateTreeForm();
}

void zCSceneGraphRenderCache::DestroyPartitionings()
{
    for (zUInt uIndex = 0; uIndex < zSSceneGraphPartitioning::_Count; ++uIndex)
    {
        delete m_apRenderableObjectsPartitionning[uIndex];
        m_apRenderableObjectsPartitionning[uIndex] = nullptr;
    }
}

zSSceneGraphPartitioning::EType zCSceneGraphRenderCache::GetPartitioningType(zUInt32 a_uClassId)
{
    const bool bGraphic = a_uClassId == 5803 || a_uClassId == 5632 || a_uClassId == 315327458;
    return bGraphic ? zSSceneGraphPartitioning::Graphic : zSSceneGraphPartitioning::Default;
}
