#pragma once
// Every mesh uploaded once to a vertex array and found again by its address. A weak reference tells
// a freed mesh from a new one at the same address; the buffers of freed meshes are released by Sweep.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include <GL/glew.h>
#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace engine {

class GlMeshCache {
public:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;  // 0: nothing to draw (an empty or broken mesh)
        uint64_t version = 0;    // new with every upload, for caches built on top
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    const Entry& Get(const std::shared_ptr<const Mesh>& mesh);
    void Draw(const Entry& entry, GLsizei instances = 1) const;  // instances > 1: one instanced call
    void Sweep();

private:
    void Upload(const Mesh& mesh, Entry& entry);
    static void Release(Entry& entry);

    std::unordered_map<const Mesh*, Entry> _entries;
    uint64_t _uploads = 0;
};

}  // namespace engine
