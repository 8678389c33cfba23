#pragma once
// GPU copies of engine meshes and textures, made on first use. Meshes are
// immutable once shared, so a mesh is uploaded once; a texture is uploaded
// again whenever its Version() moves. Entries whose owner is gone are
// dropped at the end of each frame.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/gl/GlApi.h"
#include "engine/render/Frustum.h"

namespace engine {
struct Mesh;
class Texture2D;
}  // namespace engine

namespace engine::gl {

struct GlMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    BoundingSphere bounds;  // in the mesh's own space
};

class GlMeshCache {
public:
    GlMeshCache() = default;
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;
    ~GlMeshCache();

    // nullptr for a mesh that cannot be drawn (logged once).
    const GlMesh* Get(const std::shared_ptr<const Mesh>& mesh);
    void EndFrame();

private:
    struct Entry {
        std::weak_ptr<const Mesh> owner;
        GlMesh gl;
        bool valid = false;
    };
    static void Release(GlMesh& m);
    std::unordered_map<const Mesh*, Entry> entries_;
};

class GlTextureCache {
public:
    GlTextureCache() = default;
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;
    ~GlTextureCache();

    // The GL texture for `texture`, uploaded when its version moved.
    GLuint Get(const std::shared_ptr<const Texture2D>& texture);
    void EndFrame();

private:
    struct Entry {
        std::weak_ptr<const Texture2D> owner;
        GLuint id = 0;
        uint64_t version = ~0ull;
    };
    std::unordered_map<const Texture2D*, Entry> entries_;
};

// The levels below level 0 of 8-bit data (1 or 4 channels), each texel the
// rounded mean of the 2 x 2 above it (level sizes round down, as GL's do; a
// side of one repeats itself). Made on the processor, so without GL:
// a software rasteriser compiles a shader for glGenerateMipmap, a tenth of
// a second before the first frame.
using MipLevels = std::vector<std::vector<uint8_t>>;
MipLevels MipLevelsBelow(int width, int height, int channels, const uint8_t* data);

// A texture from 8-bit data (1 or 4 channels, rows in GL order), mipmapped when asked.
GLuint MakeTexture(int width, int height, int channels, const void* data, bool linear, bool mipmaps);
// A mipmapped one whose levels below `data` are made already.
GLuint MakeTexture(int width, int height, int channels, const void* data, bool linear, const MipLevels& below);

}  // namespace engine::gl
