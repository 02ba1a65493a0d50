/*
 * Turns meshes in memory into indexed vertex arrays and draws them. Get compares the stored owner
 * with the mesh it is given and, if they differ, runs Release and Upload before returning the
 * entry that Draw takes. Sweep and the destructor give the GL names back, so both need the GL
 * context current. A reference from Get holds until Sweep erases its entry.
 */
#include "engine/platform/sdl/gl_mesh_cache.h"

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {

namespace {
struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 color;
};

// Compares owners, not addresses, without locking. A fresh entry's empty reference counts as
// expired, so the first Get uploads.
bool SameMesh(const std::weak_ptr<const Mesh>& cached, const std::shared_ptr<const Mesh>& mesh)
{
    return !cached.expired() && !cached.owner_before(mesh) && !mesh.owner_before(cached);
}
}  // namespace

GlMeshCache::~GlMeshCache()
{
    for (auto& [key, entry] : _entries) Release(entry);
}

const GlMeshCache::Entry& GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh)
{
    Entry& entry = _entries[mesh.get()];
    if (!SameMesh(entry.mesh, mesh)) {
        // Release also clears the weak reference, so it must run before the new one is stored.
        // That is stored even if Upload rejects the mesh, so a broken one is logged once, not at
        // each Get.
        Release(entry);
        entry.mesh = mesh;
        Upload(*mesh, entry);
    }
    return entry;
}

void GlMeshCache::Draw(const Entry& entry, GLsizei instances) const
{
    if (entry.indexCount == 0 || instances <= 0) return;
    glBindVertexArray(entry.vertexArray);
    glDrawElementsInstanced(GL_TRIANGLES, entry.indexCount, GL_UNSIGNED_INT, nullptr, instances);
}

void GlMeshCache::Sweep()
{
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.mesh.expired()) {
            Release(it->second);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

void GlMeshCache::Upload(const Mesh& mesh, Entry& entry)
{
    entry.version = ++_uploads;
    const size_t count = mesh.positions.size();
    std::vector<uint32_t> indices = mesh.indices;
    if (indices.empty()) {
        // Without indices each three positions form a triangle: 7 positions give 0 to 5, and the
        // last is left out.
        for (uint32_t i = 0; i + 2 < count; i += 3) indices.insert(indices.end(), {i, i + 1, i + 2});
    }
    // Checked before any GL object exists, so a rejected mesh keeps indexCount 0 and Draw skips
    // it.
    for (uint32_t index : indices) {
        if (index >= count) {
            Log::Error("Mesh with " + std::to_string(count) + " vertices uses vertex " + std::to_string(index) +
                       ": not drawn");
            return;
        }
    }
    if (indices.size() % 3 != 0) indices.resize(indices.size() - indices.size() % 3);
    if (indices.empty()) return;

    // Missing normals point up and missing colours are white, so a partial mesh still draws.
    std::vector<Vertex> vertices(count);
    // An array of another length than the positions is ignored whole.
    const bool hasNormals = mesh.normals.size() == count;
    const bool hasColors = mesh.colors.size() == count;
    for (size_t i = 0; i < count; ++i) {
        vertices[i] = {mesh.positions[i], hasNormals ? mesh.normals[i] : glm::vec3(0, 1, 0),
                       hasColors ? mesh.colors[i] : glm::vec4(1.0f)};
    }

    glGenVertexArrays(1, &entry.vertexArray);
    glBindVertexArray(entry.vertexArray);
    glGenBuffers(1, &entry.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &entry.indexBuffer);
    // The vertex array records this binding, so it must be made while the array is bound and stay
    // until it is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    const auto attribute = [](GLuint index, GLint components, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 3, offsetof(Vertex, normal));
    attribute(2, 4, offsetof(Vertex, color));
    glBindVertexArray(0);
    entry.indexCount = static_cast<GLsizei>(indices.size());
}

void GlMeshCache::Release(Entry& entry)
{
    if (entry.vertexArray) glDeleteVertexArrays(1, &entry.vertexArray);
    if (entry.vertexBuffer) glDeleteBuffers(1, &entry.vertexBuffer);
    if (entry.indexBuffer) glDeleteBuffers(1, &entry.indexBuffer);
    // Zeroed names make a second Release delete nothing.
    entry = Entry{};
}

}  // namespace engine
