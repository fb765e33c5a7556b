#include "Render/zC3dRootNode.h"

zC3dRootNode::zC3dRootNode(zCSceneGraph& a_rSceneGraph) : zI3dGraphNode(a_rSceneGraph)
{
}
