#pragma once

// The node graph of a level's game objects: one node per object, for the
// editor's graph view. The level creates it empty, stores it in its file and
// deletes it with itself.

#include "Render/zC2dGraph.h"

class zCGameObject;
class zCGoGraphNodeObject;

class zCGoGraph : public zC2dGraph
{
    zMETA_CLASS(zCGoGraph, zC2dGraph, 5778) public : zCGoGraph();

    // The first node that stands for the object, or null.
    zCGoGraphNodeObject* FindNode(const zCGameObject& a_rGo) const;
    // Removes the object's node with its connectors, when there is one.
    void RemoveGo(const zCGameObject& a_rGo);
};

// A node that stands for one game object of the level, which it does not own.
class zCGoGraphNodeObject : public zI2dGraphNode
{
    zMETA_CLASS(zCGoGraphNodeObject, zI2dGraphNode, 5779) public : zCGoGraphNodeObject() = default;

    // The node part, then the object as an object pointer.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void GenerateInner(zC2dGraphOutput& /*a_rOutput*/) const override {}

    // Named after the object's class, at x 100 and y 20 + 20 per node before it
    // in its graph.
    void SetGo(zCGameObject& a_rGo);
    zCGameObject& GetGo() const;
    zCGameObject* _GetGo() const { return m_pGo; }

private:
    zCGameObject* m_pGo = nullptr;
};
