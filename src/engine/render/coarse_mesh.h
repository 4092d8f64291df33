#pragma once

#include "engine/render/model_data.h"

namespace engine {

/// Gives each part of the mesh a rough likeness of a fraction of its triangles, over the same vertices.
void AddCoarseTriangles(MeshData& mesh);

}  // namespace engine
