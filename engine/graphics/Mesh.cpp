#include "engine/graphics/Mesh.h"

#include "engine/core/Log.h"

#include <string>
#include <utility>

namespace engine {
namespace {

bool CheckSubMesh(int subMesh, int count, const char* operation) {
    if (subMesh >= 0 && subMesh < count) return true;
    Log::Error(std::string("Mesh::") + operation + ": sub-mesh " + std::to_string(subMesh) +
               " out of range (count " + std::to_string(count) + ")");
    return false;
}

} // namespace

void Mesh::SetSubMeshCount(int count) {
    if (count < 0) {
        Log::Error("Mesh::SetSubMeshCount: negative count " + std::to_string(count));
        return;
    }
    m_triangles.resize(static_cast<std::size_t>(count));
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    if (!CheckSubMesh(subMesh, SubMeshCount(), "SetTriangles")) return;
    m_triangles[static_cast<std::size_t>(subMesh)] = std::move(triangles);
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    static const std::vector<int> none;
    if (!CheckSubMesh(subMesh, SubMeshCount(), "GetTriangles")) return none;
    return m_triangles[static_cast<std::size_t>(subMesh)];
}

std::vector<int> Mesh::GetAllTriangles() const {
    std::vector<int> all;
    for (const auto& triangles : m_triangles)
        all.insert(all.end(), triangles.begin(), triangles.end());
    return all;
}

} // namespace engine
