/*
 * Counts triangles as draws are issued and, when a batch is full, waits up to a second for the
 * previous fence before placing and flushing the next, so at most one fence is outstanding.
 */
#include "engine/backends/gl/detail/DrawBatches.h"

#include "engine/backends/gl/detail/GlApi.h"

namespace engine {

namespace {

// Long enough for any batch; a driver that takes longer gets the next batch anyway.
constexpr GLuint64 kWaitNanoseconds = 1'000'000'000;

} // namespace

DrawBatches::~DrawBatches() {
    Release();
}

void DrawBatches::SetTrianglesPerBatch(std::size_t triangles) {
    m_trianglesPerBatch = triangles;
    m_inBatch = 0;
}

void DrawBatches::Drawn(std::size_t triangles) {
    if (m_trianglesPerBatch == 0) return;
    m_inBatch += triangles;
    if (m_inBatch < m_trianglesPerBatch) return;
    // The count restarts from zero and drops the excess: with batches of 1000, draws of 600 and
    // 700 end a batch at 1300.
    m_inBatch = 0;
    if (m_sent) {
        glClientWaitSync(static_cast<GLsync>(m_sent), 0, kWaitNanoseconds);
        glDeleteSync(static_cast<GLsync>(m_sent));
    }
    m_sent = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // The flush sends the fence to the driver, so the wait at the next batch can do without a
    // flush flag.
    glFlush();
}

void DrawBatches::Release() {
    if (m_sent) glDeleteSync(static_cast<GLsync>(m_sent));
    m_sent = nullptr;
    m_inBatch = 0;
}

} // namespace engine
