#pragma once

// The root node of a scene graph, built with its graph: its world matrix is the
// identity and never changes.

#include "Render/zI3dGraphNode.h"

class zC3dRootNode : public zI3dGraphNode
{
    zMETA_CLASS(zC3dRootNode, zI3dGraphNode, 5881) public : explicit zC3dRootNode(zCSceneGraph& a_rSceneGraph);

    zUInt32 GetClassId() const override { return c_uMetaClassId; }
    void UpdateWorldTransform() override {}
};
