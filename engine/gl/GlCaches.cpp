/*
 * Turns meshes and textures into GL objects and keeps them for reuse. Both caches look entries up
 * by the resource's address and hold a weak pointer to it, which tells a living resource from a
 * new one at a reused address without keeping it alive. Get uploads on first use, and EndFrame
 * deletes the GL objects whose resource is gone. Mipmaps are averaged on the processor by
 * MipLevelsBelow and uploaded level by level. Everything but that averaging needs the GL context
 * current, the destructors included.
 */
#include "engine/gl/GlCaches.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace engine::gl {

// Returns the levels under the full image, largest first, down to 1x1: a 5x3 image gives 2x1 and
// 1x1, and a 1x1 image gives none. The data must be tightly packed rows of width * height *
// channels bytes.
MipLevels MipLevelsBelow(int width, int height, int channels, const uint8_t* data) {
    MipLevels levels;
    const uint8_t* source = data;
    while (width > 1 || height > 1) {
        const int w = std::max(1, width / 2), h = std::max(1, height / 2);
        std::vector<uint8_t> below(static_cast<size_t>(w) * static_cast<size_t>(h) * static_cast<size_t>(channels), 0);
        auto at = [&](int x, int y, int c) {
            // Matters once one side has shrunk to 1: for a 4x1 image the row below does not exist,
            // so row 0 is counted twice.
            x = std::min(x, width - 1);
            y = std::min(y, height - 1);
            return static_cast<int>(source[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) *
                                               static_cast<size_t>(channels) +
                                           static_cast<size_t>(c)]);
        };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < channels; ++c) {
                    const int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                    at(2 * x + 1, 2 * y + 1, c);
                    // Adding 2 rounds to the nearest value: samples 1, 1, 0 and 0 give (2 + 2) / 4
                    // = 1, where plain division would give 0 and darken each level a little more.
                    below[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) *
                              static_cast<size_t>(channels) +
                          static_cast<size_t>(c)] = static_cast<uint8_t>((sum + 2) / 4);
                }
        levels.push_back(std::move(below));
        // The next level is averaged from this one, not from the full image.
        source = levels.back().data();
        width = w;
        height = h;
    }
    return levels;
}

namespace {

// Leaves the new texture bound, which GlTextureCache::Get uses to set its wrap mode afterwards.
GLuint Upload(int width, int height, int channels, const void* data, bool linear, bool mipmaps, const MipLevels* below) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows have no padding. With GL's default of 4, a one-channel row 3 pixels wide would be read
    // as 4 bytes and the image would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Any channel count other than 1 is uploaded as RGBA, so the data must then have four bytes
    // per pixel.
    const GLenum internal = channels == 1 ? GL_R8 : GL_RGBA8;
    const GLenum format = channels == 1 ? GL_RED : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), width, height, 0, format, GL_UNSIGNED_BYTE, data);
    const GLint mag = linear ? GL_LINEAR : GL_NEAREST;
    const GLint min = mipmaps ? GL_LINEAR_MIPMAP_LINEAR : mag;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (below) {
        for (size_t i = 0; i < below->size(); ++i) {
            // Halves the sizes just as MipLevelsBelow does. The levels must reach 1x1, or GL
            // treats the texture as incomplete under a mipmap filter.
            width = std::max(1, width / 2);
            height = std::max(1, height / 2);
            glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), static_cast<GLint>(internal), width, height, 0, format,
                         GL_UNSIGNED_BYTE, (*below)[i].data());
        }
    } else if (mipmaps) {
        // MakeTexture comes here only without pixel data; the call gives the texture its full set
        // of levels.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return id;
}

}  // namespace

GLuint MakeTexture(int width, int height, int channels, const void* data, bool linear, bool mipmaps) {
    if (!mipmaps || !data) return Upload(width, height, channels, data, linear, mipmaps, nullptr);
    const MipLevels below = MipLevelsBelow(width, height, channels, static_cast<const uint8_t*>(data));
    return Upload(width, height, channels, data, linear, true, &below);
}

// For a caller that already has the levels; they must belong to an image of this size and channel
// count.
GLuint MakeTexture(int width, int height, int channels, const void* data, bool linear, const MipLevels& below) {
    return Upload(width, height, channels, data, linear, true, &below);
}

GlMeshCache::~GlMeshCache() {
    for (auto& [key, e] : entries_) Release(e.gl);
}

void GlMeshCache::Release(GlMesh& m) {
    if (m.ibo) glDeleteBuffers(1, &m.ibo);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    // Zeroed names keep a second Release from deleting anything.
    m = {};
}

const GlMesh* GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh) return nullptr;
    auto it = entries_.find(mesh.get());
    // An undrawable mesh keeps its entry too, so its error is logged once and not on every call.
    // The arrays are not compared again: changes made to a mesh after its first upload do not
    // show.
    if (it != entries_.end() && it->second.owner.lock() == mesh) return it->second.valid ? &it->second.gl : nullptr;
    if (it != entries_.end()) Release(it->second.gl);  // a new mesh at an old address

    Entry& e = entries_[mesh.get()];
    e.owner = mesh;
    e.valid = mesh->IsValid() && !mesh->indices.empty();
    if (!e.valid) {
        Log::Error("[Renderer]: mesh \"" + mesh->name + "\" is not drawable (mismatched arrays or bad indices)");
        return nullptr;
    }
    // Interleaved position, normal and uv; a mesh without normals is lit as
    // facing up, one without uvs samples its texture's corner.
    const bool hasNormals = mesh->normals.size() == mesh->vertices.size();
    const bool hasUv = mesh->uv.size() == mesh->vertices.size();
    // Three floats of position, three of normal and two of uv: a stride of 32 bytes, with the
    // normal at byte 12 and the uv at byte 24.
    constexpr size_t kFloats = 8;
    std::vector<float> data;
    data.reserve(mesh->vertices.size() * kFloats);
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        const Vec3 p = mesh->vertices[i];
        const Vec3 n = hasNormals ? mesh->normals[i] : Vec3::Up();
        const Vec2 uv = hasUv ? mesh->uv[i] : Vec2();
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    glGenVertexArrays(1, &e.gl.vao);
    glBindVertexArray(e.gl.vao);
    glGenBuffers(1, &e.gl.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, e.gl.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &e.gl.ibo);
    // The vertex array records this binding, so it must be bound when the index buffer is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.gl.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(uint32_t)),
                 mesh->indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = kFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    // Unbound so that a later index buffer binding does not change this mesh's vertex array.
    glBindVertexArray(0);
    e.gl.indexCount = static_cast<GLsizei>(mesh->indices.size());
    e.gl.bounds = BoundsOf(mesh->vertices);
    return &e.gl;
}

void GlMeshCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Deletion waits for this call because a mesh may lose its last owner where no GL call is
        // made.
        if (it->second.owner.expired()) {
            Release(it->second.gl);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

GlTextureCache::~GlTextureCache() {
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.id);
}

// The pointer must not be null. The version is compared as well as the owner, so a texture edited
// in place is uploaded again under a new GL name; callers should ask each time instead of keeping
// the name.
GLuint GlTextureCache::Get(const std::shared_ptr<const Texture2D>& shared) {
    const Texture2D& texture = *shared;
    Entry& e = entries_[shared.get()];
    const bool same = e.owner.lock() == shared;
    if (e.id && same && e.version == texture.Version()) return e.id;
    if (e.id) glDeleteTextures(1, &e.id);
    e.owner = shared;
    const int w = std::max(texture.Width(), 1), h = std::max(texture.Height(), 1);
    std::vector<uint8_t> bytes;
    if (texture.Width() <= 0 || texture.Height() <= 0) {
        // A texture without a size becomes a single transparent black pixel, matching the 1x1 size
        // chosen above.
        bytes.assign(4, 0);
    } else if (texture.Format() == TextureFormat::RGBAFloat) {
        // Float textures are not filterable on GLES 3.0; eight bits suffice to show them.
        bytes.reserve(texture.Floats().size());
        // Values outside 0 to 1 are cut off, and the 0.5 rounds to nearest: 0.5 becomes 127.5 +
        // 0.5 = 128.
        for (float f : texture.Floats())
            bytes.push_back(static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f));
    } else {
        bytes = texture.Bytes();
    }
    // Smooth textures get mipmaps: a patterned ball far away shows its
    // average colour, not a shimmer.
    const bool smooth = texture.Filter() == FilterMode::Bilinear;
    e.id = MakeTexture(w, h, 4, bytes.data(), smooth, smooth);
    const GLint wrap = texture.Wrap() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Replaces the clamping that Upload set, on the texture it left bound.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    e.version = texture.Version();
    return e.id;
}

void GlTextureCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
